/*
 * Lets tests drive and inspect the X desktop by running command-line X tools (xprop, xwininfo,
 * xdotool, ImageMagick's import) and parsing what they print. Every call goes through run, which
 * fails after five seconds or on a crash or non-zero exit, so callers get an empty list, rect or
 * image, 0 or false instead of a hang. Nothing is kept between calls.
 */
#include "x11_desktop.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtGlobal>

namespace testsupport {
namespace {

// Runs an X tool to its end; false when it fails or hangs.
bool run(const QString& program, const QStringList& arguments, QByteArray* output)
{
    QProcess process;
    process.start(program, arguments);
    // The QProcess going out of scope ends a child that timed out; on any failure the output is
    // left untouched.
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

bool run(const QString& program, const QStringList& arguments, QString* output = nullptr)
{
    QByteArray bytes;
    if (!run(program, arguments, &bytes))
        return false;
    if (output)
        *output = QString::fromLocal8Bit(bytes);
    return true;
}

// The numbers of a property of a window (xprop), in the order listed;
// decimal or, as xprop shows the Motif hints, hexadecimal.
QList<qint64> numbers(WId window, const char* property)
{
    QString text;
    // A failed run leaves text empty, with no '=', so the list comes back empty.
    run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), QString::fromLatin1(property)},
        &text);
    QList<qint64> values;
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0)
        return values;
    // From "= 1, 1, 24, 1" come 1, 1, 24 and 1; base 0 reads a 0x prefix as hex, and a field it
    // cannot read gives 0.
    for (const QString& field : text.mid(equals + 1).split(QLatin1Char(',')))
        values.append(field.trimmed().toLongLong(nullptr, 0));
    return values;
}

// The window ids of a root-window property, in the order listed.
QList<WId> rootWindows(const char* property)
{
    QString text;
    run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-notype"), QString::fromLatin1(property)},
        &text);
    QList<WId> windows;
    // Takes every hex id in the text, so a missing property yields no ids.
    static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto match = id.globalMatch(text); match.hasNext();)
        windows.append(match.next().captured().toULongLong(nullptr, 16));
    return windows;
}

}  // namespace

QString windowManager() { return qEnvironmentVariable("MEMORIE_WM", QStringLiteral("openbox")); }

QRect clientRect(WId window)
{
    QString text;
    if (!run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)}, &text))
        return {};
    // A field missing from the output reads as 0; the minus sign admits a corner off the left or
    // top edge.
    const auto field = [&text](const char* name) {
        const QRegularExpression line(QStringLiteral("%1:\\s*(-?\\d+)").arg(QString::fromLatin1(name)));
        return line.match(text).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
}

QMargins frameExtents(WId window)
{
    // left, right, top, bottom
    const QList<qint64> frame = numbers(window, "_NET_FRAME_EXTENTS");
    // xprop lists left, right, top, bottom while QMargins takes left, top, right, bottom: 1, 1,
    // 24, 1 becomes top 24 and the other sides 1. Any count but four gives no frame.
    return frame.size() == 4 ? QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3])) : QMargins();
}

// Client (100, 124, 640x480) with frame left 1, top 24, right 1, bottom 1 gives (99, 100,
// 642x505).
QRect outerRect(WId window) { return clientRect(window).marginsAdded(frameExtents(window)); }

QImage screenshot()
{
    QByteArray png;
    if (!run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")},
             &png))
        return {};
    // RGB32 here and in showsOnTop lets the two images' pixels compare value for value.
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
}

bool showsOnTop(QWidget& window)
{
    const QImage own = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage screen = screenshot().copy(clientRect(window.winId()));
    // A failed screenshot leaves a null copy whose size cannot match.
    if (own.size() != screen.size() || own.isNull())
        return false;
    qsizetype same = 0;
    for (int y = 0; y < own.height(); y += 3)
        for (int x = 0; x < own.width(); x += 3)
            same += own.pixel(x, y) == screen.pixel(x, y);
    // Every third row and column is sampled: 100 rows give (100 + 2) / 3 = 34 sampled rows (0, 3,
    // ..., 99). At least 95 percent of the samples must match exactly.
    const qsizetype looked = qsizetype((own.height() + 2) / 3) * ((own.width() + 2) / 3);
    return same * 100 >= looked * 95;
}

bool clickAtScreen(QPoint global)
{
    // No --sync: it waits for the pointer to move, forever when it is there already.
    return run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(global.x()),
                                           QString::number(global.y()), QStringLiteral("click"),
                                           QStringLiteral("1")});
}

bool click(QWidget& widget) { return click(widget, widget.rect().center()); }

bool click(QWidget& widget, QPoint local) { return clickAtScreen(widget.mapToGlobal(local)); }

bool activateFromTaskbar(QWidget& window)
{
    // With --sync, a true result means the window manager already reports the window active.
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window.winId())});
}

WId activeWindow()
{
    const QList<WId> windows = rootWindows("_NET_ACTIVE_WINDOW");
    return windows.isEmpty() ? 0 : windows.first();
}

WId topmostWindow()
{
    const QList<WId> windows = rootWindows("_NET_CLIENT_LIST_STACKING");
    // The stacking list runs bottom to top, so the last id is the topmost managed window.
    return windows.isEmpty() ? 0 : windows.last();
}

QList<quint32> motifHints(WId window)
{
    QList<quint32> values;
    for (const qint64 value : numbers(window, "_MOTIF_WM_HINTS"))
        values.append(quint32(value));
    return values;
}

bool minimise(WId window)
{
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("windowminimize"), QStringLiteral("--sync"), QString::number(window)});
}

bool isViewable(WId window)
{
    QString text;
    // A failed xwininfo counts as not viewable.
    return run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)}, &text) &&
           text.contains(QStringLiteral("Map State: IsViewable"));
}

}  // namespace testsupport
