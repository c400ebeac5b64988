#pragma once
// The cards of a board as one group in the accessible tree, with an
// accessible name and a description of how to play, in the order a listener
// goes over them.
// The group belongs to the window that holds the cards.

#include <QObject>
#include <QString>

#include <vector>

class QWidget;

namespace platform {

class CardGroup : public QObject {
    Q_OBJECT
public:
    CardGroup(QWidget* window, const QString& accessibleName, const QString& accessibleDescription);

    void setCards(std::vector<QWidget*> cards);  // in reading order
    const std::vector<QWidget*>& cards() const { return cards_; }
    const QString& accessibleName() const { return accessibleName_; }
    const QString& accessibleDescription() const { return accessibleDescription_; }
    QWidget* window() const;

private:
    QString accessibleName_;
    QString accessibleDescription_;
    std::vector<QWidget*> cards_;
};

}  // namespace platform
