#include "title_bar.h"

#include <QColor>

#include <cstdlib>

namespace testsupport {
namespace {

// How far into the bar a row of buttons reaches from its end.
constexpr int kEndWidth = 110;
// A colour this far from the background (sum over the channels) is a mark.
constexpr int kInk = 60;
// Narrower runs of marked columns are noise, not a button.
constexpr int kNarrowest = 5;

int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The runs of marked columns between from and to (either way round),
// listed from `from` onwards. A column is marked where any pixel of the
// band differs from the background column beside the end.
QList<QRect> marks(const QImage& screen, int top, int bottom, int from, int to, int background)
{
    const int step = from <= to ? 1 : -1;
    QList<QRect> found;
    int runStart = -1;
    int last = -1;
    for (int x = from; x != to + step; x += step) {
        bool marked = false;
        for (int y = top; y <= bottom && !marked; ++y)
            marked = distance(screen.pixel(x, y), screen.pixel(background, y)) > kInk;
        if (marked) {
            if (runStart < 0)
                runStart = x;
            last = x;
        } else if (runStart >= 0 && x != last + step) {
            // A blank column ends the run: buttons stand apart.
            if (std::abs(last - runStart) + 1 >= kNarrowest)
                found.append(QRect(QPoint(std::min(runStart, last), top), QPoint(std::max(runStart, last), bottom)));
            runStart = -1;
        }
    }
    if (runStart >= 0 && std::abs(last - runStart) + 1 >= kNarrowest)
        found.append(QRect(QPoint(std::min(runStart, last), top), QPoint(std::max(runStart, last), bottom)));
    return found;
}

}  // namespace

TitleBar readTitleBar(const QImage& screen, QRect client, QMargins frame)
{
    TitleBar title;
    title.bar = QRect(client.left(), client.top() - frame.top(), client.width(), frame.top());
    if (frame.top() < 8 || !screen.rect().contains(title.bar))
        return title;
    // The middle of the bar's height: clear of its edge lines and corners.
    const int top = title.bar.top() + frame.top() / 4;
    const int bottom = title.bar.bottom() - frame.top() / 6;
    const int right = title.bar.right();
    const int left = title.bar.left();
    title.rightMarks = marks(screen, top, bottom, right - 1, right - kEndWidth, right);
    title.leftMarks = marks(screen, top, bottom, left + 1, left + kEndWidth / 2, left);
    return title;
}

}  // namespace testsupport
