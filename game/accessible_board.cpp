/*
 * Makes a game board usable from the keyboard and a screen reader. It filters events on each card
 * button, numbers the cards in reading order from their geometry, and names each card and the
 * counter from the MemoryGame's state. It announces what each turn, deal or stop brought. The
 * owning window must call refresh after a deal or a stop and showTurn after each turn. refresh
 * fills numbers_, which nameCard reads; tabStop_ tracks the one card that takes Tab.
 */
#include "game/accessible_board.h"

#include "game/model/board_navigation.h"
#include "platform/controls/keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

#include <optional>

namespace game {
namespace {

// Gives one area per slot, in the cards' order. readingOrderOf and neighbourCard take these and
// give back slot indices.
std::vector<CardArea> areasOf(const std::vector<QAbstractButton*>& cards)
{
    std::vector<CardArea> areas;
    for (const QWidget* card : cards)
        areas.push_back({card->x(), card->y(), card->width(), card->height()});
    return areas;
}

// Only the four arrow keys map to a direction. Any other key gives nullopt, so eventFilter passes
// it on.
std::optional<Direction> arrowDirection(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return Direction::Left;
    case Qt::Key_Right:
        return Direction::Right;
    case Qt::Key_Up:
        return Direction::Up;
    case Qt::Key_Down:
        return Direction::Down;
    default:
        return std::nullopt;
    }
}

// Unchanged names are left alone, so a refresh of every card only touches the names that differ.
void setNameIfChanged(QWidget* widget, const QString& name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

}  // namespace

// announcer_ and group_ read controls_, which is declared, and so initialised, before them in the
// header. Reordering the fields would have them read a moved-from BoardControls.
AccessibleBoard::AccessibleBoard(BoardControls controls, const MemoryGame& game,
                                 std::vector<QString> faceNames)
    : QObject(controls.window),
      controls_(std::move(controls)),
      game_(game),
      faceNames_(std::move(faceNames)),
      announcer_(controls_.window),
      group_(new platform::CardGroup(controls_.window, QStringLiteral("Speelbord"), kHowToPlay))
{
    for (QAbstractButton* card : controls_.cards) {
        card->installEventFilter(this);
        platform::markAccessibleCard(card);
    }
    // The counter reads out as one phrase with its words.
    platform::leaveOutOfAccessibleTree(controls_.before);
    platform::leaveOutOfAccessibleTree(controls_.after);
    // The card read first is the Tab stop until the focus lands on another card.
    makeTabStop(readingOrderOf(areasOf(controls_.cards)).front());
    refresh();
}

void AccessibleBoard::refresh()
{
    // Numbered where the cards lie now, after any scaling of the window.
    const std::vector<int> order = readingOrderOf(areasOf(controls_.cards));
    // numbers_ maps each slot to its 1-based reading position. With order {2,0,1}, slot 2 gets 1,
    // slot 0 gets 2 and slot 1 gets 3.
    numbers_.assign(order.size(), 0);
    std::vector<QWidget*> inOrder;
    for (size_t position = 0; position < order.size(); ++position) {
        numbers_[size_t(order[position])] = int(position) + 1;
        inOrder.push_back(controls_.cards[size_t(order[position])]);
    }
    // The group receives the cards in reading order, not in slot order.
    group_->setCards(std::move(inOrder));
    // numbers_ is complete by now, which each cardName call relies on.
    for (int slot = 0; slot < int(controls_.cards.size()); ++slot)
        nameCard(slot);
    nameCounter();
}

void AccessibleBoard::nameCard(int slot)
{
    // A slot outside the board is skipped, so callers may pass a turn's slots unchecked.
    if (slot >= 0 && slot < int(controls_.cards.size()))
        setNameIfChanged(controls_.cards[size_t(slot)], cardName(slot, numbers_[size_t(slot)]));
}

const QString AccessibleBoard::kHowToPlay =
    QStringLiteral("Kies een kaart met de pijltjes. Draai hem om met de spatiebalk.");

// With the labels "Je raadt", "3" and "keer", this gives "Je raadt 3 keer".
QString AccessibleBoard::counterPhrase() const
{
    return controls_.before->text() + QLatin1Char(' ') + controls_.counter->text() + QLatin1Char(' ') +
           controls_.after->text();
}

void AccessibleBoard::nameCounter() { setNameIfChanged(controls_.counter, counterPhrase()); }

// Short: a child hears it on every turn. The face of a miss's second card is
// never said: the screen shows it for a flash only.
void AccessibleBoard::showTurn(const TurnOutcome& outcome)
{
    // Only the cards of this turn change.
    nameCard(outcome.firstSlot);
    nameCard(outcome.slot);
    nameCounter();
    // A face number outside the list gives an empty name. Through the cast, a negative face
    // becomes a huge size_t and falls outside too.
    const QString face = size_t(outcome.face) < faceNames_.size() ? faceNames_[size_t(outcome.face)] : QString();
    QString news;
    switch (outcome.kind) {
    // An ignored turn has still renamed its slots and the counter above, but it announces nothing.
    case TurnOutcome::Kind::Ignored:
        return;
    case TurnOutcome::Kind::FirstCard:
        news = face;
        break;
    case TurnOutcome::Kind::NoPair:
        news = QStringLiteral("geen paar. ") + counterPhrase() + QLatin1Char('.');
        break;
    // A win reports the guesses carried by the outcome. Any other pair ends with the counter
    // phrase, as a miss does.
    case TurnOutcome::Kind::PairFound:
        news = QStringLiteral("Paar gevonden: %1. ").arg(face) +
               (outcome.GameWon ? QStringLiteral("Gewonnen! Je raadde %1 keer.").arg(outcome.guesses)
                                : counterPhrase() + QLatin1Char('.'));
        break;
    }
    announcer_.announce(news);
}

void AccessibleBoard::announceDeal()
{
    announcer_.announce(QStringLiteral("Nieuw spel met %1 kaarten.").arg(controls_.cards.size()));
}

void AccessibleBoard::announceStop()
{
    // A won game stops itself; the win has been said.
    if (game_.PairsLeft() == 0)
        return;
    announcer_.announce(QStringLiteral("Spel gestopt. De knop heet nu Uit."));
}

QString AccessibleBoard::cardName(int slot, int number) const
{
    const QString card = QStringLiteral("Kaart %1").arg(number);
    if (!game_.InProgress() && game_.PickStep() == 0)
        return card;  // nothing dealt yet: the slot is empty
    const std::int16_t dealt = game_.dealtFace(slot);
    // This uses the same guard as showTurn, so an unknown face gives an empty name.
    const QString face = size_t(dealt) < faceNames_.size() ? faceNames_[size_t(dealt)] : QString();
    // A card face down falls through to the closed suffix and never names its face.
    switch (game_.conditionOf(slot)) {
    case MemoryGame::CardCondition::Turned:
        return card + QStringLiteral(", open: ") + face;
    case MemoryGame::CardCondition::Found:
        return card + QStringLiteral(", gevonden: ") + face;
    case MemoryGame::CardCondition::Down:
        break;
    }
    return card + QStringLiteral(", dicht");
}

// Gives -1 for any object that is not a card, and eventFilter then passes that object's events on
// untouched.
int AccessibleBoard::slotOf(const QObject* object) const
{
    for (size_t slot = 0; slot < controls_.cards.size(); ++slot)
        if (controls_.cards[slot] == object)
            return int(slot);
    return -1;
}

int AccessibleBoard::focusedSlot() const
{
    for (size_t slot = 0; slot < controls_.cards.size(); ++slot)
        if (controls_.cards[slot]->hasFocus())
            return int(slot);
    return -1;
}

// Only one card takes Tab at a time: the board is a single stop, right after
// the window's own controls, and it remembers the card last visited. A
// mouse click never moves the focus.
void AccessibleBoard::makeTabStop(int slot)
{
    // Every call resets the focus policy of all cards, so the previous stop loses TabFocus.
    // Without a lastControl, the tab order is left as it is.
    tabStop_ = slot;
    for (size_t other = 0; other < controls_.cards.size(); ++other)
        controls_.cards[other]->setFocusPolicy(int(other) == slot ? Qt::TabFocus : Qt::NoFocus);
    if (controls_.lastControl)
        QWidget::setTabOrder(controls_.lastControl, controls_.cards[size_t(slot)]);
}

void AccessibleBoard::moveFocus(int slot)
{
    // A negative slot leaves the focus where it is. eventFilter has still consumed the arrow key.
    if (slot < 0)
        return;
    // The stop is moved before setFocus, so the FocusIn that follows finds slot == tabStop_ and
    // skips makeTabStop.
    makeTabStop(slot);
    controls_.cards[size_t(slot)]->setFocus(Qt::TabFocusReason);
}

bool AccessibleBoard::eventFilter(QObject* watched, QEvent* event)
{
    const int slot = slotOf(watched);
    if (slot < 0)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys that isPlainKey rejects, and plain Space and Enter, reach the card unhandled.
        if (!platform::isPlainKey(*key))
            break;
        if (const std::optional<Direction> direction = arrowDirection(key->key())) {
            // Geometry is read afresh on each arrow, so after a rescale the focus moves by where
            // the cards lie now.
            moveFocus(neighbourCard(areasOf(controls_.cards), slot, *direction));
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        // Focus that reaches a card by any other route makes that card the Tab stop, so Tab comes
        // back to the card last visited.
        if (slot != tabStop_)
            makeTabStop(slot);
        // The instructions are announced once per board, on the first focus that lands on any
        // card.
        if (!toldHowToPlay_) {
            toldHowToPlay_ = true;
            announcer_.announce(kHowToPlay);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace game
