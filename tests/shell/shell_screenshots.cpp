// Takes the README's screenshots: runs the real shell windows, drives them
// through their handlers and photographs the whole screen. Run under a
// virtual X display with a window manager; the only argument is the folder
// the pictures go to.

#include "game/game_windows_registry.h"
#include "platform/controls/button.h"
#include "platform/forms/forms.h"
#include "platform/forms/programend.h"
#include "platform/controls/menu.h"
#include "shell/shell_windows_registry.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

#include <cstdio>

namespace {

bool photograph(const QDir& folder, const char* file)
{
    const QString path = folder.filePath(QString::fromLatin1(file));
    const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    std::fprintf(stderr, "%s %s\n", saved ? "saved" : "could not save", qPrintable(path));
    return saved;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: shell_screenshots <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    registerShellWindows();
    game::registerGameWindows();
    auto& forms = platform::Forms::instance();
    platform::ProgramEnd::setHandler([] {});

    forms.start(QStringLiteral("MDIForm2"));
    QTest::qWait(1500);
    bool ok = photograph(folder, "start.png");

    forms.find(QStringLiteral("MDIForm2"))->control<platform::Menu>(QStringLiteral("aftrek2")).raiseClick();
    QTest::qWait(800);
    ok = photograph(folder, "chooser.png") && ok;

    forms.find(QStringLiteral("frmSplash"))->control<platform::Button>(QStringLiteral("Command1")).raiseClick();
    QTest::qWait(4000);  // part way through the countdown
    ok = photograph(folder, "info.png") && ok;
    return ok ? 0 : 1;
}
