/*
 * Keeps a control's position and size in twips as its own record, rect_, and pushes it to the
 * bound widget as whole pixels. Every geometry setter goes through Move, which stores the rect
 * first and then applies it, so a control without a widget still keeps what was written. Numbers
 * by name read and write that rect. Font accessors work only after bindWidget with hasFont set. A
 * left-button release inside the widget raises the click handler.
 */
#include "platform/control.h"

#include "platform/handler.h"

#include "platform/fonts.h"
#include "platform/screen.h"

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

void Control::setLeft(double twips) { Move(twips, rect_.top, rect_.width, rect_.height); }
void Control::setTop(double twips) { Move(rect_.left, twips, rect_.width, rect_.height); }
void Control::setWidth(double twips) { Move(rect_.left, rect_.top, twips, rect_.height); }
void Control::setHeight(double twips) { Move(rect_.left, rect_.top, rect_.width, twips); }

void Control::Move(double left, double top, double width, double height)
{
    // Negative sizes become zero here; left and top are kept as given, negative values included.
    rect_ = {left, top, std::max(0.0, width), std::max(0.0, height)};
    applyGeometry();
}

void Control::setSizeTwips(double width, double height)
{
    rect_.width = width;
    rect_.height = height;
    applyGeometry();
}

void Control::applyGeometry()
{
    if (!widget_)
        return;
    // Edges are rounded, not sizes, so that neighbours meet without gaps.
    const int x = PixelsX(rect_.left);
    const int y = PixelsY(rect_.top);
    widget_->setGeometry(x, y, PixelsX(rect_.left + rect_.width) - x,
                         PixelsY(rect_.top + rect_.height) - y);
}

// Counts as visible unless the widget itself was hidden, so a widget shown inside a hidden parent
// still answers true.
bool Control::Visible() const { return widget_ && !widget_->isHidden(); }

void Control::setVisible(bool visible)
{
    if (widget_)
        widget_->setVisible(visible);
}

std::optional<double> Control::Number(std::string_view property) const
{
    if (!widget_)
        return std::nullopt;
    // Answers the unrounded twips last written, not the widget's pixel geometry.
    if (property == "Left")
        return rect_.left;
    if (property == "Top")
        return rect_.top;
    if (property == "Width")
        return rect_.width;
    if (property == "Height")
        return rect_.height;
    return std::nullopt;
}

bool Control::setNumber(std::string_view property, double value)
{
    // Non-finite values and negative widths or heights are refused, but a negative Left or Top is
    // taken.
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
    // FontName keeps the design face as given, while the widget gets the installed family found
    // for it.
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

void Control::Click() { RunHandler(click_); }

void Control::mouseReleased(const QMouseEvent& event)
{
    // std::exchange reads and clears the flag at once, so only the one release that ends a double
    // click is skipped.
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
    // setParent hides the widget, so visibility was read beforehand. applyGeometry then places the
    // same twips in the new parent's coordinates before the widget is shown again and raised above
    // its siblings.
    widget_->setParent(parent);
    applyGeometry();
    widget_->setVisible(visible);
    widget_->raise();
}

}  // namespace platform
