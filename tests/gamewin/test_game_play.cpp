// Playing the three game windows through real clicks on their controls: turns,
// misses, wins, clicks the game ignores, stopping, restarting and closing.

#include "game_window_driver.h"

#include "game/game_windows_registry.h"

#include <QPointer>
#include <QtTest>

using namespace testsupport;
using Condition = game::MemoryGame::CardCondition;

namespace {

// Records which picture a slot held each time it was painted.
class PaintRecorder : public QObject {
public:
    // Installs itself as an event filter on the image and removes itself on destruction; it holds
    // a reference, so it must be destroyed before the image is.
    explicit PaintRecorder(platform::Image& image) : image_(image) { image.installEventFilter(this); }
    ~PaintRecorder() override { image_.removeEventFilter(this); }
    std::vector<platform::Picture> painted;

protected:
    // Runs before the image handles each event, so on a Paint event it records the picture the
    // image is about to draw; returning false lets the paint go ahead unchanged.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted.push_back(image_.picture());
        return false;
    }

private:
    platform::Image& image_;
};

// A slot whose face differs from slot's.
int otherFace(const game::GameWindow& window, int slot)
{
    // Delegates to the shared helper, passing the window's game.
    return testsupport::otherFaceOf(window.game(), slot);
}

// Turns one card and a card with another face; returns the two slots.
std::pair<int, int> miss(const game::GameWindow& window)
{
    // Slot 0 and a slot with a different face make one miss, so the counter goes up by one and
    // both cards end face down again.
    const int first = 0;
    const int second = otherFace(window, first);
    clickSlot(window, first);
    clickSlot(window, second);
    return {first, second};
}

}  // namespace

