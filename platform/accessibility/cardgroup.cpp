// The cards of a board as one accessible group.
#include "platform/accessibility/cardgroup.h"

#include "platform/accessibility/marks.h"

#include <QVariant>
#include <QWidget>

namespace platform {

// The window becomes the group's QObject parent, which window() casts back, so the group lives as
// long as that window.
CardGroup::CardGroup(QWidget* window, const QString& accessibleName, const QString& accessibleDescription)
    : QObject(window), accessibleName_(accessibleName), accessibleDescription_(accessibleDescription)
{
}

QWidget* CardGroup::window() const { return static_cast<QWidget*>(parent()); }

void CardGroup::setCards(std::vector<QWidget*> cards)
{
    // Each card is marked with this group before the list is stored, so the interface made for a
    // card can find its group.
    for (QWidget* card : cards)
        card->setProperty(kGroupProperty, QVariant::fromValue<QObject*>(this));
    cards_ = std::move(cards);
}

}  // namespace platform
