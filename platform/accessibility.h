#pragma once
// What a screen reader and a keyboard-only player need from the windows, on
// top of what Qt gives every widget: Dutch as the program's language, windows
// and cards with a role and a name, decoration left out of the accessible
// tree, spoken announcements, Enter on a focused button, and the focus on a
// window's first control when it opens.

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace platform {

// Call once, right after the QApplication is made and before any window.
void EnableAccessibility();

// A window of the program: its accessible role is a window, named by its
// caption or, for a window without one, by `name`; decoration without a
// name and hidden controls stay out of its accessible tree.
void MarkAccessibleWindow(QWidget* window, const QString& name = {});

// A card of a board: a focusable push button whose accessible name is the
// widget's accessibleName, and whose press action runs `press`.
void MarkAccessibleCard(QWidget* card, std::function<void()> press);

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

// Says something the screen shows only for a moment, or nowhere. Qt 6.4 has
// no announcement event and screen readers do not speak the renamed focused
// widget; they speak a notification that is shown. Each announcement is a
// notification of its own whose text never changes: a screen reader reads
// the text when it handles the event, and a reused object would by then
// carry the next announcement, spoken twice. The one before is dropped, so
// what a fast child has already moved past is not read out late.
// Hand-made: Qt 6.4 has no announcement API (QAccessibleAnnouncementEvent
// came with 6.8).
class Notice : public QObject {
    Q_OBJECT
public:
    Notice(const QString& text, QObject* announcer) : QObject(announcer), text_(text) {}
    const QString& Text() const { return text_; }
    QWidget* Window() const;

private:
    const QString text_;
};

class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    void Announce(const QString& text);
    // The last announcement; empty before the first.
    QString Text() const { return current_ ? current_->Text() : QString(); }
    Notice* Current() const { return current_; }
    QWidget* Window() const;

signals:
    void announced(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowCurrent();

    Notice* current_ = nullptr;
    bool waitingForWindow_ = false;
};

}  // namespace platform