class TestGamePlay : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test function, so every later showGame call can build the game windows
    // by name.
    void initTestCase() { game::registerGameWindows(); }
    // Runs after every test function and every data row, so each row starts without loaded windows
    // and gets a fresh window and game.
    void cleanup() { unloadEveryWindow(); }

    // Supplies the name column that QFETCH(QString, name) reads in the test below.
    void firstDealOnOpening_data() { addVariantColumn(); }
    void firstDealOnOpening()
    {
        QFETCH(QString, name);
        game::GameWindow& window = showGame(name);
        const game::MemoryGame& game = window.game();
        QVERIFY(game.InProgress());
        QCOMPARE(counterText(window), QString("0"));
        QVERIFY(!button(window, "cmdNew").isEnabled());
        QCOMPARE(button(window, "cmdExit").text(), QString("&Stop"));
        // Counts how often each face is dealt; every face in 0..PairCount-1 must appear exactly
        // twice. For example, a deal of 8 pairs over 16 slots ends with eight entries of 2.
        std::vector<int> dealt(size_t(game.PairCount()), 0);
        for (int slot = 0; slot < game.SlotCount(); ++slot) {
            QVERIFY(slotImage(window, slot).isVisible());
            QCOMPARE(slotImage(window, slot).picture(), backPicture(window));
            const int face = game.dealtFace(slot);
            // The range check comes before the face is used as an index, so a bad face fails the
            // test and prints its value instead of writing outside the vector.
            QVERIFY2(face >= 0 && face < game.PairCount(), qPrintable(QString::number(face)));
            ++dealt[size_t(face)];
        }
        for (int count : dealt)
            QCOMPARE(count, 2);
    }

    void winWithLeastTurns_data() { addVariantColumn(); }
    // Turning both cards of each pair in a row makes every turn a match, so the counter ends at
    // exactly PairCount, the fewest turns a win can take.
    void winWithLeastTurns()
    {
        QFETCH(QString, name);
        game::GameWindow& window = showGame(name);
        const int pairCount = window.game().PairCount();
        // The pairs of slots that share a face in this deal; there must be one per face.
        const auto pairs = pairsOfDeal(window);
        QCOMPARE(int(pairs.size()), pairCount);
        // Snapshot of the top-level windows, compared after the win to detect any window or
        // message box it opened.
        const QWidgetList windowsBefore = QApplication::topLevelWidgets();
        int turns = 0;
        for (const auto& [first, second] : pairs) {
            clickSlot(window, first);
            clickSlot(window, second);
            QCOMPARE(counterText(window), QString::number(++turns));
        }
        QCOMPARE(counterText(window), QString::number(pairCount));
        for (int slot = 0; slot < window.game().SlotCount(); ++slot)
            QCOMPARE(slotImage(window, slot).picture(), facePicture(window, window.game().dealtFace(slot)));
        QVERIFY(!window.game().InProgress());
        QVERIFY(button(window, "cmdNew").isEnabled());
        QVERIFY(button(window, "cmdNew").hasFocus());
        QCOMPARE(button(window, "cmdExit").text(), QString("&Uit"));
        // No message pops up.
        QCOMPARE(QApplication::topLevelWidgets(), windowsBefore);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void winWithMisses_data() { addVariantColumn(); }
    // Each pair but the last is preceded by a miss, so the counter ends at pairs + (pairs - 1).
    // With 3 pairs: miss, match, miss, match, match gives 5.
    void winWithMisses()
    {
        QFETCH(QString, name);
        game::GameWindow& window = showGame(name);
        const auto pairs = pairsOfDeal(window);
        int misses = 0;
        for (size_t i = 0; i < pairs.size(); ++i) {
            // Before each pair but the last, the first card with a card of the next pair.
            if (i + 1 < pairs.size()) {
                clickSlot(window, pairs[i].first);
                clickSlot(window, pairs[i + 1].first);
                ++misses;
                // The missed card is face down again, which is why it can be clicked once more as
                // the first card of the matching turn.
                QCOMPARE(window.game().conditionOf(pairs[i].first), Condition::Down);
            }
            clickSlot(window, pairs[i].first);
            clickSlot(window, pairs[i].second);
        }
        QCOMPARE(counterText(window), QString::number(int(pairs.size()) + misses));
        QVERIFY(button(window, "cmdNew").isEnabled());
        QCOMPARE(button(window, "cmdExit").text(), QString("&Uit"));
    }

    void missShowsFaceThenBacks_data() { addVariantColumn(); }
    // The recorder is attached only after the first click, so it sees just the paints of the
    // second card during its own click; front() is checked because later paints may show the back.
    void missShowsFaceThenBacks()
    {
        QFETCH(QString, name);
        game::GameWindow& window = showGame(name);
        const int first = 0;
        const int second = otherFace(window, first);
        clickSlot(window, first);
        QCOMPARE(slotImage(window, first).picture(), facePicture(window, window.game().dealtFace(first)));
        PaintRecorder recorder(slotImage(window, second));
        clickSlot(window, second);
        // Painted with its face during the click, face down when the click returns.
        QVERIFY(!recorder.painted.empty());
        QCOMPARE(recorder.painted.front(), facePicture(window, window.game().dealtFace(second)));
        QCOMPARE(slotImage(window, first).picture(), backPicture(window));
        QCOMPARE(slotImage(window, second).picture(), backPicture(window));
        QCOMPARE(counterText(window), QString("1"));
    }

    // One row for each variant and each of the five situations in which a slot click must change
    // nothing.
    void ignoredClicks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("situation");
        for (const game::GameVariant* variant : game::allVariants())
            for (const char* situation : {"found card first", "found card second", "turned card", "stopped",
                                          "won"})
                QTest::addRow("%s %s", variant->name, situation)
                    << QString::fromLatin1(variant->name) << QString::fromLatin1(situation);
    }

    // Every situation starts with pair 0 found. The situations click a found card as the first
    // pick, a found card as the second pick, the card already turned, a face-down card after Stop,
    // and a found card after the win. The test needs at least two pairs.
    void ignoredClicks()
    {
        QFETCH(QString, name);
        QFETCH(QString, situation);
        game::GameWindow& window = showGame(name);
        const auto pairs = pairsOfDeal(window);
        clickSlot(window, pairs[0].first);
        clickSlot(window, pairs[0].second);
        int target = -1;
        if (situation == "found card first") {
            target = pairs[0].second;
        } else if (situation == "found card second") {
            clickSlot(window, pairs[1].first);
            target = pairs[0].first;
        } else if (situation == "turned card") {
            clickSlot(window, pairs[1].first);
            target = pairs[1].first;
        } else if (situation == "stopped") {
            clickButton(window, "cmdExit");
            target = pairs[1].first;
        } else {
            for (size_t i = 1; i < pairs.size(); ++i) {
                clickSlot(window, pairs[i].first);
                clickSlot(window, pairs[i].second);
            }
            target = pairs[0].first;
        }
        // Snapshot of every slot's picture and condition, plus the counter and pick step; the
        // ignored click must leave all of them as they were.
        std::vector<platform::Picture> before;
        std::vector<Condition> conditions;
        for (int slot = 0; slot < window.game().SlotCount(); ++slot) {
            before.push_back(slotImage(window, slot).picture());
            conditions.push_back(window.game().conditionOf(slot));
        }
        const QString counter = counterText(window);
        const auto pickStep = window.game().PickStep();

        clickSlot(window, target);

        QCOMPARE(counterText(window), counter);
        QCOMPARE(window.game().PickStep(), pickStep);
        for (int slot = 0; slot < window.game().SlotCount(); ++slot) {
            QCOMPARE(slotImage(window, slot).picture(), before[size_t(slot)]);
            QCOMPARE(window.game().conditionOf(slot), conditions[size_t(slot)]);
        }
    }

    void stopThenExitCloses_data() { addVariantColumn(); }
    // The first cmdExit press stops the game and turns the caption into "&Uit"; the second press
    // unloads the window.
    void stopThenExitCloses()
    {
        QFETCH(QString, name);
        game::GameWindow& window = showGame(name);
        clickSlot(window, 0);
        clickButton(window, "cmdExit");
        QCOMPARE(button(window, "cmdExit").text(), QString("&Uit"));
        QVERIFY(button(window, "cmdNew").isEnabled());
        QVERIFY(!window.game().InProgress());
        // The stopped board stays as it was: the turned card keeps its face.
        QCOMPARE(slotImage(window, 0).picture(), facePicture(window, window.game().dealtFace(0)));
        QCOMPARE(counterText(window), QString("0"));

        // QPointer becomes null once the window object is destroyed, so the deletion can be
        // checked without touching a dangling reference.
        QPointer<game::GameWindow> guard(&window);
        clickButton(window, "cmdExit");
        QVERIFY(!platform::Forms::instance().isLoaded(name));
        // This must come before the deferred deletes are delivered below; after that, window may
        // refer to a destroyed object.
        QVERIFY(!window.isVisible());
        // Delivers pending deferred-delete events now, so a window scheduled for deletion is gone
        // before the guard is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());

        // Shown again, it is a fresh window with a fresh game.
        game::GameWindow& again = showGame(name);
        QVERIFY(again.game().InProgress());
        QCOMPARE(counterText(again), QString("0"));
    }

    void newGameAfterStop_data() { addVariantColumn(); }
    // After a miss and Stop, New resets the counter to 0, disables itself again and restores the
    // "&Stop" caption.
    void newGameAfterStop()
    {
        QFETCH(QString, name);
        game::GameWindow& window = showGame(name);
        miss(window);
        clickButton(window, "cmdExit");
        clickButton(window, "cmdNew");
        QVERIFY(window.game().InProgress());
        QCOMPARE(counterText(window), QString("0"));
        QVERIFY(!button(window, "cmdNew").isEnabled());
        QCOMPARE(button(window, "cmdExit").text(), QString("&Stop"));
    }

    void closingDiscardsTheGame_data() { addVariantColumn(); }
    // close() returns true when the close is accepted. The window is then unloaded and destroyed,
    // so the miss's count of 1 does not carry over to the window shown next.
    void closingDiscardsTheGame()
    {
        QFETCH(QString, name);
        game::GameWindow& window = showGame(name);
        miss(window);
        QPointer<game::GameWindow> guard(&window);
        QVERIFY(window.close());
        QVERIFY(!platform::Forms::instance().isLoaded(name));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        QCOMPARE(counterText(showGame(name)), QString("0"));
    }

    // Guesses is a 16-bit signed value, so 32767 is its largest value; three turns past it check
    // that the count stays there and does not wrap to -32768.
    void counterStopsAtItsLargestValue()
    {
        game::GameWindow& window = showGame("frmbiljet");
        const int first = 0;
        const int second = otherFace(window, first);
        for (int turn = 0; turn < 32767 + 3; ++turn) {
            // Calls the click handler directly for the 32,770 misses instead of going through
            // clickSlot.
            window.imgHidden_Click(first);
            window.imgHidden_Click(second);
        }
        QCOMPARE(window.game().Guesses(), std::int16_t(32767));
        QCOMPARE(counterText(window), QString("32767"));
        // Play goes on: the game can still be won, and the counter stays put.
        for (const auto& [a, b] : pairsOfDeal(window)) {
            clickSlot(window, a);
            clickSlot(window, b);
        }
        QCOMPARE(counterText(window), QString("32767"));
        QCOMPARE(button(window, "cmdExit").text(), QString("&Uit"));
    }
};

// Generates main, which creates the application object and runs every test function of
// TestGamePlay.
QTEST_MAIN(TestGamePlay)
#include "test_game_play.moc"
