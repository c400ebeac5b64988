#include "platform/forms.h"
#include "shell/shell_windows_registry.h"

#if __has_include("game/game_windows_registry.h")
#include "game/game_windows_registry.h"
#define MEMORIE_HAS_GAME_WINDOWS 1
#endif

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    RegisterShellWindows();
#ifdef MEMORIE_HAS_GAME_WINDOWS
    RegisterGameWindows();
#endif
    platform::Forms::Instance().Start(QStringLiteral("MDIForm2"));
    return app.exec();
}
