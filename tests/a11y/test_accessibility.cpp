// What a screen reader reads and what the keyboard does, on the offscreen
// platform: the accessible tree of the game and shell windows, a whole game
// played with keys only that never lets a face-down card name its face, the
// board as one Tab stop, Enter on buttons and the focus frame on every face.

#include "game_window_driver.h"

#include "game/model/board_navigation.h"
#include "game/face_names.h"
#include "game/game_variants.h"
#include "game/game_windows_registry.h"
#include "platform/accessibility/accessibility.h"
#include "platform/accessibility/announcer.h"
#include "platform/forms/forms.h"
#include "shell/frminfo.h"
#include "platform/controls/progressbar.h"
#include "platform/controls/statusbar.h"
#include "program.h"

#include <QAccessible>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <set>

using namespace testsupport;
using Condition = game::MemoryGame::CardCondition;

namespace {

const QRegularExpression kFace(QStringLiteral("\\b\\d+ (cent|euro)\\b"));

QAccessibleInterface* accessibleOf(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

void walk(QAccessibleInterface* iface, std::vector<QAccessibleInterface*>& all)
{
    all.push_back(iface);
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* child = iface->child(i))
            walk(child, all);
}

std::vector<QAccessibleInterface*> accessibleTree(QObject* window)
{
    std::vector<QAccessibleInterface*> all;
    walk(accessibleOf(window), all);
    return all;
}

QString accessibleName(QObject* object) { return accessibleOf(object)->text(QAccessible::Name); }

QObject* controlWidget(const game::GameWindow& window, const char* name, int index = -1)
{
    platform::Control* control = window.findControl(name, index);
    return control ? control->widget() : nullptr;
}

const platform::Announcer& announcerOf(QWidget& window)
{
    return *window.findChild<platform::Announcer*>(QString(), Qt::FindDirectChildrenOnly);
}

QWidget* focused() { return QApplication::focusWidget(); }

int focusedSlot(const game::GameWindow& window)
{
    for (int slot = 0; slot < window.game().SlotCount(); ++slot)
        if (slotImage(window, slot).hasFocus())
            return slot;
    return -1;
}

// A face-down card names no face; nothing but open and found cards, the news
// of a pair and the news of a card just turned up names one. (What is said as events is checked over AT-SPI
// by the blind player: offscreen, Qt tells no events.)
void checkNoLeak(game::GameWindow& window)
{
    const game::MemoryGame& game = window.game();
    std::set<QObject*> cards;
    for (int slot = 0; slot < game.SlotCount(); ++slot) {
        platform::Image& card = slotImage(window, slot);
        cards.insert(&card);
        QAccessibleInterface* iface = accessibleOf(&card);
        const QString name = iface->text(QAccessible::Name);
        QVERIFY2(iface->text(QAccessible::Description).isEmpty() && iface->childCount() == 0 &&
                     !iface->interface_cast(QAccessible::ImageInterface),
                 qPrintable(name));
        if (game.conditionOf(slot) == Condition::Down)
            QVERIFY2(name.endsWith(QLatin1String(", dicht")) && !name.contains(kFace), qPrintable(name));
    }
    QStringList open;
    const std::vector<QString> faces = game::faceNamesOf(window.variant().definition());
    for (int slot = 0; slot < game.SlotCount(); ++slot)
        if (game.conditionOf(slot) == Condition::Turned)
            open << faces[size_t(game.dealtFace(slot))];
    QObject* news = announcerOf(window).current();
    for (QAccessibleInterface* iface : accessibleTree(&window)) {
        if (cards.count(iface->object()))
            continue;
        const QString name = iface->text(QAccessible::Name);
        if (iface->object() == news && (name.startsWith(QLatin1String("Paar gevonden: ")) || open.contains(name)))
            continue;
        QVERIFY2(!name.contains(kFace) && !iface->text(QAccessible::Description).contains(kFace),
                 qPrintable(name));
    }
}

// Walks the focus to slot with the arrow keys, by where the cards lie.
void arrowTo(const game::GameWindow& window, int slot)
{
    const QRect goal = slotImage(window, slot).geometry();
    for (int step = 0; step < 4 * window.game().SlotCount() && focusedSlot(window) != slot; ++step) {
        const int here = focusedSlot(window);
        QVERIFY(here >= 0);
        const QRect box = slotImage(window, here).geometry();
        const int dx = goal.x() - box.x();
        const int dy = goal.y() - box.y();
        Qt::Key arrow = dy > 0 ? Qt::Key_Down : Qt::Key_Up;
        if (std::abs(dx) * box.height() >= std::abs(dy) * box.width())
            arrow = dx > 0 ? Qt::Key_Right : Qt::Key_Left;
        QTest::keyClick(focused(), arrow);
        QVERIFY(focusedSlot(window) != here);
    }
    QCOMPARE(focusedSlot(window), slot);
}

// Relative luminance contrast, as for text on a background.
double contrastRatio(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            v /= 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double p = luminance(a) + 0.05;
    const double q = luminance(b) + 0.05;
    return std::max(p, q) / std::min(p, q);
}

QColor meanColour(const QImage& image, const QRegion& region)
{
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (const QRect& rect : region)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                r += c.red();
                g += c.green();
                b += c.blue();
                ++n;
            }
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As app/main.cpp starts the program (the real program's language is
        // asked over AT-SPI by the blind player).
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        platform::enableAccessibility();
        testsupport::registerWindows();
    }
    void cleanup()
    {
        unloadEveryWindow();
    }

