#include "game/game_windows_registry.h"
#include "platform/forms.h"
#include "shell/shell_windows_registry.h"
#include "windows/window_names.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    RegisterShellWindows();
    game::RegisterGameWindows();
    platform::Forms::Instance().Start(names::MDIForm2);
    return app.exec();
}
