// Controls of a window: properties by name and their failure report, fonts,
// shared pictures, control arrays, timers, the status and progress bars,
// graphical buttons and labels.

#include "platform/button.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/progressbar.h"
#include "platform/screen.h"
#include "platform/statusbar.h"
#include "platform/timer.h"

#include <QFontInfo>
#include <QLayout>
#include <QMenuBar>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace platform;

namespace {

ControlDef control(ControlType type, const char* name, TwipsRect rect, int index = -1)
{
    ControlDef def{type, name};
    def.rect = rect;
    def.index = index;
    return def;
}

// One window with a control of every kind, and two image arrays with gaps in
// their indexes. The order here is the order ControlAt follows.
const FormDef& testWindow()
{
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
        for (int index : {0, 1, 2, 3, 4, 5, 6, 8}) {
            ControlDef slot = control(ControlType::Image, "imgSlot",
                                      {120.0 + 700 * index, 2000, 600, 900}, index);
            slot.stretch = true;
            form.controls.push_back(slot);
        }
        ControlDef shape = control(ControlType::Shape, "shpBox", {6000, 120, 900, 600});
        shape.back = QColor(0, 128, 0);
        form.controls.push_back(shape);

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

constexpr int kControlCount = 18;

Picture solidPicture(int width, int height, QColor colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return std::make_shared<const QPixmap>(pixmap);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

}  // namespace

// A double-click as the window system delivers it: press, release, then the
// second press as a double-click event, and its release.
static void doubleClick(QWidget* widget)
{
    const QPointF at = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(at);
    QTest::mousePress(widget, Qt::LeftButton, {}, at.toPoint());
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at.toPoint());
    QMouseEvent second(QEvent::MouseButtonDblClick, at, global, Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(widget, &second);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at.toPoint());
}

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void init() { Screen::Override(Screen::Pixels(800, 600)); }
    void cleanup() { Screen::Override(std::nullopt); }

