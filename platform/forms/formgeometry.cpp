#include "platform/forms/formgeometry.h"

#include "platform/desktop/screen.h"
#include "platform/desktop/windowframe.h"
#include "platform/forms/dialogborder.h"

#include <QMainWindow>
#include <QMdiSubWindow>

#include <algorithm>
#include <cmath>

namespace platform {

FormGeometry::FormGeometry(QMainWindow& window, FormKind kind, Border border, const TwipsRect& rect,
                           WindowFrame* frame)
    : window_(window), kind_(kind), border_(border), rect_(rect), frame_(frame)
{
}

QWidget& FormGeometry::outer() const
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window_.parentWidget()))
        return *sub;
    return window_;
}

QMargins FormGeometry::outerMargins() const
{
    if (kind_ == FormKind::MdiChild)
        return border_ == Border::FixedDialog ? DialogBorder::margins() : QMargins();
    QMargins margins = frame_ ? frame_->margins() : QMargins();
    if (kind_ == FormKind::MdiFrame)
        if (const QWidget* bar = window_.menuWidget())
            margins.setTop(margins.top() + bar->sizeHint().height());
    return margins;
}

// The margins' share of the outer box's width and height, in twips.
double FormGeometry::marginsX() const
{
    const QMargins outer = outerMargins();
    return twipsX(outer.left() + outer.right());
}

double FormGeometry::marginsY() const
{
    const QMargins outer = outerMargins();
    return twipsY(outer.top() + outer.bottom());
}

double FormGeometry::width() const { return rect_.width + marginsX(); }
double FormGeometry::height() const { return rect_.height + marginsY(); }

bool FormGeometry::setWidth(double twips)
{
    if (std::isfinite(twips))
        rect_.width = std::max(0.0, twips - marginsX());
    return std::isfinite(twips);
}

bool FormGeometry::setHeight(double twips)
{
    if (std::isfinite(twips))
        rect_.height = std::max(0.0, twips - marginsY());
    return std::isfinite(twips);
}

bool FormGeometry::moveTo(double left, double top)
{
    if (!std::isfinite(left) || !std::isfinite(top))
        return false;
    rect_.left = left;
    rect_.top = top;
    return true;
}

bool FormGeometry::centreOnScreen()
{
    return moveTo((Screen::Width() - width()) / 2, (Screen::Height() - height()) / 2);
}

void FormGeometry::apply()
{
    // Maximised, the frame keeps the size the manager gave it (a new
    // geometry would also end the maximised state); its restored geometry
    // was settled before it was shown.
    if (kind_ == FormKind::MdiFrame && (window_.windowState() & Qt::WindowMaximized))
        return;
    const int width = pixelsX(rect_.width);
    const int height = pixelsY(rect_.height);
    const QPoint position(pixelsX(rect_.left), pixelsY(rect_.top));
    if (kind_ == FormKind::MdiFrame) {
        // The client area is what lies below the menu bar.
        const QWidget* bar = window_.menuWidget();
        window_.resize(width, height + (bar ? bar->sizeHint().height() : 0));
    } else if (border_ == Border::Sizable) {
        window_.resize(width, height);
    } else {
        window_.setFixedSize(width, height);
    }
    QWidget& outer = this->outer();
    if (&outer != &window_) {
        outer.setGeometry(QRect(position, QSize(width, height).grownBy(outerMargins())));
        return;
    }
    // Never above or left of the screen's available area, so that the
    // title bar and its buttons stay within reach on a small screen.
    const QPoint first = Screen::availableTopLeft();
    const QPoint placed(std::max(position.x(), first.x()), std::max(position.y(), first.y()));
    if (placed.x() != position.x())
        rect_.left = twipsX(placed.x());
    if (placed.y() != position.y())
        rect_.top = twipsY(placed.y());
    QMargins assumed;
    if (frame_ && !window_.testAttribute(Qt::WA_Mapped))
        assumed = frame_->assumeForPlacement();
    if (window_.testAttribute(Qt::WA_WState_Created) && !window_.testAttribute(Qt::WA_Mapped)) {
        // Qt knows no frame for a native window not yet on the screen and
        // would put the client area where the frame belongs: the client
        // area goes inside the frame the manager announced instead.
        window_.setGeometry(QRect(placed + QPoint(assumed.left(), assumed.top()), window_.size()));
    } else {
        window_.move(placed);
    }
}

void FormGeometry::keepCentre(QSize growth)
{
    rect_.left -= twipsX(growth.width()) / 2;
    rect_.top -= twipsY(growth.height()) / 2;
    window_.move(pixelsX(rect_.left), pixelsY(rect_.top));
}

}  // namespace platform
