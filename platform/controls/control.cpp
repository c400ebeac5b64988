#include "platform/controls/control.h"

#include "platform/forms/handler.h"

#include "platform/text/fonts.h"
#include "platform/desktop/screen.h"

#include <QMouseEvent>
#include <QWidget>

#include <cmath>
#include <utility>

namespace platform {

Control::Control(QString name, int index) : name_(std::move(name)), index_(index) {}
Control::~Control() = default;

void Control::bindWidget(QWidget* widget, bool hasFont)
{
    widget_ = widget;
    hasFont_ = hasFont;
}

namespace {
// Edges are rounded, not sizes, so that neighbours meet without gaps.
QRect pixelRect(const TwipsRect& twips)
{
    const int x = PixelsX(twips.left);
    const int y = PixelsY(twips.top);
    return QRect(x, y, PixelsX(twips.left + twips.width) - x, PixelsY(twips.top + twips.height) - y);
}
}  // namespace

TwipsRect Control::Geometry() const
{
    if (!widget_)
        return written_;
    const QRect now = widget_->geometry();
    if (now == placed_)
        return written_;
    return {TwipsX(now.x()), TwipsY(now.y()), TwipsX(now.width()), TwipsY(now.height())};
}

void Control::setLeft(double twips)
{
    const TwipsRect r = Geometry();
    Move(twips, r.top, r.width, r.height);
}

void Control::setTop(double twips)
{
    const TwipsRect r = Geometry();
    Move(r.left, twips, r.width, r.height);
}

void Control::setWidth(double twips)
{
    const TwipsRect r = Geometry();
    Move(r.left, r.top, twips, r.height);
}

void Control::setHeight(double twips)
{
    const TwipsRect r = Geometry();
    Move(r.left, r.top, r.width, twips);
}

void Control::Move(double left, double top, double width, double height)
{
    written_ = {left, top, std::max(0.0, width), std::max(0.0, height)};
    if (!widget_)
        return;
    placed_ = pixelRect(written_);
    widget_->setGeometry(placed_);
}

void Control::setSizeTwips(double width, double height)
{
    const TwipsRect r = Geometry();
    Move(r.left, r.top, width, height);
}

bool Control::Visible() const { return widget_ && !widget_->isHidden(); }

std::optional<double> Control::Number(std::string_view property) const
{
    if (!widget_)
        return std::nullopt;
    const TwipsRect r = Geometry();
    if (property == "Left")
        return r.left;
    if (property == "Top")
        return r.top;
    if (property == "Width")
        return r.width;
    if (property == "Height")
        return r.height;
    return std::nullopt;
}

bool Control::setNumber(std::string_view property, double value)
{
    if (!widget_ || !std::isfinite(value))
        return false;
    if (property == "Left")
        setLeft(value);
    else if (property == "Top")
        setTop(value);
    else if (property == "Width" && value >= 0)
        setWidth(value);
    else if (property == "Height" && value >= 0)
        setHeight(value);
    else
        return false;
    return true;
}

std::optional<double> Control::FontSize() const
{
    if (!hasFont_)
        return std::nullopt;
    return widget_->font().pointSizeF();
}

bool Control::setFontSize(double points)
{
    if (!hasFont_ || !(points > 0) || !std::isfinite(points))
        return false;
    QFont font = widget_->font();
    font.setPointSizeF(points);
    widget_->setFont(font);
    fontChanged();
    return true;
}

std::optional<QString> Control::FontName() const
{
    if (!hasFont_)
        return std::nullopt;
    return fontName_;
}

bool Control::setFontName(const QString& designFace)
{
    if (!hasFont_ || designFace.isEmpty())
        return false;
    fontName_ = designFace;
    QFont font = widget_->font();
    font.setFamily(InstalledFamily(designFace));
    widget_->setFont(font);
    fontChanged();
    return true;
}

void Control::setFont(const QString& designFace, double points, bool bold)
{
    if (!hasFont_)
        return;
    fontName_ = designFace;
    widget_->setFont(DesignFont(designFace, points, bold));
    fontChanged();
}

void Control::Click() { runHandler(click_); }

void Control::mouseReleased(const QMouseEvent& event)
{
    const bool endsDoubleClick = std::exchange(inDoubleClick_, false);
    if (!endsDoubleClick && event.button() == Qt::LeftButton && widget_ &&
        widget_->rect().contains(event.position().toPoint()))
        Click();
}

void Control::setParentWidget(QWidget* parent)
{
    if (!widget_)
        return;
    // A widget given a new parent is hidden: it keeps what it was.
    const bool visible = Visible();
    // The widget keeps its geometry, now measured in the new parent.
    widget_->setParent(parent);
    widget_->setVisible(visible);
    widget_->raise();
}

}  // namespace platform
