// Playing the three game windows through real clicks on their controls.

#include "game_window_driver.h"

#include "game/game_variants.h"
#include "game/game_windows_registry.h"
#include "platform/screen.h"
#include "screen/screenfontsmall.h"

#include <QPointer>
#include <QtTest>

#include <set>

using namespace gamewin_test;
using Condition = game::MemoryGame::CardCondition;

namespace {

// Records which picture a slot held each time it was painted.
class PaintRecorder : public QObject {
public:
    // Attaches as an event filter for its own lifetime; because it holds a reference to the image,
    // the image must outlive it.
    explicit PaintRecorder(platform::Image& image) : image_(image) { image.installEventFilter(this); }
    ~PaintRecorder() override { image_.removeEventFilter(this); }
    std::vector<platform::Picture> painted;

protected:
    // Sees each Paint event before the image draws, records the picture shown at that moment, and
    // returns false so the image still paints.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted.push_back(image_.GetPicture());
        return false;
    }

private:
    platform::Image& image_;
};

// A slot whose face differs from slot's.
int OtherFace(const game::GameWindow& window, int slot)
{
    // Delegates to the shared helper, passing the window's game.
    return testsupport::OtherFaceOf(window.Game(), slot);
}

// Turns one card and a card with another face; returns the two slots.
std::pair<int, int> Miss(const game::GameWindow& window)
{
    // Slot 0 and a slot with another face: one miss, which counts one turn and turns both cards
    // back down.
    const int first = 0;
    const int second = OtherFace(window, first);
    ClickSlot(window, first);
    ClickSlot(window, second);
    return {first, second};
}

// A plain window with no controls, used to take activation away from a game window. The definition
// is a function-local static built on first call, so the returned reference stays valid for every
// Form made from it.
const platform::FormDef& OtherWindowDefinition()
{
    static const platform::FormDef definition{.name = "frmOther", .caption = "ander venster",
                                              .rect = {0, 0, 3000, 2000}, .controls = {}};
    return definition;
}

}  // namespace

class TestGameWindow : public QObject {
    Q_OBJECT

private:
    // One data row per variant, named after it, with the variant name in the name column that the
    // tests read.
    void variantColumn()
    {
        QTest::addColumn<QString>("name");
        for (const game::GameVariant* variant : game::AllVariants())
            QTest::newRow(variant->name) << QString::fromLatin1(variant->name);
    }

private slots:
    // Runs once before all tests: it registers the game windows and a factory for the plain
    // "frmOther" window used by reactivationDealsAnew.
    void initTestCase()
    {
        game::RegisterGameWindows();
        platform::Forms::Instance().Register("frmOther", [] { return new platform::Form(OtherWindowDefinition()); });
    }
    // Unloads every window after each test and data row, so no game state leaks into the next row.
    void cleanup() { UnloadAll(); }

    void firstDealOnOpening_data() { variantColumn(); }
    // Each face must be dealt exactly twice, and every slot must start visible and showing the
    // back.
    void firstDealOnOpening()
    {
        QFETCH(QString, name);
        game::GameWindow& window = ShowGame(name);
        const game::MemoryGame& game = window.Game();
        QVERIFY(game.InProgress());
        QCOMPARE(Counter(window), QString("0"));
        QVERIFY(!Button(window, "cmdNew").isEnabled());
        QCOMPARE(Button(window, "cmdExit").Caption(), QString("&Stop"));
        std::vector<int> dealt(size_t(game.PairCount()), 0);
        for (int slot = 0; slot < game.SlotCount(); ++slot) {
            QVERIFY(Slot(window, slot).isVisible());
            QCOMPARE(Slot(window, slot).GetPicture(), BackPicture(window));
            const int face = game.DealtFace(slot);
            QVERIFY2(face >= 0 && face < game.PairCount(), qPrintable(QString::number(face)));
            ++dealt[size_t(face)];
        }
        for (int count : dealt)
            QCOMPARE(count, 2);
    }

