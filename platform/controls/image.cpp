// An image control: a picture drawn at its own size or stretched, clicked as a button.
#include "platform/controls/image.h"

#include "platform/controls/keys.h"
#include "platform/desktop/screen.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

namespace platform {

Image::Image(QWidget* parent, const QString& name, int index)
    : QAbstractButton(parent), Control(this, name, index)
{
    bindWidget(this, false);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, [this] { raiseClick(); });
}

void Image::setPicture(Picture picture)
{
    picture_ = std::move(picture);
    takeNaturalSize();
    coverWhenOpaque();
    update();
}

void Image::setStretch(bool stretch)
{
    stretch_ = stretch;
    takeNaturalSize();
    coverWhenOpaque();
    update();
}

// An opaque picture stretched over the whole control hides what lies behind
// it, so a repaint (a card turned) need not draw the window under it first.
void Image::coverWhenOpaque()
{
    setAttribute(Qt::WA_OpaquePaintEvent, stretch_ && picture_ && !picture_->isNull() && !picture_->hasAlphaChannel());
}

void Image::takeNaturalSize()
{
    if (stretch_ || !picture_)
        return;
    const QSize own = picture_->deviceIndependentSize().toSize();
    setSizeTwips(twipsX(own.width()), twipsY(own.height()));
}

namespace {

int stretches = 0;

// A picture stretched to a control's size, scaled once per picture and size
// with area averaging (crisper than a bilinear draw when shrinking) and then
// shared by every slot; to the screen's device pixels, so a dense screen gets
// all of them.
QPixmap stretched(const QPixmap& picture, QSize size, qreal density)
{
    const QSize pixels = (QSizeF(size) * density).toSize();
    const QString key =
        QStringLiteral("memorie-%1-%2x%3").arg(picture.cacheKey()).arg(pixels.width()).arg(pixels.height());
    QPixmap scaled;
    if (!QPixmapCache::find(key, &scaled)) {
        scaled = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        ++stretches;
        scaled.setDevicePixelRatio(density);
        QPixmapCache::insert(key, scaled);
    }
    return scaled;
}

}  // namespace

int stretchCount() { return stretches; }

const QPixmap& Image::stretchedPicture(const QPixmap& picture) const
{
    const qreal density = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * density).toSize();
    auto held = stretched_.find(picture.cacheKey());
    if (held == stretched_.end())
        held = stretched_.insert(picture.cacheKey(), QPixmap());
    if (held->size() != pixels || held->devicePixelRatio() != density)
        *held = stretched(picture, size(), density);
    return *held;
}

void Image::prepareStretched(const Picture& picture) const
{
    if (stretch_ && picture && !picture->isNull())
        stretchedPicture(*picture);
}

void Image::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (picture_ && !picture_->isNull()) {
        if (stretch_)
            painter.drawPixmap(0, 0, stretchedPicture(*picture_));
        else
            painter.drawPixmap(0, 0, *picture_);
    }
    if (hasFocus())
        paintFocusFrame(painter);
}

// Black, yellow, black rings along the edge: they show on a card's blue back
// and on every face, thick enough to see from afar. Only an image that takes
// the keyboard focus (a card of a board) ever draws them.
void Image::paintFocusFrame(QPainter& painter) const
{
    static const QColor edge(0, 0, 0);
    static const QColor fill(255, 230, 0);
    constexpr int kEdgeWidth = 2;
    constexpr int kFillWidth = 4;
    QRect outer = rect();
    for (const auto& [colour, width] : {std::pair{edge, kEdgeWidth}, std::pair{fill, kFillWidth},
                                        std::pair{edge, kEdgeWidth}}) {
        const QRect inner = outer.adjusted(width, width, -width, -width);
        painter.setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
        painter.fillRect(outer, colour);
        outer = inner;
    }
}

bool Image::event(QEvent* event)
{
    const bool handled = QAbstractButton::event(event);
    // A picture looks the same under the mouse: the hover repaints a style
    // asks for on buttons would only cost.
    if (event->type() == QEvent::Polish)
        setAttribute(Qt::WA_Hover, false);
    return handled;
}

// Space and Enter click at once, as the mouse does on release; with a
// modifier or held down they do nothing.
void Image::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space && !isEnter(*event)) {
        // Not a button's arrow keys: a board moves between its cards itself.
        QWidget::keyPressEvent(event);
        return;
    }
    if (isPlainKey(*event) && !event->isAutoRepeat())
        click();
    else if (!isPlainKey(*event))
        event->ignore();
}

// Pressed or released, a picture looks as it did: the mouse only notes the
// press, and a release inside clicks as the keys do, without the repaints
// QAbstractButton makes at once on both (the handler repaints what changed).
void Image::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && hitButton(event->position().toPoint())) {
        setDown(true);
        event->accept();
    } else {
        event->ignore();
    }
}

void Image::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isDown()) {
        event->ignore();
        return;
    }
    setDown(false);
    if (hitButton(event->position().toPoint()))
        click();
    else
        event->ignore();
}

// The release that ends a double-click is no second click, whether or not a
// press came before the double-click.
void Image::mouseDoubleClickEvent(QMouseEvent* event)
{
    setDown(false);
    event->accept();
}

}  // namespace platform
