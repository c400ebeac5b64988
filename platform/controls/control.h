#pragma once
// What a control of a window has beyond its Qt object: an index inside a
// control array, a Tag text, a position and size in unrounded twips, the
// numeric properties the scaling routine reads and writes by name, the design
// face of its font, and a click handler. Its name is the Qt object's
// objectName; the widget's own geometry and visibility are the control's, and
// the twips only add back what rounding to whole pixels took off.
// Hand-made, as Qt has no twips, control arrays or properties read by name;
// a plain class beside the control's Qt class, which is its QObject already,
// so its click is a handler run as every handler runs, not a signal.

#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class QObject;
class QWidget;

namespace platform {

struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Kinds that the scaling routine scales by properties of their own. No
// window of the game has one, so every control here is Other; the routine
// still tests each control, and its tests give a stand-in control each kind.
enum class ControlKind { Other, Line, PictureBox, Toolbar };

class Control {
public:
    // self: the control's own Qt object, which takes the name.
    Control(QObject* self, const QString& name, int index);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The control as a Qt object; its objectName is the control's name.
    QObject* object() const { return object_; }
    int Index() const { return index_; }  // -1 when not in a control array
    QString Tag;

    virtual ControlKind kind() const { return ControlKind::Other; }

    // The twips written last, unrounded, while the widget still stands where
    // they put it; else the widget's own geometry in twips.
    TwipsRect twipsGeometry() const;
    double Left() const { return twipsGeometry().left; }
    double Top() const { return twipsGeometry().top; }
    double Width() const { return twipsGeometry().width; }
    double Height() const { return twipsGeometry().height; }
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void setTwipsGeometry(double left, double top, double width, double height);

    // Numeric properties by name ("Left", "Top", "Width", "Height" on every
    // control with a window; more on some kinds). Reading a property the
    // control lacks gives nothing; writing one returns false.
    virtual std::optional<double> number(std::string_view property) const;
    virtual bool setNumber(std::string_view property, double value);

    // Font.Size in points and Font.Name as designed; controls without a font
    // answer nothing and refuse writes.
    std::optional<double> fontSize() const;
    bool setFontSize(double points);
    std::optional<QString> fontName() const;
    bool setFontName(const QString& designFace);
    void setDesignFont(const QString& designFace, double points, bool bold);

    void setClickHandler(std::function<void()> handler) { click_ = std::move(handler); }
    void raiseClick();  // raises the click event as if the user clicked

    // The control's own window; nullptr for controls without one (timer, menu).
    QWidget* widget() const { return widget_; }

    // Gives the control a new parent window (the user32 SetParent of old);
    // the twips geometry is then measured in the new parent.
    void setParentWidget(QWidget* parent);

protected:
    // Subclasses with a window call this from their constructor.
    void bindWidget(QWidget* widget, bool hasFont);
    // Called after the font changed (auto-size labels resize themselves).
    virtual void fontChanged() {}
    void setSizeTwips(double width, double height);

private:
    QObject* object_;
    int index_;
    TwipsRect written_;  // unrounded, as last written
    QRect placed_;       // the pixels they gave, where the widget was put
    QWidget* widget_ = nullptr;
    bool hasFont_ = false;
    QString fontName_;
    std::function<void()> click_;
};

// The control of that name and array index (-1 outside an array), or nullptr.
Control* findControl(const std::vector<Control*>& controls, const QString& name, int index = -1);

}  // namespace platform