    void winWithLeastTurns_data() { variantColumn(); }
    // Matching every pair straight away wins in PairCount turns; the win must enable and focus
    // New, relabel Exit and open no window.
    void winWithLeastTurns()
    {
        QFETCH(QString, name);
        game::GameWindow& window = ShowGame(name);
        const int pairCount = window.Game().PairCount();
        const auto pairs = PairsOfDeal(window);
        QCOMPARE(int(pairs.size()), pairCount);
        const QWidgetList windowsBefore = QApplication::topLevelWidgets();
        int turns = 0;
        for (const auto& [first, second] : pairs) {
            ClickSlot(window, first);
            ClickSlot(window, second);
            QCOMPARE(Counter(window), QString::number(++turns));
        }
        QCOMPARE(Counter(window), QString::number(pairCount));
        for (int slot = 0; slot < window.Game().SlotCount(); ++slot)
            QCOMPARE(Slot(window, slot).GetPicture(), FacePicture(window, window.Game().DealtFace(slot)));
        QVERIFY(!window.Game().InProgress());
        QVERIFY(Button(window, "cmdNew").isEnabled());
        QVERIFY(Button(window, "cmdNew").hasFocus());
        QCOMPARE(Button(window, "cmdExit").Caption(), QString("&Uit"));
        // No message pops up.
        QCOMPARE(QApplication::topLevelWidgets(), windowsBefore);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void winWithMisses_data() { variantColumn(); }
    // Misses before every pair but the last give a counter of 2 * pairs - 1, for example 5 with 3
    // pairs.
    void winWithMisses()
    {
        QFETCH(QString, name);
        game::GameWindow& window = ShowGame(name);
        const auto pairs = PairsOfDeal(window);
        int misses = 0;
        for (size_t i = 0; i < pairs.size(); ++i) {
            // Before each pair but the last, the first card with a card of the next pair.
            if (i + 1 < pairs.size()) {
                ClickSlot(window, pairs[i].first);
                ClickSlot(window, pairs[i + 1].first);
                ++misses;
                QCOMPARE(window.Game().ConditionOf(pairs[i].first), Condition::Down);
            }
            ClickSlot(window, pairs[i].first);
            ClickSlot(window, pairs[i].second);
        }
        QCOMPARE(Counter(window), QString::number(int(pairs.size()) + misses));
        QVERIFY(Button(window, "cmdNew").isEnabled());
        QCOMPARE(Button(window, "cmdExit").Caption(), QString("&Uit"));
    }

    void missShowsFaceThenBacks_data() { variantColumn(); }
    // The recorder is created after the first click, so only the second card's paints are
    // captured; its first paint must show the face.
    void missShowsFaceThenBacks()
    {
        QFETCH(QString, name);
        game::GameWindow& window = ShowGame(name);
        const int first = 0;
        const int second = OtherFace(window, first);
        ClickSlot(window, first);
        QCOMPARE(Slot(window, first).GetPicture(), FacePicture(window, window.Game().DealtFace(first)));
        PaintRecorder recorder(Slot(window, second));
        ClickSlot(window, second);
        // Painted with its face during the click, face down when the click returns.
        QVERIFY(!recorder.painted.empty());
        QCOMPARE(recorder.painted.front(), FacePicture(window, window.Game().DealtFace(second)));
        QCOMPARE(Slot(window, first).GetPicture(), BackPicture(window));
        QCOMPARE(Slot(window, second).GetPicture(), BackPicture(window));
        QCOMPARE(Counter(window), QString("1"));
    }

    // Each variant crossed with five situations in which a slot click must be ignored.
    void ignoredClicks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("situation");
        for (const game::GameVariant* variant : game::AllVariants())
            for (const char* situation : {"found card first", "found card second", "turned card", "stopped",
                                          "won"})
                QTest::addRow("%s %s", variant->name, situation)
                    << QString::fromLatin1(variant->name) << QString::fromLatin1(situation);
    }
    // Pair 0 is always found first, so every situation needs at least two pairs; the snapshot
    // below must be unchanged by the click on target.
    void ignoredClicks()
    {
        QFETCH(QString, name);
        QFETCH(QString, situation);
        game::GameWindow& window = ShowGame(name);
        const auto pairs = PairsOfDeal(window);
        ClickSlot(window, pairs[0].first);
        ClickSlot(window, pairs[0].second);
        int target = -1;
        if (situation == "found card first") {
            target = pairs[0].second;
        } else if (situation == "found card second") {
            ClickSlot(window, pairs[1].first);
            target = pairs[0].first;
        } else if (situation == "turned card") {
            ClickSlot(window, pairs[1].first);
            target = pairs[1].first;
        } else if (situation == "stopped") {
            ClickButton(window, "cmdExit");
            target = pairs[1].first;
        } else {
            for (size_t i = 1; i < pairs.size(); ++i) {
                ClickSlot(window, pairs[i].first);
                ClickSlot(window, pairs[i].second);
            }
            target = pairs[0].first;
        }
        std::vector<platform::Picture> before;
        std::vector<Condition> conditions;
        for (int slot = 0; slot < window.Game().SlotCount(); ++slot) {
            before.push_back(Slot(window, slot).GetPicture());
            conditions.push_back(window.Game().ConditionOf(slot));
        }
        const QString counter = Counter(window);
        const auto pickStep = window.Game().PickStep();

        ClickSlot(window, target);

        QCOMPARE(Counter(window), counter);
        QCOMPARE(window.Game().PickStep(), pickStep);
        for (int slot = 0; slot < window.Game().SlotCount(); ++slot) {
            QCOMPARE(Slot(window, slot).GetPicture(), before[size_t(slot)]);
            QCOMPARE(window.Game().ConditionOf(slot), conditions[size_t(slot)]);
        }
    }