    void dutchIsTheLanguage() { QCOMPARE(QLocale().language(), QLocale::Dutch); }

    void gameWindowTree_data() { addVariantColumn(); }
    void gameWindowTree()
    {
        QFETCH(QString, name);
        game::GameWindow& window = showGame(name);
        QAccessibleInterface* iface = accessibleOf(&window);
        QCOMPARE(iface->role(), QAccessible::Window);
        QCOMPARE(iface->text(QAccessible::Name), window.windowTitle());

        std::map<QObject*, QAccessibleInterface*> inTree;
        for (QAccessibleInterface* part : accessibleTree(&window))
            inTree[part->object()] = part;
        // The holders of faces and back are never shown: not in the tree.
        for (int face = 0; face < 16; ++face)
            if (QObject* holder = controlWidget(window, "imgChoice", face))
                QVERIFY2(!inTree.count(holder), qPrintable(QString::number(face)));
        QVERIFY(!inTree.count(controlWidget(window, "imgBack")));
        // The counter is read as one phrase; its two words are no parts of their own.
        QVERIFY(!inTree.count(controlWidget(window, "Label1")));
        QVERIFY(!inTree.count(controlWidget(window, "Label2")));
        QVERIFY(inTree.count(controlWidget(window, "lblGuesses")));
        QCOMPARE(accessibleName(controlWidget(window, "lblGuesses")), QString("Je raadt 0 keer"));
        QCOMPARE(accessibleName(&button(window, "cmdNew")), QString("Nieuw spel"));
        QCOMPARE(accessibleName(&button(window, "cmdExit")), QString("Stop"));

        // Every slot is a pressable, focusable button, numbered in reading order.
        const int count = window.game().SlotCount();
        std::vector<game::CardArea> areas;
        for (int slot = 0; slot < count; ++slot) {
            const QRect r = slotImage(window, slot).geometry();
            areas.push_back({r.x(), r.y(), r.width(), r.height()});
        }
        const std::vector<int> order = game::readingOrderOf(areas);
        // The cards are one group of the window, which says how to play.
        QAccessibleInterface* board = accessibleOf(&slotImage(window, 0))->parent();
        QCOMPARE(board->role(), QAccessible::Grouping);
        QCOMPARE(board->text(QAccessible::Name), QString("Speelbord"));
        QCOMPARE(board->text(QAccessible::Description), game::AccessibleBoard::kHowToPlay);
        QCOMPARE(board->parent()->object(), &window);
        QVERIFY(iface->indexOfChild(board) >= 0);
        QCOMPARE(board->childCount(), count);
        for (int position = 0; position < count; ++position) {
            QObject* card = &slotImage(window, order[size_t(position)]);
            QVERIFY(inTree.count(card));
            QAccessibleInterface* part = inTree[card];
            QCOMPARE(board->child(position), part);
            QCOMPARE(board->indexOfChild(part), position);
            QCOMPARE(part->parent(), board);
            QCOMPARE(part->role(), QAccessible::Button);
            QCOMPARE(part->text(QAccessible::Name), QString("Kaart %1, dicht").arg(position + 1));
            QVERIFY(part->state().focusable);
            QVERIFY(part->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
        checkNoLeak(window);
    }

    // A whole game with the keyboard only: one miss, then every pair. After
    // every key no face-down card names its face, and the second card of the
    // miss is announced only as "geen paar".
    void keyboardGameLeaksNoFace_data() { addVariantColumn(); }
    void keyboardGameLeaksNoFace()
    {
        QFETCH(QString, name);
        game::GameWindow& window = showGame(name);
        const game::MemoryGame& game = window.game();
        const std::vector<QString> faces = game::faceNamesOf(window.variant().definition());
        const auto pairs = pairsOfDeal(window);
        button(window, "cmdExit").setFocus();
        QTest::keyClick(focused(), Qt::Key_Tab);
        QVERIFY(focusedSlot(window) >= 0);

        const auto press = [&](int slot, Qt::Key key) {
            arrowTo(window, slot);
            QTest::keyClick(focused(), key);
            checkNoLeak(window);
        };
        const int first = pairs[0].first;
        const int second = pairs[1].first;
        const QString firstFace = faces[size_t(game.dealtFace(first))];
        press(first, Qt::Key_Space);
        QVERIFY2(accessibleName(&slotImage(window, first)).endsWith(", open: " + firstFace),
                 qPrintable(accessibleName(&slotImage(window, first))));
        QCOMPARE(announcerOf(window).text(), firstFace);
        press(second, Qt::Key_Return);
        QCOMPARE(game.Guesses(), std::int16_t(1));
        QCOMPARE(announcerOf(window).text(), QString("geen paar. Je raadt 1 keer."));
        QCOMPARE(accessibleName(controlWidget(window, "lblGuesses")), QString("Je raadt 1 keer"));
        QVERIFY(accessibleName(&slotImage(window, first)).endsWith(", dicht"));
        QVERIFY(accessibleName(&slotImage(window, second)).endsWith(", dicht"));

        int turns = 1;
        for (const auto& [a, b] : pairs) {
            press(a, Qt::Key_Space);
            press(b, Qt::Key_Enter);
            ++turns;
            const QString face = faces[size_t(game.dealtFace(a))];
            QVERIFY(accessibleName(&slotImage(window, a)).endsWith(", gevonden: " + face));
            QVERIFY(accessibleName(&slotImage(window, b)).endsWith(", gevonden: " + face));
            QCOMPARE(announcerOf(window).text(),
                     game.InProgress() ? QString("Paar gevonden: %1. Je raadt %2 keer.").arg(face).arg(turns)
                                       : QString("Paar gevonden: %1. Gewonnen! Je raadde %2 keer.").arg(face).arg(turns));
            QCOMPARE(accessibleName(controlWidget(window, "lblGuesses")), QString("Je raadt %1 keer").arg(turns));
        }
        QVERIFY(!game.InProgress());
        QVERIFY(announcerOf(window).text().endsWith(QString(" Gewonnen! Je raadde %1 keer.").arg(turns)));
        QVERIFY(button(window, "cmdNew").hasFocus());
        // The announcements are a notification of the window, shown while they say something.
        QAccessibleInterface* news = accessibleOf(announcerOf(window).current());
        QCOMPARE(news->role(), QAccessible::Notification);
        QCOMPARE(news->text(QAccessible::Name), announcerOf(window).text());
        QVERIFY(!news->state().invisible);
        const auto tree = accessibleTree(&window);
        QVERIFY(std::find(tree.begin(), tree.end(), news) != tree.end());
    }

    // Every change of the board is said once, in words a child knows: a new
    // deal however it comes, how to play when the focus first comes onto the
    // board, and a stop before the end.
    void boardChangesAreSaid()
    {
        game::GameWindow& window = showGame("frmmunten");
        const platform::Announcer& news = announcerOf(window);
        QSignalSpy said(&news, &platform::Announcer::announced);
        const QString deal = "Nieuw spel met 16 kaarten.";
        QCOMPARE(news.text(), deal);  // the deal on opening

        button(window, "cmdExit").setFocus();
        QTest::keyClick(focused(), Qt::Key_Tab);
        QTest::keyClick(focused(), Qt::Key_Right);
        QTest::keyClick(focused(), Qt::Key_Tab);  // off the board
        QTest::keyClick(focused(), Qt::Key_Backtab);  // and back
        QVERIFY(focusedSlot(window) >= 0);
        QCOMPARE(said.count(), 1);  // once only, when the focus first came
        QCOMPARE(said.takeFirst().at(0).toString(), game::AccessibleBoard::kHowToPlay);

        struct Step {
            const char* what;
            std::function<void()> act;
            QString expected;
        };
        const std::vector<Step> steps{
            {"Stop", [&] { QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier); },
             "Spel gestopt. De knop heet nu Uit."},
            {"Nieuw spel", [&] { QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier); }, deal},
            {"Stop by Enter", [&] { button(window, "cmdExit").setFocus(); QTest::keyClick(focused(), Qt::Key_Return); },
             "Spel gestopt. De knop heet nu Uit."},
            {"coming back", [&] { window.Form_Activate(); }, deal},
        };
        for (const Step& step : steps) {
            step.act();
            QTRY_COMPARE_WITH_TIMEOUT(said.count(), 1, 1000);  // Alt+N clicks after a short animation
            QVERIFY2(said.takeFirst().at(0).toString() == step.expected, step.what);
        }
        // A won game stops itself: the win is the last word.
        for (const auto& [a, b] : pairsOfDeal(window)) {
            window.imgHidden_Click(a);
            window.imgHidden_Click(b);
        }
        QCOMPARE(news.text(), QString("Paar gevonden: %1. Gewonnen! Je raadde 8 keer.")
                                  .arg(game::faceNamesOf(window.variant().definition())[size_t(
                                      window.game().dealtFace(pairsOfDeal(window).back().first))]));
        QCOMPARE(said.count(), 16);
        // The notification in the tree is the last news only: an older one
        // still on its way would be read with the next one's words.
        int notifications = 0;
        for (QAccessibleInterface* part : accessibleTree(&window))
            notifications += part->role() == QAccessible::Notification;
        QCOMPARE(notifications, 1);
    }

