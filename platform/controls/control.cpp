// What every control adds to its Qt object: unrounded twips, numbers by name, its design font, its click.
#include "platform/controls/control.h"

#include "platform/controls/handler.h"

#include "platform/text/fonts.h"
#include "platform/desktop/screen.h"

#include <QWidget>

#include <cmath>

namespace platform {

Control::Control(QObject* self, const QString& name, int index) : object_(self), index_(index)
{
    // The name lives only as the Qt object's objectName, which findControl compares.
    self->setObjectName(name);
}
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
    const int x = pixelsX(twips.left);
    const int y = pixelsY(twips.top);
    return QRect(x, y, pixelsX(twips.left + twips.width) - x, pixelsY(twips.top + twips.height) - y);
}
}  // namespace

TwipsRect Control::twipsGeometry() const
{
    // Without a widget, the written twips are all there is. With one, they are trusted only while
    // the widget still has the pixel rectangle they produced; once anything else has moved or
    // resized it, its pixels are converted back to twips instead.
    if (!widget_)
        return written_;
    const QRect now = widget_->geometry();
    if (now == placed_)
        return written_;
    return {twipsX(now.x()), twipsY(now.y()), twipsX(now.width()), twipsY(now.height())};
}

void Control::setLeft(double twips)
{
    // Each setter starts from the current geometry, so the three values it does not change keep
    // their unrounded twips rather than being rebuilt from rounded pixels.
    const TwipsRect r = twipsGeometry();
    setTwipsGeometry(twips, r.top, r.width, r.height);
}

void Control::setTop(double twips)
{
    const TwipsRect r = twipsGeometry();
    setTwipsGeometry(r.left, twips, r.width, r.height);
}

void Control::setWidth(double twips)
{
    const TwipsRect r = twipsGeometry();
    setTwipsGeometry(r.left, r.top, twips, r.height);
}

void Control::setHeight(double twips)
{
    const TwipsRect r = twipsGeometry();
    setTwipsGeometry(r.left, r.top, r.width, twips);
}

void Control::setTwipsGeometry(double left, double top, double width, double height)
{
    // The rect is stored even without a widget, and negative sizes become zero.
    written_ = {left, top, std::max(0.0, width), std::max(0.0, height)};
    if (!widget_)
        return;
    // placed_ records the exact pixels set, which twipsGeometry later compares against the
    // widget's geometry.
    placed_ = pixelRect(written_);
    widget_->setGeometry(placed_);
}

void Control::setSizeTwips(double width, double height)
{
    const TwipsRect r = twipsGeometry();
    setTwipsGeometry(r.left, r.top, width, height);
}

std::optional<double> Control::number(std::string_view property) const
{
    if (!widget_)
        return std::nullopt;
    // Reads through twipsGeometry, so a widget moved by other code reports where it now stands.
    const TwipsRect r = twipsGeometry();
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
    // Non-finite values and negative widths or heights are refused; a negative Left or Top is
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

std::optional<double> Control::fontSize() const
{
    if (!hasFont_)
        return std::nullopt;
    return widget_->font().pointSizeF();
}

bool Control::setFontSize(double points)
{
    // The negated comparison refuses NaN as well as zero and negatives.
    if (!hasFont_ || !(points > 0) || !std::isfinite(points))
        return false;
    QFont font = widget_->font();
    font.setPointSizeF(points);
    widget_->setFont(font);
    fontChanged();
    return true;
}

std::optional<QString> Control::fontName() const
{
    if (!hasFont_)
        return std::nullopt;
    return fontName_;
}

bool Control::setFontName(const QString& designFace)
{
    if (!hasFont_ || designFace.isEmpty())
        return false;
    // The design face is kept as given for fontName, while the widget gets the installed family
    // found for it.
    fontName_ = designFace;
    QFont font = widget_->font();
    font.setFamily(installedFamily(designFace));
    widget_->setFont(font);
    fontChanged();
    return true;
}

void Control::setDesignFont(const QString& designFace, double points, bool bold)
{
    if (!hasFont_)
        return;
    fontName_ = designFace;
    widget_->setFont(designFont(designFace, points, bold));
    fontChanged();
}

void Control::raiseClick() { runHandler(click_); }

void Control::setParentWidget(QWidget* parent)
{
    if (!widget_)
        return;
    // A widget given a new parent is hidden: it keeps what it was.
    const bool visible = !widget_->isHidden();
    // The widget keeps its geometry, now measured in the new parent.
    widget_->setParent(parent);
    // The pixel rectangle is unchanged and still equals placed_, so twipsGeometry goes on
    // answering the written twips. raise puts the widget above its new siblings.
    widget_->setVisible(visible);
    widget_->raise();
}

Control* findControl(const std::vector<Control*>& controls, const QString& name, int index)
{
    // Returns the first control in list order whose index and name both match. The index must
    // match exactly, so -1 finds only a control outside an array.
    for (Control* control : controls)
        if (control->Index() == index && control->object()->objectName() == name)
            return control;
    return nullptr;
}

}  // namespace platform
