// A text label control.
#include "platform/controls/label.h"
#include "platform/controls/palettes.h"

#include "platform/desktop/screen.h"
#include "platform/text/textfit.h"

#include <QMouseEvent>

#include <utility>

namespace platform {

Label::Label(QWidget* parent, const QString& name, int index)
    : QLabel(parent), Control(this, name, index)
{
    // Plain text, so a caption is shown as written and never read as markup.
    bindWidget(this, true);
    setTextFormat(Qt::PlainText);
    // The label fills its own background, so a back colour given to setColours is actually
    // painted.
    setAutoFillBackground(true);
}

void Label::setCaption(const QString& caption)
{
    caption_ = caption;
    // caption_ keeps the caption exactly as given; only the shown copy turns each CR LF into a
    // single LF, so QLabel breaks the line once instead of twice.
    QString shown = caption;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setText(shown);
    // An auto-size label takes the size of the new text at once.
    fitToCaption();
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    // Turning auto-size on resizes the label now; turning it off keeps the size it has.
    fitToCaption();
}

void Label::fontChanged() { fitToCaption(); }

// An auto-size label is the size of its caption already.
QFont Label::shownFont() const { return autoSize_ ? font() : labelFont(*this); }

void Label::paintEvent(QPaintEvent* event)
{
    // The font stays as written; only the drawing shrinks.
    if (const QFont shown = shownFont(); shown != font())
        paintLabelAt(*this, shown);
    else
        QLabel::paintEvent(event);
}

void Label::fitToCaption()
{
    // Without auto-size the size stays as it was set.
    if (!autoSize_)
        return;
    // sizeHint is in pixels and the control's size in twips: a hint of 100 x 20 pixels at 15 twips
    // per pixel becomes 1500 x 300 twips.
    const QSize size = sizeHint();
    setSizeTwips(twipsX(size.width()), twipsY(size.height()));
}

void Label::setColours(const std::optional<QColor>& back, const std::optional<QColor>& fore)
{
    // With no fore colour, the text takes the palette's ButtonText colour.
    const QColor text = fore ? *fore : palette().color(QPalette::ButtonText);
    // With no back colour, Window stays as it is; sharedPalette gives labels with the same colours
    // one palette object.
    if (back)
        setPalette(sharedPalette(palette(), {{QPalette::Window, *back}, {QPalette::WindowText, text}}));
    else
        setPalette(sharedPalette(palette(), {{QPalette::WindowText, text}}));
}

void Label::setBorder(bool singleLine)
{
    setFrameStyle(singleLine ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Reading and clearing the flag together skips exactly one release, the one that ends the
    // double-click.
    const bool endsDoubleClick = std::exchange(inDoubleClick_, false);
    // A release outside the label, after dragging off it, is no click.
    if (!endsDoubleClick && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        raiseClick();
}

void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    // Set after the base handler, so the release that follows skips its click.
    inDoubleClick_ = true;
}

}  // namespace platform
