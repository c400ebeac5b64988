/*
 * Lays sample pictures out in rows across a sheet of fixed width, then paints each one over a
 * checkerboard with its name and pixel size beneath. A first pass fixes every cell's position and
 * the sheet's height. A second pass paints into an image of that height. A cell is as wide as its
 * picture or its name, whichever is wider.
 */
#include "contact_sheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace drawing {
namespace {

constexpr int sheetWidth = 1400;
constexpr int gap = 16;
constexpr int labelHeight = 36;

struct Placed {
    const Sample* sample;
    QPoint at;
};

void drawCheckerboard(QPainter& p, const QRect& area)
{
    constexpr int square = 8;
    p.save();
    p.setClipRect(area);
    p.fillRect(area, QColor(204, 204, 204));
    for (int y = area.top(); y < area.bottom(); y += square)
        for (int x = area.left(); x < area.right(); x += square)
            if (((x - area.left()) / square + (y - area.top()) / square) % 2 == 0)
                p.fillRect(QRect(x, y, square, square), QColor(240, 240, 240));
    p.restore();
}

}  // namespace

QImage contactSheet(const std::vector<Sample>& samples)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const auto cellWidthOf = [&](const Sample& sample) {
        return std::max(sample.image.width(), metrics.horizontalAdvance(sample.name) + 4);
    };

    // Fill rows left to right; a row is as tall as its tallest picture.
    std::vector<Placed> placed;
    int x = gap;
    int y = gap;
    int rowHeight = 0;
    for (const Sample& sample : samples) {
        const int cellWidth = cellWidthOf(sample);
        // The x > gap test keeps at least one cell in every row, so an over-wide picture starts a
        // row of its own. At x = 1200, a 200-wide cell gives 1416 > 1400, so it wraps.
        if (x > gap && x + cellWidth + gap > sheetWidth) {
            x = gap;
            y += rowHeight + labelHeight + gap;
            rowHeight = 0;
        }
        placed.push_back({&sample, QPoint(x, y)});
        x += cellWidth + gap;
        rowHeight = std::max(rowHeight, sample.image.height());
    }
    // The last row's height is added here, since the loop only adds it on a wrap.
    const int height = y + rowHeight + labelHeight + gap;

    QImage sheet(sheetWidth, height, QImage::Format_RGB32);
    sheet.fill(QColor(250, 250, 250));
    QPainter p(&sheet);
    p.setFont(font);
    p.setPen(QColor(40, 40, 40));
    for (const Placed& item : placed) {
        const QImage& image = item.sample->image;
        const QRect frame(item.at, image.size());
        drawCheckerboard(p, frame);
        p.drawImage(item.at, image);
        // The label uses the cell's width, so a name wider than its picture is not clipped.
        const QRect label(item.at.x(), frame.bottom() + 4, cellWidthOf(*item.sample), labelHeight - 4);
        p.drawText(label, Qt::AlignLeft | Qt::AlignTop,
                   QString("%1\n%2 x %3").arg(item.sample->name).arg(image.width()).arg(image.height()));
    }
    return sheet;
}

}  // namespace drawing
