/*
 * Builds one shared window definition with a control of every kind and gives the control tests
 * small helpers to make controls and solid pictures, count paints, show a window active and send a
 * double-click. testWindow builds its definition once, on the first call, and returns that same
 * object on every later call. A test that copies it and adds controls leaves the shared one
 * unchanged. kControlCount has to match the number of controls pushed into that definition.
 */
#pragma once
// The window the control tests share: one control of each kind, and small
// helpers to show, paint and click it.

#include "platform/controls/button.h"
#include "platform/forms/form.h"
#include "platform/controls/frame.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/menu.h"
#include "platform/controls/progressbar.h"
#include "platform/desktop/screen.h"
#include "platform/controls/statusbar.h"
#include "platform/controls/timer.h"

#include <QFontInfo>
#include <QLayout>
#include <QMenuBar>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace platform;

namespace testsupport {

// Builds a ControlDef of the given kind and name with its rectangle in twips. The default index of
// -1 is what the tests pass for a control that is not an array element.
inline ControlDef control(ControlType type, const char* name, TwipsRect rect, int index = -1)
{
    ControlDef def{type, name};
    def.rect = rect;
    def.index = index;
    return def;
}

// One window with a control of every kind, and two image arrays with gaps in
// their indexes. The order here is the order controlAt follows.
inline const FormDef& testWindow()
{
    // The lambda runs only on the first call. Every Form built from the result therefore sees the
    // same controls in the same order.
    static const FormDef def = [] {
        FormDef form{"frmControls"};
        form.rect = {0, 0, 9000, 6000};

        ControlDef big = control(ControlType::Label, "lblBig", {120, 240, 2400, 600});
        big.caption = "Je raadt";
        big.font = {"Arial", 9.75, false};
        form.controls.push_back(big);

        ControlDef fitted = control(ControlType::Label, "lblFit", {300, 900, 150, 150});
        fitted.caption = "een";
        fitted.autoSize = true;
        fitted.font = {"Arial", 12, true};
        form.controls.push_back(fitted);

        form.controls.push_back(control(ControlType::Image, "imgOne", {3000, 120, 600, 600}, 1));
        // imgSlot gets indexes 0 to 6 and 8, with 7 left out, and each slot sits 700 twips further
        // right. For example, index 8 lands at 120 + 700 * 8 = 5720, the Left that the control
        // tests expect.
        for (int index : {0, 1, 2, 3, 4, 5, 6, 8}) {
            ControlDef slot = control(ControlType::Image, "imgSlot",
                                      {120.0 + 700 * index, 2000, 600, 900}, index);
            slot.stretch = true;
            form.controls.push_back(slot);
        }
        ControlDef shape = control(ControlType::Shape, "shpBox", {6000, 120, 900, 600});
        shape.back = QColor(0, 128, 0);
        form.controls.push_back(shape);

        // The timer gets an empty rectangle, and the control tests expect it to report no Left at
        // all.
        ControlDef timer = control(ControlType::Timer, "Timer1", {});
        timer.interval = 20;
        timer.enabled = false;
        form.controls.push_back(timer);

        ControlDef stop = control(ControlType::Button, "cmdStop", {120, 3200, 1200, 450});
        stop.caption = "&Stop";
        form.controls.push_back(stop);

        ControlDef picture = control(ControlType::Button, "cmdPicture", {1500, 3200, 900, 900});
        picture.caption = "munt";
        picture.graphical = true;
        picture.back = QColor(255, 255, 0);
        form.controls.push_back(picture);

        ControlDef status = control(ControlType::StatusBar, "StatusBar1", {0, 5500, 9000, 375});
        status.panels = {{PanelStyle::Text, 1500, "een"},
                         {PanelStyle::Text, 2250, "twee"},
                         {PanelStyle::Date, 1200, ""},
                         {PanelStyle::Time, 900, ""},
                         {PanelStyle::Text, 1005, "vijf"}};
        form.controls.push_back(status);

        ControlDef progress = control(ControlType::ProgressBar, "ProgressBar1", {0, 4500, 4500, 300});
        progress.max = 150;
        form.controls.push_back(progress);

        form.controls.push_back(control(ControlType::Frame, "Frame1", {4800, 3200, 3000, 1500}));
        return form;
    }();
    return def;
}

// This count must equal the controls pushed in testWindow: 2 labels + imgOne + 8 imgSlot elements
// + shape, timer, 2 buttons, status bar, progress bar and frame = 2 + 1 + 8 + 7 = 18.
constexpr int kControlCount = 18;

// Fills a pixmap of the given size with one colour and wraps it as a shared const Picture, for
// tests that need a picture without loading one.
inline Picture solidPicture(int width, int height, QColor colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return std::make_shared<const QPixmap>(pixmap);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int count = 0;
    // Returns false so the widget still receives and handles every event. Installed as an event
    // filter, it only observes.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Shows and activates the window, then waits for the window system to report it active. The result
// is false if that report does not arrive within QTest's wait.
inline bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// A double-click as the window system delivers it: press, release, then the
// second press as a double-click event, and its release.
inline void doubleClick(QWidget* widget)
{
    // Aims at the widget's centre. The double-click event needs both a local and a global
    // position, so the global one is mapped from it.
    const QPointF at = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(at);
    QTest::mousePress(widget, Qt::LeftButton, {}, at.toPoint());
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at.toPoint());
    // The second press is built by hand as a MouseButtonDblClick event and sent synchronously, so
    // the widget never sees a second plain press.
    QMouseEvent second(QEvent::MouseButtonDblClick, at, global, Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(widget, &second);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at.toPoint());
}

}  // namespace testsupport
