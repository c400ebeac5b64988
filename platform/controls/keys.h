#pragma once
// Keys as the controls read them.

#include <QKeyEvent>

namespace platform {

// Return on the main keyboard or Enter on the keypad.
inline bool isEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// No modifier held, the keypad's own flag aside.
inline bool isPlainKey(const QKeyEvent& key) { return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier; }

}  // namespace platform
