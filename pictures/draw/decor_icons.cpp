// The small pictures: window icon, stop sign, running dog and the portrait.
// They are seen at 32 × 32 pixels or less, so shapes are few and bold and the
// stop sign's lettering is set pixel by pixel.

#include "decor_icons.h"
#include "decor_paint.h"

#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

namespace drawing {
namespace {

// A regular octagon with flat top, bottom and sides, `half` from its centre
// to each flat side.
QPolygonF octagon(QPointF centre, qreal half)
{
    const qreal corner = half * std::tan(M_PI / 8);
    return QPolygonF({centre + QPointF(-corner, -half), centre + QPointF(corner, -half),
                      centre + QPointF(half, -corner), centre + QPointF(half, corner),
                      centre + QPointF(corner, half), centre + QPointF(-corner, half),
                      centre + QPointF(-half, corner), centre + QPointF(-half, -corner)});
}

// Letter bitmaps, '#' = white pixel. The 16-pixel O is rounded so that it
// stays apart from the T's bar even without a gap column.
constexpr std::array<const char*, 7> bigS{".####", "#....", "#....", ".###.", "....#", "....#", "####."};
constexpr std::array<const char*, 7> bigT{"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."};
constexpr std::array<const char*, 7> bigO{".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
constexpr std::array<const char*, 7> bigP{"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."};
constexpr std::array<const char*, 5> smallS{"###", "#..", "###", "..#", "###"};
constexpr std::array<const char*, 5> smallT{"###", ".#.", ".#.", ".#.", ".#."};
constexpr std::array<const char*, 5> smallO{".#.", "#.#", "#.#", "#.#", ".#."};
constexpr std::array<const char*, 5> smallP{"##.", "#.#", "##.", "#..", "#.."};

template <std::size_t Rows>
void setLetter(QImage& image, const std::array<const char*, Rows>& letter, int left, int top)
{
    for (std::size_t row = 0; row < Rows; ++row)
        for (int col = 0; letter[row][col] != '\0'; ++col)
            if (letter[row][col] == '#')
                image.setPixel(left + col, top + int(row), qRgba(255, 255, 255, 255));
}

// At 16 pixels a drawn octagon blurs its thin white border into pink and
// leaves no room for the word, so that size is set pixel by pixel: the border
// runs round the corners and gives way to the lettering along the sides.
constexpr std::array<const char*, 16> smallSign{
    ".....dddddd.....", "....dwwwwwwd....", "...dwwrrrrwwd...", "..dwwrrrrrrwwd..",
    ".dwwrrrrrrrrwwd.", "drrrrrrrrrrrrrrd", "drrrrrrrrrrrrrrd", "drrrrrrrrrrrrrrd",
    "drrrrrrrrrrrrrrd", "drrrrrrrrrrrrrrd", "drrrrrrrrrrrrrrd", ".dwwrrrrrrrrwwd.",
    "..dwwrrrrrrwwd..", "...dwwrrrrwwd...", "....dwwwwwwd....", ".....dddddd....."};

QImage smallStopSign()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const char c = smallSign[y][x];
            // The red darkens a little towards the bottom, as on the large sign.
            const QColor red = QColor(236, 40, 36).darker(100 + y * 3);
            if (c == 'd')
                image.setPixel(x, y, qRgb(120, 0, 0));
            else if (c == 'w')
                image.setPixel(x, y, qRgb(255, 255, 255));
            else if (c == 'r')
                image.setPixel(x, y, red.rgb());
        }
    setLetter(image, smallS, 1, 6);
    setLetter(image, smallT, 5, 6);
    setLetter(image, smallO, 8, 6);
    setLetter(image, smallP, 12, 6);
    return image;
}

QImage largeStopSign()
{
    QImage image = decor::canvas({32, 32}, true);
    {
        QPainter p(&image);
        decor::smooth(p);
        p.setPen(Qt::NoPen);
        const QPointF centre(16, 16);
        QLinearGradient red(0, 0, 0, 32);
        red.setColorAt(0, QColor(236, 40, 36));
        red.setColorAt(1, QColor(180, 12, 16));
        p.setBrush(QColor(110, 0, 0));
        p.drawPolygon(octagon(centre, 16));
        p.setBrush(Qt::white);
        p.drawPolygon(octagon(centre, 15));
        p.setBrush(red);
        p.drawPolygon(octagon(centre, 13));
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    setLetter(image, bigS, 5, 12);
    setLetter(image, bigT, 11, 12);
    setLetter(image, bigO, 17, 12);
    setLetter(image, bigP, 23, 12);
    return image;
}

}  // namespace

QImage drawStopIcon(int size)
{
    const int design = size < 24 ? 16 : 32;
    QImage sign = design == 16 ? smallStopSign() : largeStopSign();
    if (size != design)
        sign = sign.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return sign.convertToFormat(QImage::Format_ARGB32);
}

namespace decor {

QImage drawAppIcon()
{
    return drawAppIconAt(32);
}

}  // namespace decor

// Drawn on the 32-pixel grid and scaled as vectors, so every size is a drawing
// of its own; below 32 pixels the outline keeps at least one pixel's width.
QImage drawAppIconAt(int size)
{
    using namespace decor;
    QImage image = canvas({size, size}, true);
    QPainter p(&image);
    smooth(p);
    const qreal scale = size / 32.0;
    p.scale(scale, scale);
    const qreal outline = scale < 1 ? 0.9 / scale : 0.0;
    auto ink = [outline](qreal width, QColor colour = QColor(40, 32, 30)) {
        return decor::ink(std::max(width, outline), colour);
    };
    const QPen pen = ink(1.0);
    const QColor skin(250, 204, 164);

    // Robe with both sleeves raised, one silhouette so the outline is unbroken.
    QPainterPath robe;
    robe.moveTo(11, 16);
    robe.lineTo(21, 16);
    robe.quadTo(26, 22, 27.5, 31.5);
    robe.lineTo(4.5, 31.5);
    robe.quadTo(6, 22, 11, 16);
    robe = robe.united(thick(line({11.5, 19}, {5, 7.5}), 6)).united(thick(line({20.5, 19}, {27, 7.5}), 6));
    QLinearGradient blue(0, 8, 32, 32);
    blue.setColorAt(0, QColor(70, 130, 240));
    blue.setColorAt(1, QColor(24, 56, 160));
    fillOutlined(p, robe, blue, pen);

    // Open hands above the sleeves.
    for (qreal x : {4.6, 27.4}) {
        fillOutlined(p, [&] { QPainterPath h; h.addEllipse(QPointF(x, 4.8), 2.7, 3.0); return h; }(), skin, pen);
    }

    // Grey hair around the head, the face inside it.
    p.setPen(pen);
    p.setBrush(QColor(170, 172, 178));
    p.drawEllipse(QPointF(16, 9.6), 6.6, 6.4);
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    p.drawEllipse(QPointF(16, 11.2), 4.6, 4.6);

    // The long white beard hangs from the cheeks down over the robe.
    QPainterPath beard;
    beard.moveTo(10.8, 11.5);
    beard.cubicTo(10.6, 18, 13.8, 23.5, 16, 28.5);
    beard.cubicTo(18.2, 23.5, 21.4, 18, 21.2, 11.5);
    beard.quadTo(16, 16.5, 10.8, 11.5);
    QLinearGradient white(0, 12, 0, 28);
    white.setColorAt(0, Qt::white);
    white.setColorAt(1, QColor(214, 218, 226));
    fillOutlined(p, beard, white, ink(0.9, QColor(96, 96, 110)));

    // Eyes, bushy brows and a pink nose.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 40));
    p.drawEllipse(QPointF(14.1, 10.6), 0.85, 0.95);
    p.drawEllipse(QPointF(17.9, 10.6), 0.85, 0.95);
    p.setPen(ink(1.2, QColor(245, 245, 245)));
    p.drawLine(QPointF(12.6, 8.7), QPointF(14.8, 8.9));
    p.drawLine(QPointF(17.2, 8.9), QPointF(19.4, 8.7));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 140, 120));
    p.drawEllipse(QPointF(16, 12.7), 1.2, 1.1);
    return finished(image, true);
}

