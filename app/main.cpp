/*
 * Starts the program: it refuses to start without a display, then sets up Qt, the default locale
 * and accessibility, registers the shell and game windows, and shows the first window before
 * running the event loop.
 */
#include "game/game_windows_registry.h"
#include "platform/accessibility/accessibility.h"
#include "platform/desktop/display.h"
#include "platform/forms/forms.h"
#include "shell/shell_windows_registry.h"
#include "windows/window_names.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>

int main(int argc, char* argv[])
{
    platform::DisplayCheck display;
    // The display is checked before QApplication exists, so a missing display ends with the
    // program's own message and status 1.
    if (!display.answers()) {
        std::fputs(platform::kNoDisplayMessage, stderr);
        return 1;
    }
    QGuiApplication::setDesktopFileName(QStringLiteral(MEMORIE_APP_ID));
    QApplication app(argc, argv);
    display.release();
    // The language a screen reader reads the program's texts in.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    platform::enableAccessibility();
    // Windows are registered before start, which opens the first one by name.
    registerShellWindows();
    game::registerGameWindows();
    platform::Forms::instance().start(names::MDIForm2);
    return app.exec();
}
