// The largest font size at which a caption shows whole.
#include "platform/text/textfit.h"

#include <QCache>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <cmath>

namespace platform {
namespace {

// The ink of `text` laid out in its box, not clipped to it: drawn on a
// canvas of the widget's density and resolution and measured. `lines` is
// the laid-out text's own box; the canvas leaves room around it.
QRect inkOf(const QFont& font, const QString& text, const TextBox& box, const QRect& lines, const QWidget& on)
{
    const int spare = lines.height() / 2 + 1;
    const QRect area = lines.united(box.rect).adjusted(-spare, -spare, spare, spare);
    const qreal density = on.devicePixelRatioF();
    QImage canvas((QSizeF(area.size()) * density).toSize(), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(density);
    canvas.setDotsPerMeterX(qRound(on.logicalDpiX() / 0.0254));
    canvas.setDotsPerMeterY(qRound(on.logicalDpiY() / 0.0254));
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.translate(-area.topLeft());
    painter.drawText(box.rect, box.flags | Qt::TextDontClip, text);
    painter.end();

    const int width = canvas.width();
    const int height = canvas.height();
    int left = width, top = -1, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const quint32*>(canvas.constScanLine(y));
        int first = 0;
        while (first < width && line[first] == 0)
            ++first;
        if (first == width)
            continue;
        int last = width - 1;
        while (line[last] == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0)
            top = y;
        bottom = y;
    }
    if (top < 0)
        return {};
    // Device pixels back to the widget's pixels, rounded outwards.
    const auto logical = [&](int device) { return int(std::floor(device / density)); };
    return QRect(QPoint(logical(left), logical(top)), QPoint(logical(right), logical(bottom)))
        .translated(area.topLeft());
}

// Where a caption's ink may lie: the box of its glyphs' own pixel boxes, set
// on the line's baseline, and a pixel more all round for rounding. Qt knows
// these boxes from laying the text out, without drawing it. Empty for text of
// more than one line, and for an access key's underline, which is no glyph.
QRect glyphBoxesOf(const QFontMetrics& metrics, const QString& text, const TextBox& box, const QRect& lines)
{
    if (text.contains(u'\n') || lines.height() > metrics.lineSpacing() ||
        ((box.flags & Qt::TextShowMnemonic) && text.contains(u'&')))
        return {};
    const QRect glyphs = metrics.tightBoundingRect(text);
    return glyphs.translated(lines.left(), lines.top() + metrics.ascent()).adjusted(-1, -1, 1, 1);
}

bool fits(const QFont& font, const QString& text, const std::function<TextBox(const QFont&)>& boxFor,
          const QWidget& on)
{
    const TextBox box = boxFor(font);
    // A glyph touching the top or bottom edge looks cut: a pixel to spare there.
    const QRect clear = box.rect.adjusted(0, 1, 0, -1);
    // Most captions sit well inside their box: when the lines' own boxes do,
    // with room for a glyph's overhang at the sides, nothing needs drawing.
    const QFontMetrics metrics(font, &on);
    const int overhang = metrics.height() / 4;
    const QRect lines = metrics.boundingRect(box.rect, box.flags, text);
    if (box.rect.adjusted(overhang, 1, -overhang, -1).contains(lines))
        return true;
    // A top-aligned line starts on the box's edge, but its ink lies lower: the
    // glyphs' boxes hold all of it, so where they are clear, the ink is.
    if (const QRect glyphs = glyphBoxesOf(metrics, text, box, lines); !glyphs.isEmpty() && clear.contains(glyphs))
        return true;
    const QRect ink = inkOf(font, text, box, lines, on);
    return ink.isNull() || clear.contains(ink);
}

QFont atPoints(QFont font, double points)
{
    font.setPointSizeF(points);
    return font;
}

// QLabel's own layout of plain text: its contents less the margin, and on
// a framed label without an indent of its own, half an "x" of indent on the
// sides it is aligned to.
TextBox labelBox(const QLabel& label, const QFont& font)
{
    QRect rect = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    int indent = label.indent();
    if (indent < 0 && label.frameWidth())
        indent = QFontMetrics(font, &label).horizontalAdvance(u'x') / 2 - label.margin();
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            rect.setLeft(rect.left() + indent);
        if (align & Qt::AlignRight)
            rect.setRight(rect.right() - indent);
        if (align & Qt::AlignTop)
            rect.setTop(rect.top() + indent);
        if (align & Qt::AlignBottom)
            rect.setBottom(rect.bottom() - indent);
    }
    return {rect, int(align) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0)};
}

}  // namespace

QFont fittedFont(const QFont& font, const QString& text, const std::function<TextBox(const QFont&)>& boxFor,
                 const QWidget& on)
{
    if (text.isEmpty() || font.pointSizeF() <= 0)
        return font;
    const TextBox box = boxFor(font);
    const QString key = QStringLiteral("%1|%2|%3,%4,%5,%6|%7|%8|%9")
                            .arg(font.key(), text)
                            .arg(box.rect.x()).arg(box.rect.y()).arg(box.rect.width()).arg(box.rect.height())
                            .arg(box.flags)
                            .arg(on.devicePixelRatioF())
                            .arg(on.logicalDpiY());
    // Sizes found before: a counter label shows few texts in few boxes.
    static QCache<QString, double> known(512);
    if (const double* points = known.object(key))
        return *points == font.pointSizeF() ? font : atPoints(font, *points);

    double points = font.pointSizeF();
    if (!fits(font, text, boxFor, on)) {
        // The largest quarter point below the written size that fits.
        int low = 4;  // 1 point
        int high = int(std::ceil(points * 4)) - 1;
        int best = 0;
        while (low <= high) {
            const int middle = (low + high) / 2;
            if (fits(atPoints(font, middle / 4.0), text, boxFor, on)) {
                best = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        if (best > 0)
            points = best / 4.0;
    }
    known.insert(key, new double(points));
    return points == font.pointSizeF() ? font : atPoints(font, points);
}

QFont labelFont(const QLabel& label)
{
    if (label.textFormat() != Qt::PlainText)
        return label.font();
    return fittedFont(label.font(), label.text(), [&](const QFont& font) { return labelBox(label, font); }, label);
}

void paintLabelAt(QLabel& label, const QFont& shown)
{
    // As QLabel paints plain text: its frame, then the text in its box (the
    // background is filled before the paint event).
    QPainter painter(&label);
    QStyleOptionFrame frame;
    frame.initFrom(&label);
    frame.rect = label.frameRect();
    frame.frameShape = label.frameShape();
    frame.lineWidth = label.lineWidth();
    frame.midLineWidth = label.midLineWidth();
    if (label.frameShadow() == QFrame::Sunken)
        frame.state |= QStyle::State_Sunken;
    else if (label.frameShadow() == QFrame::Raised)
        frame.state |= QStyle::State_Raised;
    label.style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, &label);
    painter.setFont(shown);
    const TextBox box = labelBox(label, shown);
    label.style()->drawItemText(&painter, box.rect, box.flags, label.palette(), label.isEnabled(), label.text(),
                                label.foregroundRole());
}

QFont buttonFont(const QPushButton& button, const QStyleOptionButton& option)
{
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return fittedFont(button.font(), button.text(),
                      [&](const QFont&) { return TextBox{contents, Qt::AlignCenter | Qt::TextShowMnemonic}; },
                      button);
}

}  // namespace platform
