#pragma once
// What a screen reader and a keyboard-only player need from the windows, on
// top of what Qt gives every widget: Dutch as the program's language, windows
// and cards with a role and a name, decoration left out of the accessible
// tree, spoken announcements, Enter on a focused button, and the focus on a
// window's first control when it opens.

#include <QObject>
#include <QString>

#include <functional>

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

// A control whose content another control already reads out.
void LeaveOutOfAccessibleTree(QWidget* widget);

// Says something the screen shows only for a moment, or nowhere: an
// accessible-only notification of its window. Qt 6.4 has no announcement
// event; screen readers speak a notification that is shown, and clients
// see its name change.
class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    void Announce(const QString& text);
    const QString& Text() const { return text_; }
    QWidget* Window() const;

private:
    QString text_;
};

}  // namespace platform
