#pragma once
// What a screen reader needs from the windows, on top of what Qt gives every
// widget: windows and cards with a role and a name, decoration left out of
// the accessible tree, and the cards of a board as one group.

#include <QObject>
#include <QString>

#include <vector>

class QAbstractButton;
class QWidget;

namespace platform {

// Call once, right after the QApplication is made and before any window.
void EnableAccessibility();

// A window of the program: its accessible role is a window, named by its
// caption or, for a window without one, by `name`; decoration without a
// name and hidden controls stay out of its accessible tree.
void MarkAccessibleWindow(QWidget* window, const QString& name = {});

// A card of a board: a push button whose accessible name is the widget's
// accessibleName; its press action clicks it, as the mouse and the keys do.
void MarkAccessibleCard(QAbstractButton* card);

// The cards of a board as one group in the accessible tree, with a name and
// a description of how to play, in the order a listener goes over them.
// The group belongs to the window that holds the cards.
class CardGroup : public QObject {
    Q_OBJECT
public:
    CardGroup(QWidget* window, const QString& name, const QString& description);

    void SetCards(std::vector<QWidget*> cards);  // in reading order
    const std::vector<QWidget*>& Cards() const { return cards_; }
    const QString& Name() const { return name_; }
    const QString& Description() const { return description_; }
    QWidget* Window() const;

private:
    QString name_;
    QString description_;
    std::vector<QWidget*> cards_;
};

// A control whose content another control already reads out.
void LeaveOutOfAccessibleTree(QWidget* widget);

}  // namespace platform
