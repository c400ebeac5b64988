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

const platform::FormDef& OtherWindowDefinition()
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
        game::RegisterGameWindows();
        platform::Forms::instance().registerForm("frmOther", [] { return new platform::Form(OtherWindowDefinition()); });
    }
    void cleanup() { UnloadEveryWindow(); }

    void reactivationDealsAnew_data() { AddVariantColumn(); }
    void reactivationDealsAnew()
    {
        QFETCH(QString, name);
        game::GameWindow& window = ShowGame(name);
        const auto pairs = PairsOfDeal(window);
        ClickSlot(window, pairs[0].first);
        ClickSlot(window, pairs[0].second);
        ClickSlot(window, pairs[1].first);
        ClickButton(window, "cmdExit");  // stopped: re-activation starts a game anyway
        const game::CardList oldDeal = window.Game().Cards();

        platform::Forms::instance().Show("frmOther");
        QVERIFY(QTest::qWaitForWindowActive(platform::Forms::instance().find("frmOther")));
        QCOMPARE(Counter(window), QString("1"));  // not touched while another window is active

        QCOMPARE(&ShowGame(name), &window);
        QVERIFY(window.Game().InProgress());
        QCOMPARE(Counter(window), QString("0"));
        QVERIFY(!Button(window, "cmdNew").isEnabled());
        QCOMPARE(Button(window, "cmdExit").Caption(), QString("&Stop"));
        for (int slot = 0; slot < window.Game().SlotCount(); ++slot) {
            QCOMPARE(Slot(window, slot).GetPicture(), BackPicture(window));
            QCOMPARE(window.Game().ConditionOf(slot), Condition::Down);
        }
        QVERIFY(window.Game().Cards() != oldDeal);  // a repeat deal is vanishingly unlikely
    }

    // The faces are scaled to the slots while the child looks at a new
    // board, so turning a card only draws it.
    void facesAreScaledBeforeTheyAreTurned_data() { AddVariantColumn(); }
    void facesAreScaledBeforeTheyAreTurned()
    {
        QFETCH(QString, name);
        game::GameWindow& window = ShowGame(name);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!window.PreparingFaces());
        const int scaledBefore = platform::StretchCount();
        for (const auto& [first, second] : PairsOfDeal(window)) {
            ClickSlot(window, first);
            ClickSlot(window, second);
        }
        QVERIFY(!window.Game().InProgress());
        QCOMPARE(platform::StretchCount(), scaledBefore);
    }

    // Once the faces are ready, a whole game with a miss on every pair (the
    // backs come again) and every pair found scales no picture, at the
    // screen's own density (the 2x run: a board larger than Qt's pixmap
    // cache).
    void noPictureScaledOnATurnAfterTheDeal_data() { AddVariantColumn(); }
    void noPictureScaledOnATurnAfterTheDeal()
    {
        QFETCH(QString, name);
        game::GameWindow& window = ShowGame(name);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.devicePixelRatioF(), qEnvironmentVariable("MEMORIE_EXPECT_DENSITY", "1").toDouble());
        QTRY_VERIFY(!window.PreparingFaces());
        const int scaledBefore = platform::StretchCount();
        const auto pairs = PairsOfDeal(window);
        for (size_t pair = 0; pair < pairs.size(); ++pair) {
            ClickSlot(window, pairs[pair].first);
            ClickSlot(window, pairs[(pair + 1) % pairs.size()].first);  // a miss: both turn back
            QCoreApplication::processEvents();
        }
        QCOMPARE(window.Game().Guesses(), std::int16_t(pairs.size()));
        for (const auto& [first, second] : pairs) {
            ClickSlot(window, first);
            ClickSlot(window, second);
            QCoreApplication::processEvents();
        }
        QVERIFY(!window.Game().InProgress());
        QCOMPARE(platform::StretchCount(), scaledBefore);
    }

    void windowsKeepTheirOwnGames()
    {
        std::vector<game::GameWindow*> windows;
        for (const game::GameVariant* variant : game::AllVariants()) {
            game::GameWindow& window = ShowGame(QString::fromLatin1(variant->name));
            // A found pair and a turned card in each window.
            const auto pairs = PairsOfDeal(window);
            ClickSlot(window, pairs[0].first);
            ClickSlot(window, pairs[0].second);
            ClickSlot(window, pairs[1].first);
            windows.push_back(&window);
        }
        // Every window was left alone by the play in the windows opened after it.
        for (game::GameWindow* window : windows) {
            const auto pairs = PairsOfDeal(*window);
            QCOMPARE(Counter(*window), QString("1"));
            QCOMPARE(window->Game().ConditionOf(pairs[0].first), Condition::Found);
            QCOMPARE(window->Game().ConditionOf(pairs[1].first), Condition::Turned);
            QCOMPARE(Slot(*window, pairs[1].first).GetPicture(),
                     FacePicture(*window, window->Game().DealtFace(pairs[1].first)));
        }
        // Finishing the turn in one window leaves the others' turned cards up.
        ClickSlot(*windows[0], PairsOfDeal(*windows[0])[1].second);
        QCOMPARE(Counter(*windows[0]), QString("2"));
        for (size_t i = 1; i < windows.size(); ++i)
            QCOMPARE(Counter(*windows[i]), QString("1"));
    }

    void dealsOnlyPlayedFaces_data() { AddVariantColumn(); }
    void dealsOnlyPlayedFaces()
    {
        QFETCH(QString, name);
        game::GameWindow& window = ShowGame(name);
        const int pairCount = window.Game().PairCount();
        std::set<int> seen;
        for (int deal = 0; deal < 300; ++deal) {
            ClickButton(window, "cmdExit");
            ClickButton(window, "cmdNew");
            for (int slot = 0; slot < window.Game().SlotCount(); ++slot)
                seen.insert(window.Game().DealtFace(slot));
        }
        // Faces 0..P-1 only: never frmMemory's holders 14 and 15, never frmbiljet's holder 8.
        QCOMPARE(int(seen.size()), pairCount);
        QCOMPARE(*seen.begin(), 0);
        QCOMPARE(*seen.rbegin(), pairCount - 1);
    }

    void dealsVaryBetweenGames()
    {
        game::GameWindow& window = ShowGame("frmbiljet");
        std::set<game::CardList> deals;
        for (int deal = 0; deal < 20; ++deal) {
            ClickButton(window, "cmdExit");
            ClickButton(window, "cmdNew");
            deals.insert(window.Game().Cards());
        }
        QVERIFY(deals.size() > 15);
    }
};

QTEST_MAIN(TestGameDeals)
#include "test_game_deals.moc"
