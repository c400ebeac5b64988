// A push button control, drawn plain or in graphical style.
#include "platform/controls/button.h"
#include "platform/controls/palettes.h"

#include "platform/controls/keys.h"
#include "platform/text/textfit.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

Button::Button(QWidget* parent, const QString& name, int index)
    : QPushButton(parent), Control(this, name, index)
{
    bindWidget(this, true);
    // The style caches a drawn button per palette: with its own copy, every
    // button of every window opened would add to that cache.
    setPalette(sharedPalette(palette(), {}));
    connect(this, &QPushButton::clicked, this, [this] { raiseClick(); });
}

void Button::setFaceColour(const QColor& colour)
{
    face_ = colour;
    setPalette(sharedPalette(palette(), {{QPalette::Button, colour}}));
    update();
}

QFont Button::shownFont() const
{
    if (graphical_)
        return font();
    QStyleOptionButton option;
    initStyleOption(&option);
    return buttonFont(*this, option);
}

void Button::keyPressEvent(QKeyEvent* event)
{
    if (isEnter(*event) && isPlainKey(*event) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void Button::paintEvent(QPaintEvent*)
{
    if (!graphical_) {
        // As QPushButton paints, with a caption its size would cut drawn smaller.
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        painter.setFont(shownFont());
        option.fontMetrics = painter.fontMetrics();
        painter.drawControl(QStyle::CE_PushButton, option);
        return;
    }
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    // The bevel first, then the face colour inside it.
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
    const QRect inner = rect().adjusted(2, 2, -2, -2);
    painter.fillRect(inner, face_ ? *face_ : palette().color(QPalette::Button));
    painter.setClipRect(inner);

    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    const int captionHeight = text().isEmpty() ? 0 : QFontMetrics(font()).height();
    // The caption sits along the bottom edge; the picture is centred in the
    // space above it, unscaled, and anything that does not fit is cut off.
    const QRect captionRect(inner.left(), inner.bottom() - captionHeight, inner.width(),
                            captionHeight);
    const QRect pictureArea(inner.left(), inner.top(), inner.width(),
                            inner.height() - captionHeight);
    if (picture_ && !picture_->isNull()) {
        painter.save();
        painter.setClipRect(pictureArea);
        const QSize own = picture_->deviceIndependentSize().toSize();
        const QPoint topLeft(pictureArea.center().x() + 1 - own.width() / 2,
                             pictureArea.center().y() + 1 - own.height() / 2);
        painter.drawPixmap(topLeft + shift, *picture_);
        painter.restore();
    }
    if (!text().isEmpty()) {
        QPalette colours = palette();
        colours.setColor(QPalette::ButtonText, palette().color(QPalette::ButtonText));
        style()->drawItemText(&painter, (picture_ ? captionRect : inner).translated(shift),
                              Qt::AlignCenter | Qt::TextShowMnemonic, colours, isEnabled(),
                              text(), QPalette::ButtonText);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

}  // namespace platform
