#include "x11_desktop.h"

#include <QProcess>
#include <QRegularExpression>

namespace x11test {
namespace {

// Runs an X tool to its end; false when it fails or hangs.
bool run(const QString& program, const QStringList& arguments, QString* output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return true;
}

// The window ids of a root-window property, in the order listed.
QList<WId> rootWindows(const char* property)
{
    QString text;
    run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-notype"), QString::fromLatin1(property)},
        &text);
    QList<WId> windows;
    static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto match = id.globalMatch(text); match.hasNext();)
        windows.append(match.next().captured().toULongLong(nullptr, 16));
    return windows;
}

}  // namespace

bool ClickAtScreen(QPoint global)
{
    // No --sync: it waits for the pointer to move, forever when it is there already.
    return run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(global.x()),
                                           QString::number(global.y()), QStringLiteral("click"),
                                           QStringLiteral("1")});
}

bool Click(QWidget& widget) { return Click(widget, widget.rect().center()); }

bool Click(QWidget& widget, QPoint local) { return ClickAtScreen(widget.mapToGlobal(local)); }

bool ActivateFromTaskbar(QWidget& window)
{
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window.winId())});
}

WId ActiveWindow()
{
    const QList<WId> windows = rootWindows("_NET_ACTIVE_WINDOW");
    return windows.isEmpty() ? 0 : windows.first();
}

WId TopmostWindow()
{
    const QList<WId> windows = rootWindows("_NET_CLIENT_LIST_STACKING");
    return windows.isEmpty() ? 0 : windows.last();
}

QList<quint32> MotifHints(WId window)
{
    QString text;
    run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), QStringLiteral("_MOTIF_WM_HINTS")},
        &text);
    QList<quint32> values;
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0)
        return values;
    for (const QString& field : text.mid(equals + 1).split(QLatin1Char(',')))
        values.append(field.trimmed().toUInt(nullptr, 0));
    return values;
}

bool Minimise(WId window)
{
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("windowminimize"), QStringLiteral("--sync"), QString::number(window)});
}

bool IsViewable(WId window)
{
    QString text;
    return run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)}, &text) &&
           text.contains(QStringLiteral("Map State: IsViewable"));
}

}  // namespace x11test
