#pragma once
// What a window manager drew in a window's title bar, read from a
// screenshot: the marks (buttons, the window icon) at either end of the bar,
// told apart from the bar's own background, column by column.

#include <QImage>
#include <QList>
#include <QMargins>
#include <QRect>

namespace testsupport {

struct TitleBar {
    QRect bar;               // the title bar on the screen, between the side borders
    QList<QRect> rightMarks; // from the right end inwards
    QList<QRect> leftMarks;  // from the left end inwards
};

// The title bar above client, framed by frame, as screen shows it. The ends
// searched are wide enough for a row of buttons and narrow enough to miss a
// title centred in a game window.
TitleBar readTitleBar(const QImage& screen, QRect client, QMargins frame);

}  // namespace testsupport
