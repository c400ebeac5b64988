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
    explicit PaintRecorder(platform::Image& image) : image_(image) { image.installEventFilter(this); }
    ~PaintRecorder() override { image_.removeEventFilter(this); }
    std::vector<platform::Picture> painted;

protected:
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
    return testsupport::OtherFaceOf(window.Game(), slot);
}

// Turns one card and a card with another face; returns the two slots.
std::pair<int, int> Miss(const game::GameWindow& window)
{
    const int first = 0;
    const int second = OtherFace(window, first);
    ClickSlot(window, first);
    ClickSlot(window, second);
    return {first, second};
}

}  // namespace

class TestGamePlay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { game::RegisterGameWindows(); }
    void cleanup() { UnloadEveryWindow(); }

    void firstDealOnOpening_data() { AddVariantColumn(); }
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

    void winWithLeastTurns_data() { AddVariantColumn(); }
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

    void winWithMisses_data() { AddVariantColumn(); }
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

    void missShowsFaceThenBacks_data() { AddVariantColumn(); }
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

    void stopThenExitCloses_data() { AddVariantColumn(); }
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
        QVERIFY(!platform::Forms::instance().isLoaded(name));
        QVERIFY(!window.isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());

        // Shown again, it is a fresh window with a fresh game.
        game::GameWindow& again = ShowGame(name);
        QVERIFY(again.Game().InProgress());
        QCOMPARE(Counter(again), QString("0"));
    }

    void newGameAfterStop_data() { AddVariantColumn(); }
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

    void closingDiscardsTheGame_data() { AddVariantColumn(); }
    void closingDiscardsTheGame()
    {
        QFETCH(QString, name);
        game::GameWindow& window = ShowGame(name);
        Miss(window);
        QPointer<game::GameWindow> guard(&window);
        QVERIFY(window.close());
        QVERIFY(!platform::Forms::instance().isLoaded(name));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        QCOMPARE(Counter(ShowGame(name)), QString("0"));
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
};

QTEST_MAIN(TestGamePlay)
#include "test_game_play.moc"
