#include "game/accessible_board.h"

#include "game/model/board_navigation.h"
#include "platform/controls/keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include <optional>

namespace game {
namespace {

// A frame that shows on the blue back and on every face: yellow inside a
// black edge, thick enough to see from afar.
const QColor kFrameEdge(0, 0, 0);
const QColor kFrameFill(255, 230, 0);
constexpr int kEdgeWidth = 2;
constexpr int kFillWidth = 4;

std::vector<CardArea> AreasOf(const std::vector<QAbstractButton*>& cards)
{
    std::vector<CardArea> areas;
    for (const QWidget* card : cards)
        areas.push_back({card->x(), card->y(), card->width(), card->height()});
    return areas;
}

std::optional<Direction> ArrowDirection(int key)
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

void SetName(QWidget* widget, const QString& name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

}  // namespace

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
    MakeTabStop(ReadingOrderOf(AreasOf(controls_.cards)).front());
    Refresh();
}

void AccessibleBoard::Refresh()
{
    // Numbered where the cards lie now, after any scaling of the window.
    const std::vector<int> order = ReadingOrderOf(AreasOf(controls_.cards));
    numbers_.assign(order.size(), 0);
    std::vector<QWidget*> inOrder;
    for (size_t position = 0; position < order.size(); ++position) {
        numbers_[size_t(order[position])] = int(position) + 1;
        inOrder.push_back(controls_.cards[size_t(order[position])]);
    }
    group_->setCards(std::move(inOrder));
    for (int slot = 0; slot < int(controls_.cards.size()); ++slot)
        NameCard(slot);
    NameCounter();
}

void AccessibleBoard::NameCard(int slot)
{
    if (slot >= 0 && slot < int(controls_.cards.size()))
        SetName(controls_.cards[size_t(slot)], CardName(slot, numbers_[size_t(slot)]));
}

const QString AccessibleBoard::kHowToPlay =
    QStringLiteral("Kies een kaart met de pijltjes. Draai hem om met de spatiebalk.");

QString AccessibleBoard::Counter() const
{
    return controls_.before->text() + QLatin1Char(' ') + controls_.counter->text() + QLatin1Char(' ') +
           controls_.after->text();
}

void AccessibleBoard::NameCounter() { SetName(controls_.counter, Counter()); }

// Short: a child hears it on every turn. The face of a miss's second card is
// never said: the screen shows it for a flash only.
void AccessibleBoard::Show(const TurnOutcome& outcome)
{
    // Only the cards of this turn change.
    NameCard(outcome.firstSlot);
    NameCard(outcome.slot);
    NameCounter();
    const QString face = size_t(outcome.face) < faceNames_.size() ? faceNames_[size_t(outcome.face)] : QString();
    QString news;
    switch (outcome.kind) {
    case TurnOutcome::Kind::Ignored:
        return;
    case TurnOutcome::Kind::FirstCard:
        news = face;
        break;
    case TurnOutcome::Kind::NoPair:
        news = QStringLiteral("geen paar. ") + Counter() + QLatin1Char('.');
        break;
    case TurnOutcome::Kind::PairFound:
        news = QStringLiteral("Paar gevonden: %1. ").arg(face) +
               (outcome.GameWon ? QStringLiteral("Gewonnen! Je raadde %1 keer.").arg(outcome.guesses)
                                : Counter() + QLatin1Char('.'));
        break;
    }
    announcer_.announce(news);
}

void AccessibleBoard::AnnounceDeal()
{
    announcer_.announce(QStringLiteral("Nieuw spel met %1 kaarten.").arg(controls_.cards.size()));
}

void AccessibleBoard::AnnounceStop()
{
    // A won game stops itself; the win has been said.
    if (game_.PairsLeft() == 0)
        return;
    announcer_.announce(QStringLiteral("Spel gestopt. De knop heet nu Uit."));
}

QString AccessibleBoard::CardName(int slot, int number) const
{
    const QString card = QStringLiteral("Kaart %1").arg(number);
    if (!game_.InProgress() && game_.PickStep() == 0)
        return card;  // nothing dealt yet: the slot is empty
    const std::int16_t dealt = game_.DealtFace(slot);
    const QString face = size_t(dealt) < faceNames_.size() ? faceNames_[size_t(dealt)] : QString();
    switch (game_.ConditionOf(slot)) {
    case MemoryGame::CardCondition::Turned:
        return card + QStringLiteral(", open: ") + face;
    case MemoryGame::CardCondition::Found:
        return card + QStringLiteral(", gevonden: ") + face;
    case MemoryGame::CardCondition::Down:
        break;
    }
    return card + QStringLiteral(", dicht");
}

int AccessibleBoard::SlotOf(const QObject* object) const
{
    for (size_t slot = 0; slot < controls_.cards.size(); ++slot)
        if (controls_.cards[slot] == object)
            return int(slot);
    return -1;
}

int AccessibleBoard::FocusedSlot() const
{
    for (size_t slot = 0; slot < controls_.cards.size(); ++slot)
        if (controls_.cards[slot]->hasFocus())
            return int(slot);
    return -1;
}

// Only one card takes Tab at a time: the board is a single stop, right after
// the window's own controls, and it remembers the card last visited. A
// mouse click never moves the focus.
void AccessibleBoard::MakeTabStop(int slot)
{
    tabStop_ = slot;
    for (size_t other = 0; other < controls_.cards.size(); ++other)
        controls_.cards[other]->setFocusPolicy(int(other) == slot ? Qt::TabFocus : Qt::NoFocus);
    if (controls_.lastControl)
        QWidget::setTabOrder(controls_.lastControl, controls_.cards[size_t(slot)]);
}

void AccessibleBoard::MoveFocus(int slot)
{
    if (slot < 0)
        return;
    MakeTabStop(slot);
    controls_.cards[size_t(slot)]->setFocus(Qt::TabFocusReason);
}

bool AccessibleBoard::eventFilter(QObject* watched, QEvent* event)
{
    const int slot = SlotOf(watched);
    if (slot < 0)
        return QObject::eventFilter(watched, event);
    auto* card = controls_.cards[size_t(slot)];
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!platform::isPlainKey(*key))
            break;
        if (const std::optional<Direction> direction = ArrowDirection(key->key())) {
            MoveFocus(NeighbourCard(AreasOf(controls_.cards), slot, *direction));
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        if (slot != tabStop_)
            MakeTabStop(slot);
        if (!toldHowToPlay_) {
            toldHowToPlay_ = true;
            announcer_.announce(kHowToPlay);
        }
        card->update();
        break;
    case QEvent::FocusOut:
        card->update();
        break;
    case QEvent::Paint:
        if (card->hasFocus()) {
            // The card paints itself first; the frame goes on top.
            static_cast<QObject*>(card)->event(event);
            PaintFocusFrame(card);
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Black, yellow, black rings along the card's edge.
void AccessibleBoard::PaintFocusFrame(QWidget* card)
{
    QPainter painter(card);
    QRect outer = card->rect();
    for (const auto& [colour, width] : {std::pair{kFrameEdge, kEdgeWidth}, std::pair{kFrameFill, kFillWidth},
                                        std::pair{kFrameEdge, kEdgeWidth}}) {
        const QRect inner = outer.adjusted(width, width, -width, -width);
        painter.setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
        painter.fillRect(outer, colour);
        outer = inner;
    }
}

}  // namespace game