    void numbersByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("property");
        QTest::addColumn<bool>("present");
        QTest::addColumn<double>("value");
        QTest::newRow("label Left") << "lblBig" << -1 << "Left" << true << 120.0;
        QTest::newRow("label Top") << "lblBig" << -1 << "Top" << true << 240.0;
        QTest::newRow("label Width") << "lblBig" << -1 << "Width" << true << 2400.0;
        QTest::newRow("array element Height") << "imgSlot" << 8 << "Height" << true << 900.0;
        QTest::newRow("array element Left") << "imgSlot" << 8 << "Left" << true << 5720.0;
        QTest::newRow("button Top") << "cmdStop" << -1 << "Top" << true << 3200.0;
        QTest::newRow("label X1") << "lblBig" << -1 << "X1" << false << 0.0;
        QTest::newRow("label ScaleWidth") << "lblBig" << -1 << "ScaleWidth" << false << 0.0;
        QTest::newRow("frame ScaleHeight") << "Frame1" << -1 << "ScaleHeight" << false << 0.0;
        QTest::newRow("timer Left") << "Timer1" << -1 << "Left" << false << 0.0;
        QTest::newRow("lower case") << "lblBig" << -1 << "left" << false << 0.0;
    }
    void numbersByName()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, property);
        QFETCH(bool, present);
        QFETCH(double, value);
        Form form(testWindow());
        const Control* found = form.FindControl(name, index);
        QVERIFY(found);
        const std::optional<double> number = found->Number(property.toStdString());
        QCOMPARE(number.has_value(), present);
        if (present)
            QCOMPARE(*number, value);
    }

    void settingNumbersByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("property");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Left") << "lblBig" << "Left" << 450.5 << true;
        QTest::newRow("Top") << "shpBox" << "Top" << 30.0 << true;
        QTest::newRow("Width") << "cmdStop" << "Width" << 2000.0 << true;
        QTest::newRow("Height") << "Frame1" << "Height" << 0.0 << true;
        QTest::newRow("negative Width") << "cmdStop" << "Width" << -15.0 << false;
        QTest::newRow("not a number") << "lblBig" << "Left" << double(NAN) << false;
        QTest::newRow("X1") << "lblBig" << "X1" << 10.0 << false;
        QTest::newRow("ScaleWidth") << "Frame1" << "ScaleWidth" << 10.0 << false;
        QTest::newRow("timer Left") << "Timer1" << "Left" << 10.0 << false;
    }
    void settingNumbersByName()
    {
        QFETCH(QString, name);
        QFETCH(QString, property);
        QFETCH(double, value);
        QFETCH(bool, accepted);
        Form form(testWindow());
        Control* found = form.FindControl(name);
        QVERIFY(found);
        const std::optional<double> before = found->Number(property.toStdString());
        QCOMPARE(found->setNumber(property.toStdString(), value), accepted);
        const std::optional<double> after = found->Number(property.toStdString());
        if (accepted)
            QCOMPARE(after, std::optional<double>(value));
        else
            QCOMPARE(after, before);  // a refused write changes nothing
    }

    void onlyControlsWithTextHaveAFont_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("hasFont");
        QTest::newRow("label") << "lblBig" << -1 << true;
        QTest::newRow("button") << "cmdStop" << -1 << true;
        QTest::newRow("frame") << "Frame1" << -1 << true;
        QTest::newRow("image") << "imgOne" << 1 << false;
        QTest::newRow("shape") << "shpBox" << -1 << false;
        QTest::newRow("timer") << "Timer1" << -1 << false;
    }
    void onlyControlsWithTextHaveAFont()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(bool, hasFont);
        Form form(testWindow());
        Control* found = form.FindControl(name, index);
        QVERIFY(found);
        QCOMPARE(found->FontSize().has_value(), hasFont);
        QCOMPARE(found->FontName().has_value(), hasFont);
        QCOMPARE(found->setFontSize(13.5), hasFont);
        QCOMPARE(found->setFontName("Arial"), hasFont);
        if (hasFont)
            QCOMPARE(*found->FontSize(), 13.5);
    }

    void fontSizesReadBackAsDesigned()
    {
        Form form(testWindow());
        auto& label = form.Get<Label>("lblBig");
        QCOMPARE(*label.FontSize(), 9.75);
        QCOMPARE(*label.FontName(), QString("Arial"));
        QVERIFY(label.setFontSize(8.25));
        QCOMPARE(*label.FontSize(), 8.25);
        QVERIFY(!label.setFontSize(0));
        QVERIFY(!label.setFontSize(-3));
        QCOMPARE(*label.FontSize(), 8.25);
    }

    void fontNamesKeepTheDesignFace_data()
    {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("installed");
        QTest::newRow("Small Fonts") << "Small Fonts" << "DejaVu Sans";
        QTest::newRow("Arial") << "Arial" << "Liberation Sans";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans";
        QTest::newRow("Century Gothic") << "Century Gothic" << "URW Gothic";
    }
    void fontNamesKeepTheDesignFace()
    {
        QFETCH(QString, design);
        QFETCH(QString, installed);
        Form form(testWindow());
        auto& label = form.Get<Label>("lblBig");
        QVERIFY(label.setFontName(design));
        QCOMPARE(*label.FontName(), design);
        QCOMPARE(label.font().family(), installed);
        QVERIFY2(QFontInfo(label.font()).family().startsWith(installed),
                 qPrintable(QFontInfo(label.font()).family()));
        QCOMPARE(*label.FontSize(), 9.75);  // the name alone changes
        QVERIFY(!label.setFontName(QString()));
        QCOMPARE(*label.FontName(), design);
    }

    void aPictureIsSharedNotCopied()
    {
        Form form(testWindow());
        auto& source = form.Get<Image>("imgOne", 1);
        source.setPicture(solidPicture(40, 20, Qt::red));
        for (int index : {0, 8}) {
            auto& slot = form.Get<Image>("imgSlot", index);
            slot.setPicture(source.GetPicture());
            QCOMPARE(slot.GetPicture().get(), source.GetPicture().get());
        }
        QCOMPARE(source.GetPicture().use_count(), 3);
    }

    // Qt's style caches each drawn button under its palette's identity: a
    // window built again must reuse its buttons' palettes, or every window
    // opened adds to that cache.
    void windowsBuiltAgainShareTheirPalettes()
    {
        Form first(testWindow());
        Form second(testWindow());
        for (const char* name : {"cmdStop", "cmdPicture"}) {
            const QPalette a = first.Get<Button>(name).palette();
            const QPalette b = second.Get<Button>(name).palette();
            QCOMPARE(a.cacheKey(), b.cacheKey());
        }
        const QPalette plain = first.Get<Button>("cmdStop").palette();
        const QPalette yellow = first.Get<Button>("cmdPicture").palette();
        QCOMPARE(yellow.color(QPalette::Button), QColor(255, 255, 0));
        QVERIFY(plain.color(QPalette::Button) != QColor(255, 255, 0));
        QVERIFY(plain.cacheKey() != yellow.cacheKey());
        // The window's own colour still reaches its controls.
        QCOMPARE(plain.color(QPalette::Window), first.palette().color(QPalette::Window));
    }

    void controlArraysWithGaps()
    {
        Form form(testWindow());
        QCOMPARE(form.ControlCount(), kControlCount);
        QVERIFY(form.FindControl("imgOne", 1));
        QVERIFY(!form.FindControl("imgOne", 0));
        QVERIFY(!form.FindControl("imgOne"));
        for (int index : {0, 1, 2, 3, 4, 5, 6, 8})
            QCOMPARE(form.Get<Image>("imgSlot", index).Index(), index);
        QVERIFY(!form.FindControl("imgSlot", 7));
        QVERIFY(!form.FindControl("imgSlot", 9));

        QVERIFY_THROWS_EXCEPTION(std::logic_error, form.Get<Image>("imgSlot", 7));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, form.Get<Image>("imgOne"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, form.Get<Image>("imgMissing"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, form.Get<Label>("imgOne", 1));  // wrong kind

        // By position: definition order, array elements included.
        const FormDef& def = testWindow();
        for (int position = 0; position < form.ControlCount(); ++position) {
            const Control* at = form.ControlAt(position);
            QVERIFY(at);
            QCOMPARE(at->Name(), QString::fromLatin1(def.controls[size_t(position)].name));
            QCOMPARE(at->Index(), def.controls[size_t(position)].index);
        }
        QVERIFY(!form.ControlAt(-1));
        QVERIFY(!form.ControlAt(form.ControlCount()));
    }

    void aFrameHoldsItsChildren()
    {
        FormDef def = testWindow();
        ControlDef inside = control(ControlType::Label, "lblInside", {150, 300, 6000, 300});
        inside.container = "Frame1";
        def.controls.push_back(inside);
        Form form(def);
        auto& label = form.Get<Label>("lblInside");
        QCOMPARE(label.parentWidget(), &form.Get<Frame>("Frame1"));
        QCOMPARE(label.pos(), QPoint(10, 20));  // in the frame's coordinates
        QVERIFY(label.isVisibleTo(&form));
    }

    void aTimerTicksWhileEnabled()
    {
        Form form(testWindow());
        auto& timer = form.Get<Timer>("Timer1");
        int ticks = 0;
        timer.setTickHandler([&ticks] { ++ticks; });
        QCOMPARE(timer.Interval(), 20);
        QVERIFY(!timer.Enabled());
        QTest::qWait(60);
        QCOMPARE(ticks, 0);

        timer.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 2000);

        timer.setEnabled(false);
        QCoreApplication::processEvents();
        const int stopped = ticks;
        QTest::qWait(100);
        QCOMPARE(ticks, stopped);
    }

    void enablingARunningTimerAgainKeepsItsRhythm()
    {
        Form form(testWindow());
        auto& timer = form.Get<Timer>("Timer1");
        timer.setInterval(60);
        int ticks = 0;
        timer.setTickHandler([&ticks] { ++ticks; });
        timer.setEnabled(true);
        // Were each enabling a restart, a 60 ms timer enabled every 10 ms
        // would never tick.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 400) {
            timer.setEnabled(true);
            QTest::qWait(10);
        }
        QVERIFY2(ticks >= 1, qPrintable(QString::number(ticks)));
        timer.setEnabled(false);
    }

    void statusBarPanelRectangles()
    {
        Form form(testWindow());
        auto& bar = form.Get<StatusBar>("StatusBar1");
        QCOMPARE(bar.PanelCount(), 5);
        const double widths[] = {1500, 2250, 1200, 900, 1005};
        std::optional<QRect> previous;
        for (int part = 0; part < 5; ++part) {
            const std::optional<QRect> rect = bar.PanelRect(part);
            QVERIFY(rect);
            QCOMPARE(rect->width(), PixelsX(widths[part]));
            QVERIFY(rect->height() > 0);
            QVERIFY(bar.rect().contains(*rect));
            if (previous) {
                QCOMPARE(rect->top(), previous->top());
                QVERIFY(rect->left() > previous->right());
                QVERIFY(rect->left() - previous->right() <= 4);
            } else {
                QCOMPARE(rect->left(), 0);
            }
            previous = rect;
        }
        QCOMPARE(bar.PanelRect(5), std::nullopt);
        QCOMPARE(bar.PanelRect(-1), std::nullopt);
    }

    void statusBarDateAndTimePanels()
    {
        Form form(testWindow());
        auto& bar = form.Get<StatusBar>("StatusBar1");
        QCOMPARE(bar.PanelDisplay(1), QString("een"));
        const QString date = bar.PanelDisplay(3);
        const QString time = bar.PanelDisplay(4);
        QVERIFY2(QRegularExpression(R"(^\d{1,2}-\d{1,2}-\d{2,4}$)").match(date).hasMatch(),
                 qPrintable(date));
        QVERIFY2(QRegularExpression(R"(^\d{2}:\d{2}$)").match(time).hasMatch(), qPrintable(time));
        bar.setPanelText(5, "Geld is fijn");
        QCOMPARE(bar.PanelDisplay(5), QString("Geld is fijn"));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, bar.GetPanel(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, bar.GetPanel(6));
    }

    void progressBarValueStaysInRange_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("shown");
        QTest::newRow("inside") << 75.0 << 75.0;
        QTest::newRow("at Max") << 150.0 << 150.0;
        QTest::newRow("past Max") << 151.0 << 150.0;
        QTest::newRow("far past Max") << 1000.0 << 150.0;
        QTest::newRow("below Min") << -4.0 << 0.0;
    }
    void progressBarValueStaysInRange()
    {
        QFETCH(double, value);
        QFETCH(double, shown);
        Form form(testWindow());
        auto& bar = form.Get<ProgressBar>("ProgressBar1");
        QCOMPARE(bar.Max(), 150.0);
        bar.setValue(value);
        QCOMPARE(bar.Value(), shown);
    }

    void buttonAccessKeyAndClick()
    {
        Form form(testWindow());
        auto& button = form.Get<Button>("cmdStop");
        int clicks = 0;
        button.setClickHandler([&clicks] { ++clicks; });
        QCOMPARE(button.shortcut(), QKeySequence::mnemonic("&Stop"));
        QVERIFY(showActive(form));

        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        // The access key presses the button visibly, so the click comes a
        // moment later.
        QTest::keyClick(&form, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(clicks, 2);

        button.setEnabled(false);
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::keyClick(&form, Qt::Key_S, Qt::AltModifier);
        QTest::qWait(300);
        QCOMPARE(clicks, 2);
    }

    void graphicalButtonClipsALargePicture()
    {
        Form form(testWindow());
        auto& button = form.Get<Button>("cmdPicture");
        button.setPicture(solidPicture(400, 300, Qt::red));
        QVERIFY(showActive(form));
        const QImage shot = button.grab().toImage();
        QCOMPARE(shot.size(), button.size());
        const QColor red(Qt::red);
        // Centre of the picture area: the picture.
        QCOMPARE(shot.pixelColor(button.width() / 2, button.height() / 3), red);
        // The edge and the caption line stay the button's own.
        QVERIFY(shot.pixelColor(0, 0) != red);
        QVERIFY(shot.pixelColor(button.width() / 2, 0) != red);
        QVERIFY(shot.pixelColor(button.width() - 1, button.height() / 3) != red);
        QCOMPARE(shot.pixelColor(3, button.height() - 4), QColor(255, 255, 0));
    }

    void imageSizes()
    {
        Form form(testWindow());
        Screen::Override(ScreenMetrics{9600, 7200, 12, 12});
        auto& natural = form.Get<Image>("imgOne", 1);
        natural.setPicture(solidPicture(40, 20, Qt::blue));
        QCOMPARE(natural.Width(), 480.0);
        QCOMPARE(natural.Height(), 240.0);
        QCOMPARE(natural.size(), QSize(40, 20));
        QCOMPARE(natural.Left(), 3000.0);  // the corner stays

        auto& stretched = form.Get<Image>("imgSlot", 2);
        stretched.setPicture(solidPicture(40, 20, Qt::blue));
        QCOMPARE(stretched.Width(), 600.0);
        QCOMPARE(stretched.Height(), 900.0);
    }

    // A child who double-clicks a card or a label means one click: the
    // release that ends a double-click is no second click.
    void mouseClicksOnImagesAndLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::newRow("image") << "imgSlot" << 0;
        QTest::newRow("label") << "lblBig" << -1;
    }
    void mouseClicksOnImagesAndLabels()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        Form form(testWindow());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Control& control = *form.FindControl(name, index);
        int clicks = 0;
        control.setClickHandler([&clicks] { ++clicks; });
        QWidget* widget = control.Widget();
        QTest::mouseClick(widget, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QTest::mouseClick(widget, Qt::RightButton);
        QCOMPARE(clicks, 1);
        doubleClick(widget);
        QCOMPARE(clicks, 2);
        QTest::mouseClick(widget, Qt::LeftButton);
        QCOMPARE(clicks, 3);
        // Pressed inside, released outside: no click.
        QTest::mousePress(widget, Qt::LeftButton);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(clicks, 3);
    }

    void refreshRepaintsAtOnce()
    {
        Form form(testWindow());
        auto& image = form.Get<Image>("imgSlot", 0);
        image.setPicture(solidPicture(40, 20, Qt::red));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCoreApplication::processEvents();
        PaintCounter counter;
        image.installEventFilter(&counter);
        image.setPicture(solidPicture(40, 20, Qt::blue));
        QCOMPARE(counter.count, 0);  // an ordinary change waits for the event loop
        image.Refresh();
        QCOMPARE(counter.count, 1);
    }

    void menuItemsSitInTheirMenuAndClick()
    {
        FormDef def{"MDIMenu"};
        def.kind = FormKind::MdiFrame;
        def.rect = {0, 0, 9000, 6000};
        ControlDef open{ControlType::Menu, "mnuOpen"};
        open.caption = "OPENEN ";
        ControlDef basis{ControlType::Menu, "mnuBasis"};
        basis.caption = "&Basis";
        basis.container = "mnuOpen";
        def.controls = {open, basis};
        Form form(def);

        auto* bar = qobject_cast<QMenuBar*>(form.layout()->menuBar());
        QVERIFY(bar);
        QCOMPARE(bar->actions().size(), 1);
        QAction* top = bar->actions().first();
        QCOMPARE(top->text(), QString("OPENEN "));
        QVERIFY(top->menu());
        auto& item = form.Get<Menu>("mnuBasis");
        QCOMPARE(top->menu()->actions(), QList<QAction*>({item.Action()}));
        QCOMPARE(item.Caption(), QString("&Basis"));
        QVERIFY(!item.Number("Left"));

        int clicks = 0;
        item.setClickHandler([&clicks] { ++clicks; });
        item.Action()->trigger();
        QCOMPARE(clicks, 1);
    }

    void labelCaptionLineBreaks()
    {
        Form form(testWindow());
        auto& label = form.Get<Label>("lblFit");
        label.setCaption("twee");
        const double oneLine = label.Height();
        const double oneWidth = label.Width();
        label.setCaption("een\r\ntwee");
        QCOMPARE(label.Caption(), QString("een\r\ntwee"));
        QCOMPARE(label.text(), QString("een\ntwee"));
        QVERIFY(label.Height() > 1.8 * oneLine);
        QCOMPARE(label.Width(), oneWidth);  // the longer line decides
    }

    void labelAutoSizeKeepsItsCorner()
    {
        Form form(testWindow());
        auto& label = form.Get<Label>("lblFit");
        QCOMPARE(label.Left(), 300.0);
        QCOMPARE(label.Top(), 900.0);
        const double shortWidth = label.Width();
        QVERIFY(shortWidth != 150.0);  // sized to "een", not the design size
        label.setCaption("een veel langere tekst");
        QVERIFY(label.Width() > 3 * shortWidth);
        QCOMPARE(label.Left(), 300.0);
        QCOMPARE(label.Top(), 900.0);
        QCOMPARE(label.pos(), QPoint(20, 60));
        QCOMPARE(label.width(), PixelsX(300 + label.Width()) - 20);
        QVERIFY(label.width() >= label.sizeHint().width());

        const double bigWidth = label.Width();
        QVERIFY(label.setFontSize(24));
        QVERIFY(label.Width() > 1.5 * bigWidth);
        QCOMPARE(label.Left(), 300.0);
    }
};

QTEST_MAIN(TestControls)
#include "test_controls.moc"