    // A key held down or pressed fast turns no card twice and says no turn
    // twice: the repeats of a held key are ignored, and a third card turns
    // only as the first of a new turn.
    void heldAndFastKeys()
    {
        game::GameWindow& window = showGame("frmmunten");
        const game::MemoryGame& game = window.game();
        const auto pairs = pairsOfDeal(window);
        button(window, "cmdExit").setFocus();
        QTest::keyClick(focused(), Qt::Key_Tab);
        QSignalSpy said(&announcerOf(window), &platform::Announcer::announced);
        const auto hold = [&](Qt::Key key, int repeats) {
            QWidget* target = focused();
            QTest::sendKeyEvent(QTest::KeyAction::Press, target, key, QString(), Qt::NoModifier);
            for (int i = 0; i < repeats; ++i) {
                QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
                QApplication::sendEvent(focused(), &repeat);
            }
            QTest::sendKeyEvent(QTest::KeyAction::Release, focused(), key, QString(), Qt::NoModifier);
        };
        struct Case {
            const char* what;
            int slot;          // the card the key is held on
            Qt::Key key;
            int guesses;       // the counter afterwards
            int said;          // announcements it brought
            Condition after;   // of that card
        };
        const int first = pairs[0].first;
        const int miss = pairs[1].first;
        const std::vector<Case> cases{
            {"Space held on a first card", first, Qt::Key_Space, 0, 1, Condition::Turned},
            {"Space held on the open card", first, Qt::Key_Space, 0, 0, Condition::Turned},
            {"Enter held on a second card, a miss", miss, Qt::Key_Return, 1, 1, Condition::Down},
            {"Space held on a card after the miss", pairs[0].second, Qt::Key_Space, 1, 1, Condition::Turned},
            {"Space held on its partner", first, Qt::Key_Space, 2, 1, Condition::Found},
            {"Space held on a found card", first, Qt::Key_Space, 2, 0, Condition::Found},
        };
        for (const Case& c : cases) {
            arrowTo(window, c.slot);
            said.clear();
            hold(c.key, 10);
            QVERIFY2(game.Guesses() == c.guesses, c.what);
            QVERIFY2(said.count() == c.said, c.what);
            QVERIFY2(game.conditionOf(c.slot) == c.after, c.what);
            int open = 0;
            for (int slot = 0; slot < game.SlotCount(); ++slot)
                open += game.conditionOf(slot) == Condition::Turned;
            QVERIFY2(open <= 1, c.what);
            checkNoLeak(window);
        }
        // Keys typed faster than anything is drawn: each turn still says
        // what it did, once.
        said.clear();
        const auto [a, b] = pairs[2];
        arrowTo(window, a);
        QTest::keyClick(focused(), Qt::Key_Space);
        QTest::keyClick(focused(), Qt::Key_Space);
        arrowTo(window, b);
        QTest::keyClick(focused(), Qt::Key_Space);
        QTest::keyClick(focused(), Qt::Key_Space);
        QCOMPARE(game.Guesses(), std::int16_t(3));
        QCOMPARE(said.count(), 2);
        QVERIFY(said.at(1).at(0).toString().startsWith("Paar gevonden: "));
    }