namespace decor {

QImage drawRunningDog()
{
    QImage image = canvas({32, 28}, true);
    QPainter p(&image);
    smooth(p);
    // Drawn on a 32 × 28 grid, then pulled in a little so the outline of the
    // nose and the hind paw stays inside the picture.
    p.translate(16, 14);
    p.scale(0.92, 0.92);
    p.translate(-16, -14);

    auto limb = [](std::initializer_list<QPointF> points, qreal width) {
        QPainterPath centre(*points.begin());
        for (auto it = points.begin() + 1; it != points.end(); ++it)
            centre.lineTo(*it);
        return thick(centre, width);
    };
    // One silhouette in full gallop: legs stretched fore and aft.
    QPainterPath dog;
    dog.setFillRule(Qt::WindingFill);  // overlapping parts merge, not cancel
    dog.addEllipse(QPointF(14, 14.5), 7.6, 5.0);
    dog.addEllipse(QPointF(24, 9.6), 5.0, 4.8);
    dog.addEllipse(QPointF(28.4, 11.6), 3.1, 2.4);
    dog = dog.simplified();
    const qreal leg = 3.4;
    for (const QPainterPath& part :
         {limb({{18.5, 13.5}, {23, 10}}, 7), limb({{19, 17}, {23, 20.3}, {27.6, 21}}, leg),
          limb({{17.5, 18}, {20, 22.5}, {23.5, 24.6}}, leg), limb({{9, 17}, {5.5, 20}, {2, 21.4}}, leg),
          limb({{10.5, 18}, {8, 22.5}, {5, 25}}, leg)})
        dog = dog.united(part);
    QPainterPath tail({7.5, 12.5});
    tail.quadTo(3.6, 10.5, 3.4, 4.6);
    dog = dog.united(thick(tail, 2.8));
    QLinearGradient fur(0, 4, 0, 26);
    fur.setColorAt(0, Qt::white);
    fur.setColorAt(1, QColor(222, 224, 230));
    fillOutlined(p, dog, fur, ink(1.1, QColor(30, 24, 20)));

    // A patch on the back, the red collar, a floppy ear, eye, nose and mouth.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 74, 46));
    p.drawEllipse(QPointF(12.2, 11.9), 2.8, 1.9);
    p.setPen(ink(2.4, QColor(225, 20, 20)));
    p.drawLine(QPointF(19.9, 10.6), QPointF(22.0, 15.0));
    QPainterPath ear({21.4, 5.8});
    ear.quadTo(23.6, 4.2, 24.6, 5.6);
    ear.quadTo(24.0, 9.6, 21.6, 10.6);
    ear.quadTo(20.4, 8.0, 21.4, 5.8);
    fillOutlined(p, ear, QColor(110, 74, 46), ink(0.8, QColor(30, 24, 20)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(QPointF(26.2, 8.4), 1.0, 1.1);
    p.drawEllipse(QPointF(30.7, 10.6), 1.1, 1.0);
    p.setPen(ink(0.8, QColor(30, 24, 20)));
    p.drawLine(QPointF(27.2, 13.0), QPointF(29.6, 12.8));
    return finished(image, true);
}

QImage drawAuthorPortrait()
{
    QImage image = canvas({32, 32}, false);
    QPainter p(&image);
    smooth(p);
    QRadialGradient sky(QPointF(16, 12), 22);
    sky.setColorAt(0, QColor(214, 236, 255));
    sky.setColorAt(1, QColor(120, 170, 230));
    p.fillRect(image.rect(), sky);

    const QPen pen = ink(1.0);
    const QColor skin(250, 206, 168);

    // Shoulders in a green jumper with a white collar.
    QPainterPath body;
    body.addEllipse(QPointF(16, 35), 14, 11);
    fillOutlined(p, body, QColor(60, 150, 80), pen);
    QPainterPath collar;
    collar.moveTo(12, 24.5);
    collar.lineTo(16, 29);
    collar.lineTo(20, 24.5);
    collar.closeSubpath();
    fillOutlined(p, collar, Qt::white, ink(0.8));
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    p.drawRect(QRectF(13.8, 19, 4.4, 6));

    // Head, hair, face.
    fillOutlined(p, [] { QPainterPath h; h.addEllipse(QPointF(16, 13), 7, 7.8); return h; }(), skin, pen);
    QPainterPath hair;
    hair.moveTo(8.8, 13);
    hair.cubicTo(8, 5, 13, 4, 16, 4.6);
    hair.cubicTo(20, 4, 24.2, 6, 23.2, 13);
    hair.quadTo(21.5, 8.5, 17, 8.4);
    hair.quadTo(12, 8.2, 8.8, 13);
    fillOutlined(p, hair, QColor(120, 72, 36), pen);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 40));
    p.drawEllipse(QPointF(13.3, 12.6), 0.95, 1.1);
    p.drawEllipse(QPointF(18.7, 12.6), 0.95, 1.1);
    p.setBrush(QColor(245, 150, 140, 150));
    p.drawEllipse(QPointF(11.6, 15.6), 1.4, 1.0);
    p.drawEllipse(QPointF(20.4, 15.6), 1.4, 1.0);
    p.setPen(ink(1.0, QColor(150, 50, 40)));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(13, 13.2, 6, 4.4), 200 * 16, 140 * 16);
    return finished(image, false);
}

}  // namespace decor
}  // namespace drawing
