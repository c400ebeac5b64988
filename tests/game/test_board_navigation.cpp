// Arrow keys on the three boards, the mixed one with its empty cells and its
// slot numbers out of reading order; and the names of the faces.

#include "game/model/board_navigation.h"
#include "game/face_names.h"
#include "game/model/face_name.h"
#include "windows/game_windows.h"

#include <QtTest>

using game::CardArea;
using game::Direction;

// QTest data columns hold their values in QVariant, so Direction must be registered as a metatype
// before addColumn<Direction> and QFETCH can carry it.
Q_DECLARE_METATYPE(Direction)

namespace {

// The slots of a window's design, by slot number, in twips.
std::vector<CardArea> cardAreas(const platform::FormDef& window)
{
    std::vector<CardArea> cards;
    for (const platform::ControlDef& control : window.controls) {
        // Only the hidden-card image controls are slots, and each control's index is its slot
        // number; every other control of the window is skipped.
        if (qstrcmp(control.name, "imgHidden") != 0)
            continue;
        // Indexes may come in any order, so the vector grows to the largest index seen plus one;
        // an index that never appears leaves a default CardArea in its place.
        if (cards.size() <= size_t(control.index))
            cards.resize(size_t(control.index) + 1);
        cards[size_t(control.index)] = {int(control.rect.left), int(control.rect.top), int(control.rect.width),
                                        int(control.rect.height)};
    }
    return cards;
}

}  // namespace