    void stopThenExitCloses_data() { variantColumn(); }
    // Stop leaves the board as it was; a second press on the same button unloads and destroys the
    // window.
    void stopThenExitCloses()
    {
        QFETCH(QString, name);
        game::GameWindow& window = ShowGame(name);
        ClickSlot(window, 0);
        ClickButton(window, "cmdExit");
        QCOMPARE(Button(window, "cmdExit").Caption(), QString("&Uit"));
        QVERIFY(Button(window, "cmdNew").isEnabled());
        QVERIFY(!window.Game().InProgress());
        // The stopped board stays as it was: the turned card keeps its face.
        QCOMPARE(Slot(window, 0).GetPicture(), FacePicture(window, window.Game().DealtFace(0)));
        QCOMPARE(Counter(window), QString("0"));

        QPointer<game::GameWindow> guard(&window);
        ClickButton(window, "cmdExit");
        QVERIFY(!platform::Forms::Instance().IsLoaded(name));
        QVERIFY(!window.isVisible());
        // Delivers pending deferred deletes so the guard can be checked. From here on, window must
        // not be used.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());

        // Shown again, it is a fresh window with a fresh game.
        game::GameWindow& again = ShowGame(name);
        QVERIFY(again.Game().InProgress());
        QCOMPARE(Counter(again), QString("0"));
    }

    void newGameAfterStop_data() { variantColumn(); }
    // New is only enabled after Stop, so Stop must come first; New then starts a fresh game with
    // the counter at 0.
    void newGameAfterStop()
    {
        QFETCH(QString, name);
        game::GameWindow& window = ShowGame(name);
        Miss(window);
        ClickButton(window, "cmdExit");
        ClickButton(window, "cmdNew");
        QVERIFY(window.Game().InProgress());
        QCOMPARE(Counter(window), QString("0"));
        QVERIFY(!Button(window, "cmdNew").isEnabled());
        QCOMPARE(Button(window, "cmdExit").Caption(), QString("&Stop"));
    }

