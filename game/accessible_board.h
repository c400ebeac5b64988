#pragma once
// The board of a game window for a child who plays without a mouse or
// without seeing it: the cards are one Tab stop after the window's own
// controls, the arrow keys move between them by where they lie, Space and
// Enter turn the focused card (the card clicks itself, as it does for the
// mouse and a screen reader's press), and a screen reader reads each card by what
// the screen shows of it, the counter as one phrase, and every change of the
// board as an announcement: the face of a first card, a pair, a miss or a
// win with the counter, a stop and a new deal, and how to play when the
// focus first comes onto the board. A card face down never names its face,
// and the second card of a miss is announced only as "geen paar": on screen
// it shows its face for a flash only.

#include "game/model/memory_game.h"
#include "game/model/turn_outcome.h"
#include "platform/accessibility/accessibility.h"
#include "platform/accessibility/announcer.h"
#include "platform/accessibility/cardgroup.h"

#include <QObject>
#include <QString>

#include <vector>

class QAbstractButton;
class QLabel;
class QWidget;

namespace game {

struct BoardControls {
    QWidget* window = nullptr;
    std::vector<QAbstractButton*> cards;  // by slot
    QLabel* counter = nullptr;    // the number of turns
    QLabel* before = nullptr;     // the words around it: "Je raadt" ... "keer"
    QLabel* after = nullptr;
    QWidget* lastControl = nullptr;  // the end of the window's own tab order
};

class AccessibleBoard : public QObject {
    Q_OBJECT
public:
    AccessibleBoard(BoardControls controls, const MemoryGame& game, std::vector<QString> faceNames);

    // After a deal or a stop: names every card and the counter anew.
    void refresh();
    // After a card was turned: names, then what the turn brought.
    void showTurn(const TurnOutcome& outcome);
    // After a new deal, and after a game was stopped before its end.
    void announceDeal();
    void announceStop();

    // How to play, said when the focus first comes onto the board.
    static const QString kHowToPlay;

    int focusedSlot() const;
    const platform::Announcer& announcements() const { return announcer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int slotOf(const QObject* object) const;
    void moveFocus(int slot);
    void makeTabStop(int slot);
    QString cardName(int slot, int number) const;
    QString counterPhrase() const;
    void nameCard(int slot);
    void nameCounter();

    BoardControls controls_;
    const MemoryGame& game_;
    std::vector<QString> faceNames_;
    platform::Announcer announcer_;
    platform::CardGroup* group_;  // owned by the window
    int tabStop_ = 0;
    bool toldHowToPlay_ = false;
    std::vector<int> numbers_;  // by slot: the card's number in reading order
};

}  // namespace game