class TestBoardNavigation : public QObject {
    Q_OBJECT

private slots:
    // Each row names the window whose design supplies the slots, the slot to start from, the arrow
    // pressed and the slot expected, with -1 meaning no card lies that way.
    void neighbour_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("from");
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<int>("expected");
        // The mixed board; bottom row: 23 22 (empty) (empty) 21 20.
        QTest::newRow("mixed: over the empty cells to the right") << "frmMemory" << 22 << Direction::Right << 21;
        QTest::newRow("mixed: over the empty cells to the left") << "frmMemory" << 21 << Direction::Left << 22;
        QTest::newRow("mixed: bottom row in its own order") << "frmMemory" << 23 << Direction::Right << 22;
        // Slot 14 is third in its row, above the first empty cell; the nearest card below is 22,
        // one column left. Slot 15, above the second empty cell, is one column from 21 and two
        // from 22.
        QTest::newRow("mixed: down from above an empty cell, nearer left") << "frmMemory" << 14 << Direction::Down << 22;
        QTest::newRow("mixed: down from above an empty cell, nearer right") << "frmMemory" << 15 << Direction::Down << 21;
        // The right two columns of the top four rows hold 16 to 19 and 24 to 27, so Right from 3
        // reaches 16 and Left from 17 returns to 7.
        QTest::newRow("mixed: into the right columns") << "frmMemory" << 3 << Direction::Right << 16;
        QTest::newRow("mixed: out of the right columns") << "frmMemory" << 17 << Direction::Left << 7;
        // Up from 23, bottom left, is 12, first in the row above; 20, the bottom row's right end,
        // sits below 27.
        QTest::newRow("mixed: up from the bottom left") << "frmMemory" << 23 << Direction::Up << 12;
        QTest::newRow("mixed: down to the bottom right") << "frmMemory" << 27 << Direction::Down << 20;
        QTest::newRow("mixed: up from the bottom right") << "frmMemory" << 20 << Direction::Up << 27;
        QTest::newRow("mixed: no card above the top row") << "frmMemory" << 24 << Direction::Up << -1;
        QTest::newRow("mixed: no card right of the right column") << "frmMemory" << 26 << Direction::Right << -1;
        QTest::newRow("mixed: no card below the bottom row") << "frmMemory" << 22 << Direction::Down << -1;
        QTest::newRow("mixed: no card left of the left column") << "frmMemory" << 23 << Direction::Left << -1;
        // The banknotes board; its last row holds only 12 and 13.
        QTest::newRow("notes: right of the short row goes up to the nearest") << "frmbiljet" << 13 << Direction::Right << 10;
        QTest::newRow("notes: down past the short row's end") << "frmbiljet" << 11 << Direction::Down << 13;
        QTest::newRow("notes: down into the short row") << "frmbiljet" << 9 << Direction::Down << 13;
        QTest::newRow("notes: up from the short row") << "frmbiljet" << 12 << Direction::Up << 8;
        // The coins board, a full grid.
        QTest::newRow("coins: right") << "frmmunten" << 5 << Direction::Right << 6;
        QTest::newRow("coins: down") << "frmmunten" << 5 << Direction::Down << 9;
        QTest::newRow("coins: left") << "frmmunten" << 5 << Direction::Left << 4;
        QTest::newRow("coins: up") << "frmmunten" << 5 << Direction::Up << 1;
        QTest::newRow("coins: bottom right corner") << "frmmunten" << 15 << Direction::Right << -1;
        // Not a card at all.
        QTest::newRow("no card to start from") << "frmmunten" << -1 << Direction::Right << -1;
        QTest::newRow("slot beyond the board") << "frmmunten" << 16 << Direction::Left << -1;
    }
    void neighbour()
    {
        QFETCH(QString, window);
        QFETCH(int, from);
        QFETCH(Direction, direction);
        QFETCH(int, expected);
        // Any name other than the two tested here falls through to the coins board's design.
        const platform::FormDef& definition = window == "frmMemory"   ? frmMemoryDefinition()
                                              : window == "frmbiljet" ? frmbiljetDefinition()
                                                                      : frmmuntenDefinition();
        // Slot areas are rebuilt from the design for each row, so the expected answers follow the
        // window's layout as designed.
        QCOMPARE(game::neighbourCard(cardAreas(definition), from, direction), expected);
    }

    // Every card can be reached from every other with the arrow keys.
    void everyCardReachable()
    {
        for (const platform::FormDef* definition :
             {&frmMemoryDefinition(), &frmmuntenDefinition(), &frmbiljetDefinition()}) {
            const std::vector<CardArea> cards = cardAreas(*definition);
            // A depth-first walk from slot 0 over the four arrow neighbours; seen keeps a slot
            // from being queued twice, so the walk ends once each reachable slot has been visited.
            std::vector<bool> seen(cards.size(), false);
            std::vector<int> todo{0};
            seen[0] = true;
            while (!todo.empty()) {
                const int card = todo.back();
                todo.pop_back();
                for (Direction d : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
                    const int next = game::neighbourCard(cards, card, d);
                    // -1 means no card that way and must be checked first, since it cannot index
                    // seen.
                    if (next >= 0 && !seen[size_t(next)]) {
                        seen[size_t(next)] = true;
                        todo.push_back(next);
                    }
                }
            }
            // Every slot must end up seen; on failure the message is the window's name.
            QVERIFY2(std::all_of(seen.begin(), seen.end(), [](bool s) { return s; }), definition->name);
        }
    }

    void readingOrderOfTheMixedBoard()
    {
        // Slot numbers as they appear row by row, six to a row, left to right; the bottom row
        // reads 23 22 21 20 with its two empty cells left out, 28 slots in all.
        const std::vector<int> expected{0,  1,  2,  3,  16, 24, 4,  5,  6,  7,  17, 25, 8,  9,
                                        10, 11, 18, 26, 12, 13, 14, 15, 19, 27, 23, 22, 21, 20};
        QCOMPARE(game::readingOrderOf(cardAreas(frmMemoryDefinition())), expected);
    }

    void faceName_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("expected");
        // A name gives its value and unit and a Large suffix is dropped, while a Button picture,
        // the card back, a name without a number and an empty name all give an empty string.
        QTest::newRow("coin in cents") << "Coin50Cent" << "50 cent";
        QTest::newRow("coin in euros") << "Coin2Euro" << "2 euro";
        QTest::newRow("banknote") << "Note100Euro" << "100 euro";
        QTest::newRow("banknote in large print") << "Note50EuroLarge" << "50 euro";
        QTest::newRow("chooser button picture") << "Coin10CentButton" << "";
        QTest::newRow("card back") << "CardBack" << "";
        QTest::newRow("no value") << "CoinEuro" << "";
        QTest::newRow("nothing") << "" << "";
    }
    void faceName()
    {
        QFETCH(QString, picture);
        QFETCH(QString, expected);
        // The picture name goes in and comes back as std::string, converted both ways for
        // QCOMPARE.
        QCOMPARE(QString::fromStdString(game::faceName(picture.toStdString())), expected);
    }

    // Face numbers follow the holders' indexes, gaps included, and every
    // face a game deals has a name of its own.
    void faceNamesOfTheWindows()
    {
        // The banknote window has nine face holders; index 7 has no name, a gap between 5 euro at
        // 0 and 50 cent at 8.
        const std::vector<QString> notes = game::faceNamesOf(frmbiljetDefinition());
        QCOMPARE(int(notes.size()), 9);
        QCOMPARE(notes[0], QString("5 euro"));
        QCOMPARE(notes[7], QString());
        QCOMPARE(notes[8], QString("50 cent"));
        // 14, 8 and 7 are the pair counts of the mixed, coins and banknote boards. Only the first
        // pairs names are checked, so for banknotes the gap at index 7 lies outside the seven.
        for (const auto& [definition, pairs] : {std::pair{&frmMemoryDefinition(), 14},
                                                std::pair{&frmmuntenDefinition(), 8},
                                                std::pair{&frmbiljetDefinition(), 7}}) {
            const std::vector<QString> names = game::faceNamesOf(*definition);
            // The set collapses duplicates, so its size equals pairs only when all the dealt faces
            // differ.
            const QSet<QString> distinct(names.begin(), names.begin() + pairs);
            QCOMPARE(distinct.size(), pairs);
            QVERIFY(!distinct.contains(QString()));
        }
    }
};

// Nothing here opens a window, so main runs without a QApplication.
QTEST_APPLESS_MAIN(TestBoardNavigation)
#include "test_board_navigation.moc"
