#pragma once
// Text that its control would cut off is drawn at the largest smaller font
// size that the control shows whole. Only the drawing shrinks: the control's
// font stays as written, so whoever reads the size back reads what it wrote.

#include <QFont>
#include <QRect>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QStyleOptionButton;
class QWidget;

namespace platform {

// Where a control lays out its text (the rectangle it is clipped to) and
// with which Qt alignment and text flags.
struct TextBox {
    QRect rect;
    int flags = 0;
};

// The font `on` draws `text` with: `font` itself when the ink of the text
// lies inside its box (with a pixel to spare above and below), else the
// same font at the largest smaller size (in quarter points) whose ink does;
// `font` when no size fits. `boxFor` gives the box at a font (a label's
// indent depends on it). Results are remembered, so repainting costs a
// look-up.
QFont fittedFont(const QFont& font, const QString& text, const std::function<TextBox(const QFont&)>& boxFor,
                 const QWidget& on);

// The font a plain-text label draws with, and its painting at a font other
// than its own, as QLabel paints (frame, then text).
QFont labelFont(const QLabel& label);
void paintLabelAt(QLabel& label, const QFont& font);

// The font a push button draws its caption with; `option` as the button's
// own initStyleOption fills it.
QFont buttonFont(const QPushButton& button, const QStyleOptionButton& option);

}  // namespace platform