    void closingDiscardsTheGame_data() { variantColumn(); }
    // Closing the window drops its game: the window shown afterwards starts with a counter of 0,
    // not the 1 left by the miss.
    void closingDiscardsTheGame()
    {
        QFETCH(QString, name);
        game::GameWindow& window = ShowGame(name);
        Miss(window);
        QPointer<game::GameWindow> guard(&window);
        QVERIFY(window.close());
        QVERIFY(!platform::Forms::Instance().IsLoaded(name));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        QCOMPARE(Counter(ShowGame(name)), QString("0"));
    }

    void reactivationDealsAnew_data() { variantColumn(); }
    // Leaves a game with one found pair and then stops it, so the only thing that can start a new
    // deal is activating the window again.
    void reactivationDealsAnew()
    {
        QFETCH(QString, name);
        game::GameWindow& window = ShowGame(name);
        const auto pairs = PairsOfDeal(window);
        ClickSlot(window, pairs[0].first);
        ClickSlot(window, pairs[0].second);
        ClickSlot(window, pairs[1].first);
        ClickButton(window, "cmdExit");  // stopped: re-activation starts a game anyway
        // Snapshot of the stopped deal, compared at the end to show that activating the window
        // dealt the cards again.
        const game::CardList oldDeal = window.Game().Cards();

        platform::Forms::Instance().Show("frmOther");
        // Waits until the other window really has focus, so the game window has been deactivated
        // before the counter is checked.
        QVERIFY(QTest::qWaitForWindowActive(platform::Forms::Instance().Find("frmOther")));
        QCOMPARE(Counter(window), QString("1"));  // not touched while another window is active

        // ShowGame must return the same window object, not a newly loaded one, so the reset below
        // comes from activation alone.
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
            // The earlier windows are read without being shown again, so none of them is activated
            // again, which would deal anew as reactivationDealsAnew shows.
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

    void dealsOnlyPlayedFaces_data() { variantColumn(); }
    // Over 300 new deals, the set of dealt faces must be exactly 0..PairCount-1. Its size being
    // PairCount, with a minimum of 0 and a maximum of PairCount-1, forces every face in that
    // range, for example {0..7} with 8 pairs.
    void dealsOnlyPlayedFaces()
    {
        QFETCH(QString, name);
        game::GameWindow& window = ShowGame(name);
        const int pairCount = window.Game().PairCount();
        std::set<int> seen;
        for (int deal = 0; deal < 300; ++deal) {
            // New is disabled while a game is in progress, so each new deal first stops the
            // current one; the opening deal is therefore never sampled.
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

    void counterStopsAtItsLargestValue()
    {
        game::GameWindow& window = ShowGame("frmbiljet");
        const int first = 0;
        const int second = OtherFace(window, first);
        for (int turn = 0; turn < 32767 + 3; ++turn) {
            window.imgHidden_Click(first);
            window.imgHidden_Click(second);
        }
        QCOMPARE(window.Game().Guesses(), std::int16_t(32767));
        QCOMPARE(Counter(window), QString("32767"));
        // Play goes on: the game can still be won, and the counter stays put.
        for (const auto& [a, b] : PairsOfDeal(window)) {
            ClickSlot(window, a);
            ClickSlot(window, b);
        }
        QCOMPARE(Counter(window), QString("32767"));
        QCOMPARE(Button(window, "cmdExit").Caption(), QString("&Uit"));
    }

    // Each variant on three screen sizes; at 1013 by 711 pixels, halving the leftover space can
    // give a fraction.
    void centredOnLoad_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("screenHeight");
        for (const game::GameVariant* variant : game::AllVariants())
            for (auto [w, h] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1013, 711}})
                QTest::addRow("%s %dx%d", variant->name, w, h) << QString::fromLatin1(variant->name) << w << h;
    }
    void centredOnLoad()
    {
        QFETCH(QString, name);
        QFETCH(int, screenWidth);
        QFETCH(int, screenHeight);
        // The screen size is overridden before the window loads, so its placement on load sees
        // this size. The override is lifted only after the window and the expected form are both
        // built, so both are made under the same screen size.
        platform::Screen::Override(platform::Screen::Pixels(screenWidth, screenHeight));
        game::GameWindow& window = ShowGame(name);
        // The size the window should have: its design, adapted to the screen
        // only for the mixed game.
        platform::Form expected(window.Variant().definition());
        if (window.Variant().scalesToScreen)
            SCREENFONTSMALL::ScaleFormToScreen(expected, 0);
        platform::Screen::Override(std::nullopt);
        // Converts the screen size into the units of Left and Width at 15 per pixel; for example,
        // 800 pixels gives 12000.
        const double screenW = screenWidth * 15.0;
        const double screenH = screenHeight * 15.0;
        // The expected position goes through float, matching the rounding of the stored Left and
        // Top. For example, 1013 pixels gives 15195, and with a Width of 9000 Left is 3097.5.
        QCOMPARE(window.Left(), double(float((screenW - window.Width()) / 2)));
        QCOMPARE(window.Top(), double(float((screenH - window.Height()) / 2)));
        QCOMPARE(window.Width(), expected.Width());
        QCOMPARE(window.Height(), expected.Height());
        // Only windows that do not scale keep their design size; the expected sizes above already
        // cover both cases.
        if (!window.Variant().scalesToScreen) {
            // The client area keeps its design size; Width and Height add the frame.
            QCOMPARE(platform::TwipsX(window.width()), window.Variant().definition().rect.width);
            QCOMPARE(platform::TwipsY(window.height()), window.Variant().definition().rect.height);
        } else if (screenWidth != 800) {
            QVERIFY(window.Width() != window.Variant().definition().rect.width);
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
    // Building a Coins window from a definition that lacks the row's control must throw
    // std::logic_error from the constructor itself.
    void aMissingControlIsFoundWhenTheWindowIsBuilt()
    {
        QFETCH(QString, control);
        QFETCH(int, index);
        // Static, so the captureless definition lambda below can return a reference to it that
        // stays valid after this function returns.
        static platform::FormDef lacking;
        lacking = game::CoinsVariant().definition();
        // Removes the control that matches both name and index; an index of -1 picks a control
        // that is not part of an indexed set.
        std::erase_if(lacking.controls, [&](const platform::ControlDef& def) {
            return QLatin1String(def.name) == control && def.index == index;
        });
        // Exactly one control must have been removed, so a data row that names no real control
        // fails here instead of passing.
        QCOMPARE(lacking.controls.size() + 1, game::CoinsVariant().definition().controls.size());
        // A variant with the Coins pair count whose definition is the reduced copy.
        const game::GameVariant variant{"frmLacking", game::CoinsVariant().pairCount,
                                        []() -> const platform::FormDef& { return lacking; }, false};
        QVERIFY_THROWS_EXCEPTION(std::logic_error, game::GameWindow window(variant));
    }

    // On a screen smaller than the window, centring would put its title bar
    // above the top edge; the window keeps to the screen's corner instead.
    void neverAboveOrLeftOfTheScreen_data()
    {
        QTest::addColumn<QString>("name");
        for (const game::GameVariant* variant : game::AllVariants())
            QTest::addRow("%s", variant->name) << QString::fromLatin1(variant->name);
    }
    // On a 640 by 480 screen, a window larger than the screen would be centred at a negative
    // position. Its Left and Top must stay at or above 0, and its frame must stay inside the
    // available area.
    void neverAboveOrLeftOfTheScreen()
    {
        QFETCH(QString, name);
        platform::Screen::Override(platform::Screen::Pixels(640, 480));
        game::GameWindow& window = ShowGame(name);
        platform::Screen::Override(std::nullopt);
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

// Generates main, which creates the application object and runs every test function of
// TestGameWindow.
QTEST_MAIN(TestGameWindow)
#include "test_game_window.moc"
