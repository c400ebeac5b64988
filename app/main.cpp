#include "game/game_windows_registry.h"
#include "platform/fontconfiguration.h"
#include "platform/forms.h"
#include "shell/shell_windows_registry.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    platform::UseOwnFontConfiguration();
    QApplication app(argc, argv);
    RegisterShellWindows();
    game::RegisterGameWindows();
    platform::Forms::Instance().Start(QStringLiteral("MDIForm2"));
    return app.exec();
}
