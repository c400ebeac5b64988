/*
 * Sets up and clears the whole program for tests. registerWindows registers every window by name
 * and replaces the program's end with a counter, startProgram starts the main frame and waits for
 * it on screen, and resetProgram unloads and deletes every form, drops the screen override and
 * zeroes the count. Call registerWindows before startProgram, and resetProgram between test
 * functions.
 */
#include "program.h"
#include "windows.h"

#include "game/game_windows_registry.h"
#include "platform/forms/forms.h"
#include "platform/desktop/screen.h"
#include "shell/shell_windows_registry.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace testsupport {
namespace {

// Bumped once for each program end the handler receives; only resetProgram sets it back to zero.
int ends = 0;

}  // namespace

const QStringList& gameWindowNames()
{
    static const QStringList names{QStringLiteral("frmmunten"), QStringLiteral("frmbiljet"),
                                   QStringLiteral("frmMemory")};
    return names;
}

void registerWindows()
{
    registerShellWindows();
    game::registerGameWindows();
    // Counting instead of ending keeps the test process running after the program ends.
    platform::ProgramEnd::setHandler([] { ++ends; });
}

platform::Form& startProgram()
{
    auto& forms = platform::Forms::instance();
    forms.start(QStringLiteral("MDIForm2"));
    platform::Form& frame = *forms.find(QStringLiteral("MDIForm2"));
    if (!QTest::qWaitForWindowExposed(&frame))
        qWarning("the main window was not shown");
    return frame;
}

int endCount() { return ends; }

void resetProgram()
{
    unloadEveryWindow();
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<platform::Form*>(widget))
            widget->deleteLater();
    // Runs the deleteLater calls now, so the old forms are gone before the next test looks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::Screen::setOverride(std::nullopt);
    ends = 0;
}

bool insideClientArea(platform::Form& child)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(child.outer());
    if (!sub || !sub->mdiArea())
        return false;
    return sub->mdiArea()->viewport()->rect().contains(sub->geometry());
}

QList<QWidget*> visibleTopLevelWindows()
{
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            windows.append(widget);
    return windows;
}

}  // namespace testsupport
