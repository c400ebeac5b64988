#pragma once
// Temporary stand-in used while a group's real drawings are being written.
#include "drawing.h"
#include <QPainter>

namespace drawing {
inline Drawing stub(const QString& name, QSize size, bool transparent, QColor colour)
{
    return {name, size, transparent, [=] {
                QImage image(size, QImage::Format_ARGB32);
                image.fill(transparent ? Qt::transparent : Qt::white);
                QPainter p(&image);
                p.setBrush(colour);
                p.drawEllipse(QRect(QPoint(0, 0), size).adjusted(2, 2, -2, -2));
                p.drawText(image.rect(), Qt::AlignCenter, name);
                return image;
            }};
}
}  // namespace drawing
