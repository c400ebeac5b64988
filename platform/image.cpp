#include "platform/image.h"

#include "platform/screen.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

namespace platform {

Image::Image(QWidget* parent, const QString& name, int index) : QWidget(parent), Control(name, index)
{
    bindWidget(this, false);
}

void Image::setPicture(Picture picture)
{
    picture_ = std::move(picture);
    takeNaturalSize();
    update();
}

void Image::setStretch(bool stretch)
{
    stretch_ = stretch;
    takeNaturalSize();
    update();
}

void Image::takeNaturalSize()
{
    if (stretch_ || !picture_)
        return;
    setSizeTwips(TwipsX(picture_->width()), TwipsY(picture_->height()));
}

void Image::Refresh() { repaint(); }

void Image::paintEvent(QPaintEvent*)
{
    if (!picture_ || picture_->isNull())
        return;
    QPainter painter(this);
    if (stretch_) {
        // Scaled once per picture and size with area averaging (crisper than
        // a bilinear draw when shrinking), then shared by every slot.
        const QString key = QStringLiteral("memorie-%1-%2x%3")
                                .arg(picture_->cacheKey())
                                .arg(width())
                                .arg(height());
        QPixmap scaled;
        if (!QPixmapCache::find(key, &scaled)) {
            scaled = picture_->scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QPixmapCache::insert(key, scaled);
        }
        painter.drawPixmap(0, 0, scaled);
    } else {
        painter.drawPixmap(0, 0, *picture_);
    }
}

void Image::mouseReleaseEvent(QMouseEvent* event) { mouseReleased(*event); }
void Image::mouseDoubleClickEvent(QMouseEvent*) { mouseDoubleClicked(); }

}  // namespace platform
