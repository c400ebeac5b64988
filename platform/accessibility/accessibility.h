#pragma once
// Marks the program's windows and cards for a screen reader, on top of what
// Qt gives every widget: windows and cards with a role and a name, decoration
// left out of the accessible tree. The interfaces that read the marks are in
// accessible_interfaces; the cards' group is a CardGroup.

#include <QString>

class QAbstractButton;
class QWidget;

namespace platform {

// Call once, right after the QApplication is made and before any window.
void enableAccessibility();

// A window of the program: its accessible role is a window, named by its
// caption or, for a window without one, by `name`; decoration without a
// name and hidden controls stay out of its accessible tree.
void markAccessibleWindow(QWidget* window, const QString& name = {});

// A card of a board: a push button whose accessible name is the widget's
// accessibleName; its press action clicks it, as the mouse and the keys do.
void markAccessibleCard(QAbstractButton* card);

// A control whose content another control already reads out.
void leaveOutOfAccessibleTree(QWidget* widget);

}  // namespace platform
