// Building and placing a game window: centred by its outer size on load,
// never above or left of the screen, and a control its design lacks found
// when the window is built.

#include "game_window_driver.h"

#include "game/game_windows_registry.h"
#include "platform/desktop/screen.h"
#include "screen/screenfontsmall.h"

#include <QtTest>

using namespace testsupport;
using Condition = game::MemoryGame::CardCondition;

class TestGameWindowBuild : public QObject {
    Q_OBJECT

private slots:
    // In the program the main window is on screen before any game window,
    // so the window manager's frame is known when a game window is centred.
    void initTestCase()
    {
        game::registerGameWindows();
        static const platform::FormDef firstDefinition{.name = "frmFirst", .rect = {0, 0, 3000, 2000}};
        platform::Form first(firstDefinition);
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
    }
    void cleanup() { unloadEveryWindow(); }

    void centredOnLoad_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("screenHeight");
        for (const game::GameVariant* variant : game::allVariants())
            for (auto [w, h] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1013, 711}})
                QTest::addRow("%s %dx%d", variant->name, w, h) << QString::fromLatin1(variant->name) << w << h;
    }

    void centredOnLoad()
    {
        QFETCH(QString, name);
        QFETCH(int, screenWidth);
        QFETCH(int, screenHeight);
        platform::Screen::setOverride(platform::Screen::metricsOf(screenWidth, screenHeight));
        game::GameWindow& window = showGame(name);
        // The size the window should have: its design, adapted to the screen
        // only for the mixed game.
        platform::Form expected(window.variant().definition());
        if (window.variant().scalesToScreen)
            SCREENFONTSMALL::ScaleFormToScreen(expected, 0);
        platform::Screen::setOverride(std::nullopt);
        const double screenW = screenWidth * 15.0;
        const double screenH = screenHeight * 15.0;
        QCOMPARE(window.Left(), double(float((screenW - window.Width()) / 2)));
        QCOMPARE(window.Top(), double(float((screenH - window.Height()) / 2)));
        QCOMPARE(window.Width(), expected.Width());
        QCOMPARE(window.Height(), expected.Height());
        if (!window.variant().scalesToScreen) {
            // The client area keeps its design size; Width and Height add the frame.
            QCOMPARE(platform::twipsX(window.width()), window.variant().definition().rect.width);
            QCOMPARE(platform::twipsY(window.height()), window.variant().definition().rect.height);
        } else if (screenWidth != 800) {
            QVERIFY(window.Width() != window.variant().definition().rect.width);
        }
    }

    // A control the window needs but its design lacks shows up when the
    // window is built, not when the child first clicks.
    void aMissingControlIsFoundWhenTheWindowIsBuilt_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        QTest::newRow("imgBack") << "imgBack" << -1;
        QTest::newRow("last face") << "imgChoice" << 7;
        QTest::newRow("last slot") << "imgHidden" << 15;
        QTest::newRow("cmdExit") << "cmdExit" << -1;
    }

    void aMissingControlIsFoundWhenTheWindowIsBuilt()
    {
        QFETCH(QString, control);
        QFETCH(int, index);
        static platform::FormDef lacking;
        lacking = game::coinsVariant().definition();
        std::erase_if(lacking.controls, [&](const platform::ControlDef& def) {
            return QLatin1String(def.name) == control && def.index == index;
        });
        QCOMPARE(lacking.controls.size() + 1, game::coinsVariant().definition().controls.size());
        const game::GameVariant variant{"frmLacking", game::coinsVariant().pairCount,
                                        []() -> const platform::FormDef& { return lacking; }, false};
        QVERIFY_THROWS_EXCEPTION(std::logic_error, game::GameWindow window(variant));
    }

    // On a screen smaller than the window, centring would put its title bar
    // above the top edge; the window keeps to the screen's corner instead.
    void neverAboveOrLeftOfTheScreen_data()
    {
        QTest::addColumn<QString>("name");
        for (const game::GameVariant* variant : game::allVariants())
            QTest::addRow("%s", variant->name) << QString::fromLatin1(variant->name);
    }

    void neverAboveOrLeftOfTheScreen()
    {
        QFETCH(QString, name);
        platform::Screen::setOverride(platform::Screen::metricsOf(640, 480));
        game::GameWindow& window = showGame(name);
        platform::Screen::setOverride(std::nullopt);
        QVERIFY(window.Left() >= 0);
        QVERIFY(window.Top() >= 0);
        const QRect available = window.screen()->availableGeometry();
        QVERIFY(window.frameGeometry().left() >= available.left());
        QVERIFY(window.frameGeometry().top() >= available.top());
        // Where it fits, the rule still holds on that axis.
        if (window.Width() <= 640 * 15.0)
            QCOMPARE(window.Left(), double(float((640 * 15.0 - window.Width()) / 2)));
    }
};

QTEST_MAIN(TestGameWindowBuild)
#include "test_game_window_build.moc"
