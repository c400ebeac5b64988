// When a game window deals and what: a new deal each time the window becomes
// the program's active one, each window its own game, only the faces played,
// and deals that differ from game to game.

#include "game_window_driver.h"

#include "game/game_windows_registry.h"
#include "platform/controls/image.h"

#include <QtTest>

#include <set>

using namespace testsupport;
using Condition = game::MemoryGame::CardCondition;

namespace {

const platform::FormDef& otherWindowDefinition()
{
    static const platform::FormDef definition{.name = "frmOther", .caption = "ander venster",
                                              .rect = {0, 0, 3000, 2000}, .controls = {}};
    return definition;
}

}  // namespace

class TestGameDeals : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        game::registerGameWindows();
        platform::Forms::instance().registerForm("frmOther", [] { return new platform::Form(otherWindowDefinition()); });
    }
    void cleanup() { unloadEveryWindow(); }

    void reactivationDealsAnew_data() { addVariantColumn(); }
    void reactivationDealsAnew()
    {
        QFETCH(QString, name);
        game::GameWindow& window = showGame(name);
        const auto pairs = pairsOfDeal(window);
        clickSlot(window, pairs[0].first);
        clickSlot(window, pairs[0].second);
        clickSlot(window, pairs[1].first);
        clickButton(window, "cmdExit");  // stopped: re-activation starts a game anyway
        const game::CardList oldDeal = window.game().cards();

        platform::Forms::instance().Show("frmOther");
        QVERIFY(QTest::qWaitForWindowActive(platform::Forms::instance().find("frmOther")));
        QCOMPARE(counterText(window), QString("1"));  // not touched while another window is active

        QCOMPARE(&showGame(name), &window);
        QVERIFY(window.game().InProgress());
        QCOMPARE(counterText(window), QString("0"));
        QVERIFY(!button(window, "cmdNew").isEnabled());
        QCOMPARE(button(window, "cmdExit").text(), QString("&Stop"));
        for (int slot = 0; slot < window.game().SlotCount(); ++slot) {
            QCOMPARE(slotImage(window, slot).picture(), backPicture(window));
            QCOMPARE(window.game().conditionOf(slot), Condition::Down);
        }
        QVERIFY(window.game().cards() != oldDeal);  // a repeat deal is vanishingly unlikely
    }

    // The faces are scaled to the slots while the child looks at a new
    // board, so turning a card only draws it.
    void facesAreScaledBeforeTheyAreTurned_data() { addVariantColumn(); }
    void facesAreScaledBeforeTheyAreTurned()
    {
        QFETCH(QString, name);
        game::GameWindow& window = showGame(name);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!window.preparingFaces());
        const int scaledBefore = platform::stretchCount();
        for (const auto& [first, second] : pairsOfDeal(window)) {
            clickSlot(window, first);
            clickSlot(window, second);
        }
        QVERIFY(!window.game().InProgress());
        QCOMPARE(platform::stretchCount(), scaledBefore);
    }

    // Once the faces are ready, a whole game with a miss on every pair (the
    // backs come again) and every pair found scales no picture, at the
    // screen's own density (the 2x run: a board larger than Qt's pixmap
    // cache).
    void noPictureScaledOnATurnAfterTheDeal_data() { addVariantColumn(); }
    void noPictureScaledOnATurnAfterTheDeal()
    {
        QFETCH(QString, name);
        game::GameWindow& window = showGame(name);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.devicePixelRatioF(), qEnvironmentVariable("MEMORIE_EXPECT_DENSITY", "1").toDouble());
        QTRY_VERIFY(!window.preparingFaces());
        const int scaledBefore = platform::stretchCount();
        const auto pairs = pairsOfDeal(window);
        for (size_t pair = 0; pair < pairs.size(); ++pair) {
            clickSlot(window, pairs[pair].first);
            clickSlot(window, pairs[(pair + 1) % pairs.size()].first);  // a miss: both turn back
            QCoreApplication::processEvents();
        }
        QCOMPARE(window.game().Guesses(), std::int16_t(pairs.size()));
        for (const auto& [first, second] : pairs) {
            clickSlot(window, first);
            clickSlot(window, second);
            QCoreApplication::processEvents();
        }
        QVERIFY(!window.game().InProgress());
        QCOMPARE(platform::stretchCount(), scaledBefore);
    }

    void windowsKeepTheirOwnGames()
    {
        std::vector<game::GameWindow*> windows;
        for (const game::GameVariant* variant : game::allVariants()) {
            game::GameWindow& window = showGame(QString::fromLatin1(variant->name));
            // A found pair and a turned card in each window.
            const auto pairs = pairsOfDeal(window);
            clickSlot(window, pairs[0].first);
            clickSlot(window, pairs[0].second);
            clickSlot(window, pairs[1].first);
            windows.push_back(&window);
        }
        // Every window was left alone by the play in the windows opened after it.
        for (game::GameWindow* window : windows) {
            const auto pairs = pairsOfDeal(*window);
            QCOMPARE(counterText(*window), QString("1"));
            QCOMPARE(window->game().conditionOf(pairs[0].first), Condition::Found);
            QCOMPARE(window->game().conditionOf(pairs[1].first), Condition::Turned);
            QCOMPARE(slotImage(*window, pairs[1].first).picture(),
                     facePicture(*window, window->game().dealtFace(pairs[1].first)));
        }
        // Finishing the turn in one window leaves the others' turned cards up.
        clickSlot(*windows[0], pairsOfDeal(*windows[0])[1].second);
        QCOMPARE(counterText(*windows[0]), QString("2"));
        for (size_t i = 1; i < windows.size(); ++i)
            QCOMPARE(counterText(*windows[i]), QString("1"));
    }

    void dealsOnlyPlayedFaces_data() { addVariantColumn(); }
    void dealsOnlyPlayedFaces()
    {
        QFETCH(QString, name);
        game::GameWindow& window = showGame(name);
        const int pairCount = window.game().PairCount();
        std::set<int> seen;
        for (int deal = 0; deal < 300; ++deal) {
            clickButton(window, "cmdExit");
            clickButton(window, "cmdNew");
            for (int slot = 0; slot < window.game().SlotCount(); ++slot)
                seen.insert(window.game().dealtFace(slot));
        }
        // Faces 0..P-1 only: never frmMemory's holders 14 and 15, never frmbiljet's holder 8.
        QCOMPARE(int(seen.size()), pairCount);
        QCOMPARE(*seen.begin(), 0);
        QCOMPARE(*seen.rbegin(), pairCount - 1);
    }

    void dealsVaryBetweenGames()
    {
        game::GameWindow& window = showGame("frmbiljet");
        std::set<game::CardList> deals;
        for (int deal = 0; deal < 20; ++deal) {
            clickButton(window, "cmdExit");
            clickButton(window, "cmdNew");
            deals.insert(window.game().cards());
        }
        QVERIFY(deals.size() > 15);
    }
};

QTEST_MAIN(TestGameDeals)
#include "test_game_deals.moc"