    // Without a screen reader nothing is sent and nothing waits: the news is
    // there at once, and nothing is left for the event loop.
    void announcingWithoutListener()
    {
        QVERIFY(!QAccessible::isActive());
        game::GameWindow& window = showGame("frmmunten");
        QCoreApplication::processEvents();
        int posted = 0;
        struct Counter : QObject {
            int& n;
            explicit Counter(int& count) : n(count) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                n += e->type() == QEvent::MetaCall;
                return false;
            }
        } counter(posted);
        qApp->installEventFilter(&counter);
        window.imgHidden_Click(0);
        QCOMPARE(announcerOf(window).text().isEmpty(), false);
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&counter);
        QCOMPARE(posted, 0);
    }

    // The press action a screen reader offers turns the card as a click does.
    void pressActionTurnsTheCard()
    {
        game::GameWindow& window = showGame("frmmunten");
        accessibleOf(&slotImage(window, 5))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(window.game().conditionOf(5), Condition::Turned);
        QCOMPARE(slotImage(window, 5).picture(), facePicture(window, window.game().dealtFace(5)));
    }

    // The mouse, Space, Enter and a screen reader's press are one click of
    // the card: on a card face down it turns, on the open card, a found card
    // or in a stopped game nothing happens, whichever way it comes.
    void everyInputPathClicksAlike_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<int>("card");
        const char* paths[] = {"mouse", "Space", "Enter", "press"};
        const char* cards[] = {"face-down card", "open card", "found card", "stopped game"};
        for (int path = 0; path < 4; ++path)
            for (int card = 0; card < 4; ++card)
                QTest::addRow("%s on a %s", paths[path], cards[card]) << path << card;
    }
    void everyInputPathClicksAlike()
    {
        enum Path { Mouse, Space, Enter, Press };
        enum Card { FaceDown, Open, Found, Stopped };
        QFETCH(int, path);
        QFETCH(int, card);
        game::GameWindow& window = showGame("frmmunten");
        const game::MemoryGame& game = window.game();
        const auto pairs = pairsOfDeal(window);
        int target = pairs[1].first;
        if (card == Open) {
            window.imgHidden_Click(target);
        } else if (card == Found) {
            window.imgHidden_Click(pairs[0].first);
            window.imgHidden_Click(pairs[0].second);
            target = pairs[0].second;
        } else if (card == Stopped) {
            clickButton(window, "cmdExit");
            QVERIFY(!game.InProgress());
        }
        // Every path starts with the focus on the card, so that how to play
        // has been said before.
        button(window, "cmdExit").setFocus();
        QTest::keyClick(focused(), Qt::Key_Tab);
        arrowTo(window, target);

        std::vector<platform::Picture> pictures;
        std::vector<Condition> conditions;
        for (int slot = 0; slot < game.SlotCount(); ++slot) {
            pictures.push_back(slotImage(window, slot).picture());
            conditions.push_back(game.conditionOf(slot));
        }
        const QString counter = counterText(window);
        const std::int16_t pickStep = game.PickStep();
        QSignalSpy said(&announcerOf(window), &platform::Announcer::announced);
        QSignalSpy clicked(&slotImage(window, target), &QAbstractButton::clicked);

        switch (path) {
        case Mouse:
            clickSlot(window, target);
            break;
        case Space:
            QTest::keyClick(focused(), Qt::Key_Space);
            break;
        case Enter:
            QTest::keyClick(focused(), Qt::Key_Return);
            break;
        case Press:
            accessibleOf(&slotImage(window, target))
                ->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            break;
        }

        QCOMPARE(clicked.count(), 1);
        QCOMPARE(counterText(window), counter);
        const QString face = game::faceNamesOf(window.variant().definition())[size_t(game.dealtFace(target))];
        if (card == FaceDown) {
            QCOMPARE(game.conditionOf(target), Condition::Turned);
            QCOMPARE(game.PickStep(), std::int16_t(2));
            pictures[size_t(target)] = facePicture(window, game.dealtFace(target));
            conditions[size_t(target)] = Condition::Turned;
            QCOMPARE(said.count(), 1);
            QCOMPARE(said.at(0).at(0).toString(), face);
            QVERIFY(accessibleName(&slotImage(window, target)).endsWith(", open: " + face));
        } else {
            QCOMPARE(game.PickStep(), pickStep);
            QCOMPARE(said.count(), 0);
        }
        for (int slot = 0; slot < game.SlotCount(); ++slot) {
            QVERIFY2(slotImage(window, slot).picture() == pictures[size_t(slot)], qPrintable(QString::number(slot)));
            QVERIFY2(game.conditionOf(slot) == conditions[size_t(slot)], qPrintable(QString::number(slot)));
        }
        QCOMPARE(focused(), &slotImage(window, target));
    }

    // The designed order stays; the board is one stop after it and keeps the
    // card last visited.
    void boardIsOneTabStop()
    {
        game::GameWindow& window = showGame("frmMemory");
        auto& exit = button(window, "cmdExit");
        auto& newGame = button(window, "cmdNew");
        exit.setFocus();
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focusedSlot(window), 0);
        QTest::keyClick(focused(), Qt::Key_Right);
        QCOMPARE(focusedSlot(window), 1);
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), &exit);  // "Nieuw spel" is off during a game
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focusedSlot(window), 1);
        QTest::keyClick(focused(), Qt::Key_Backtab);
        QCOMPARE(focused(), &exit);
        // A stopped game: "Nieuw spel", "Uit", then the board.
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(exit.text(), QString("&Uit"));
        QVERIFY(newGame.isEnabled());
        newGame.setFocus();
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), &exit);
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focusedSlot(window), 1);
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), &newGame);
        // Enter on "Nieuw spel" deals.
        QTest::keyClick(focused(), Qt::Key_Enter);
        QVERIFY(window.game().InProgress());
        QVERIFY(!newGame.isEnabled());
    }

    // Mouse play is as designed: a click turns the card and takes no focus.
    void clickTakesNoFocus()
    {
        game::GameWindow& window = showGame("frmbiljet");
        button(window, "cmdExit").setFocus();
        clickSlot(window, 4);
        QCOMPARE(window.game().conditionOf(4), Condition::Turned);
        QCOMPARE(focused(), &button(window, "cmdExit"));
    }

    // The frame on the focused card is black, yellow, black, and stands out
    // against the card back and against every face.
    void focusFrameOnEveryFace_data() { addVariantColumn(); }
    void focusFrameOnEveryFace()
    {
        QFETCH(QString, name);
        game::GameWindow& window = showGame(name);
        platform::Image& card = slotImage(window, 0);
        std::vector<platform::Picture> pictures{backPicture(window)};
        for (int face = 0; face < window.game().PairCount(); ++face)
            pictures.push_back(facePicture(window, face));
        for (const platform::Picture& picture : pictures) {
            card.setPicture(picture);
            button(window, "cmdExit").setFocus();
            const QImage plain = card.grab().toImage();
            card.setFocus();
            const QImage framed = card.grab().toImage();
            QCOMPARE(framed.pixelColor(0, 0), QColor(0, 0, 0));
            QCOMPARE(framed.pixelColor(3, framed.height() / 2), QColor(255, 230, 0));
            QCOMPARE(framed.pixelColor(framed.width() - 7, framed.height() / 2), QColor(0, 0, 0));
            // Away from the frame the card is unchanged.
            QCOMPARE(framed.pixelColor(framed.width() / 2, framed.height() / 2),
                     plain.pixelColor(plain.width() / 2, plain.height() / 2));
            const QRect all = plain.rect();
            const QRegion ring = QRegion(all).subtracted(QRegion(all.adjusted(8, 8, -8, -8)));
            const QColor under = meanColour(plain, ring);
            const double contrast =
                std::max(contrastRatio(under, QColor(0, 0, 0)), contrastRatio(under, QColor(255, 230, 0)));
            QVERIFY2(contrast >= 3.0, qPrintable(QString("contrast %1 on %2").arg(contrast).arg(under.name())));
        }
    }

    // The shell windows by name; Enter presses; a window opens with the
    // focus on its first control.
    void shellWindows()
    {
        platform::Forms::instance().start("MDIForm2");
        auto* frame = platform::Forms::instance().find("MDIForm2");
        QVERIFY(QTest::qWaitForWindowActive(frame));
        QCOMPARE(accessibleOf(frame)->role(), QAccessible::Window);
        auto* welcome = platform::Forms::instance().find("frmmecenaat1");
        QCOMPARE(accessibleOf(welcome->outer())->role(), QAccessible::Window);
        // The document area is no nameless layer between the two windows.
        QCOMPARE(accessibleOf(welcome->outer())->parent()->object(), frame);
        for (QAccessibleInterface* part : accessibleTree(frame))
            QVERIFY2(part->role() != QAccessible::LayeredPane, qPrintable(part->text(QAccessible::Name)));
        QCOMPARE(accessibleName(welcome->outer()), QString("Welkom"));
        auto& start = welcome->control<platform::Button>("cmdkombinnen");
        QTRY_COMPARE(focused(), &start);
        QTest::keyClick(focused(), Qt::Key_Return);
        auto* chooser = platform::Forms::instance().find("frmSplash");
        QVERIFY(chooser && chooser->isVisible());
        QVERIFY(!welcome->outer()->isVisible());
        QCOMPARE(accessibleName(chooser->outer()), QString("Kies een spel"));
        QTRY_COMPARE(focused(), &chooser->control<platform::Button>("cmdplus"));
        // The designed order of the picture buttons.
        QStringList heard;
        for (int i = 0; i < 4; ++i) {
            heard << accessibleName(focused());
            QTest::keyClick(focused(), Qt::Key_Tab);
        }
        QCOMPARE(heard, (QStringList{"munt", "biljet", "Stop, programma afsluiten", "alles"}));
        // The decoration says nothing and is left out.
        for (QAccessibleInterface* part : accessibleTree(chooser->outer()))
            QVERIFY(part->role() != QAccessible::Graphic);

        platform::Forms::instance().unloadAll();
    }

    // The info screen's status line reads as its panels, the slogan whole
    // while it scrolls, and the progress bar on it by its name.
    void infoStatusLine()
    {
        testsupport::startProgram();
        platform::Forms::instance().Show("frminfo");
        auto* info = platform::Forms::instance().find("frminfo");
        QCOMPARE(accessibleName(info->outer()), QString("Info"));
        auto& bar = info->control<platform::StatusBar>("StatusBar1");
        QTRY_VERIFY(!bar.panel(1).tag.isEmpty());  // scrolling
        QAccessibleInterface* line = accessibleOf(&bar);
        QCOMPARE(line->role(), QAccessible::StatusBar);
        QStringList heard;
        for (int i = 0; i < line->childCount(); ++i)
            heard << line->child(i)->text(QAccessible::Name);
        // The empty panel under the progress bar says nothing and is left out.
        const QStringList expected{"Lindeboom,educatieve software voor de basisschool", bar.panelDisplay(3),
                                   bar.panelDisplay(4), "Gratis software", "Voortgang"};
        QCOMPARE(heard, expected);
        QCOMPARE(line->child(4)->role(), QAccessible::ProgressBar);
        QCOMPARE(line->child(4)->valueInterface()->currentValue().toInt(),
                 info->control<platform::ProgressBar>("ProgressBar1").value());
        const auto tree = accessibleTree(info->outer());
        QVERIFY(std::find(tree.begin(), tree.end(), line) != tree.end());
        testsupport::resetProgram();
    }

    // The info screen tells a listener on opening that the program will
    // close, and says goodbye while there is still time to read it.
    void infoScreenSays()
    {
        testsupport::startProgram();
        platform::Forms::instance().Show("frminfo");
        auto& info = *platform::Forms::instance().find<shell::frminfo>("frminfo");
        auto* news = info.findChild<platform::Announcer*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(news);
        QCOMPARE(news->text(), QString("Het programma stopt over 11 seconden."));
        QSignalSpy said(news, &platform::Announcer::announced);
        const int ends = testsupport::endCount();
        while (info.tickCount() < shell::frminfo::kGoodbyeTick - 1)
            info.Timer1_Timer();
        QCOMPARE(said.count(), 0);
        info.Timer1_Timer();
        QCOMPARE(said.count(), 1);
        QCOMPARE(news->text(), QString("Tot ziens! Het programma stopt nu."));
        // A second and more before the end.
        QVERIFY((shell::frminfo::kTicks + 1 - info.tickCount()) * 75 >= 1000);
        QCOMPARE(testsupport::endCount(), ends);
        testsupport::resetProgram();
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
