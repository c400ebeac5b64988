// Twips and pixels: the conversions on screens of 15 and 12 twips per pixel,
// and positions and sizes kept exactly as written while the widgets sit at
// whole pixels.

#include "loggedform.h"

#include "platform/controls/label.h"
#include "platform/desktop/screen.h"
#include "platform/controls/statusbar.h"

#include <QMdiSubWindow>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace platform;

namespace {

// Describes an 800 by 600 pixel screen: its size in twips is pixels times twips per pixel, so
// screenOf(12, 10) gives 9600 by 6000 twips, as screenMetrics checks.
ScreenMetrics screenOf(double twipsPerPixelX, double twipsPerPixelY)
{
    return {800 * twipsPerPixelX, 600 * twipsPerPixelY, twipsPerPixelX, twipsPerPixelY};
}

// At 15 twips per pixel the window is 400 by 300 pixels, the labels sit side by side at 0 and 600
// twips, and the status bar is 375 / 15 = 25 pixels high.
FormDef windowWithTwoLabels()
{
    FormDef def{"frmGeometry"};
    def.rect = {1500, 750, 6000, 4500};
    def.font = {"Arial", 12, false};
    ControlDef first{ControlType::Label, "lblFirst"};
    first.rect = {0, 0, 600, 300};
    ControlDef second{ControlType::Label, "lblSecond"};
    second.rect = {600, 0, 600, 300};
    ControlDef status{ControlType::StatusBar, "StatusBar1"};
    status.rect = {0, 0, 1000, 375};
    status.dockBottom = true;
    def.controls = {first, second, status};
    return def;
}

// The frame and child definitions are built once and registered in initTestCase, so start and Show
// can find them by name.
const FormDef& frameDef()
{
    static const FormDef def = [] {
        FormDef d{"MDIGeometry"};
        d.kind = FormKind::MdiFrame;
        d.rect = {0, 0, 9000, 7500};
        return d;
    }();
    return def;
}
const FormDef& childDef()
{
    static const FormDef def = [] {
        FormDef d{"frmPlaced"};
        d.kind = FormKind::MdiChild;
        d.rect = {1200, 600, 3000, 2400};
        return d;
    }();
    return def;
}

}  // namespace

class TestGeometry : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        testsupport::registerLogged(frameDef());
        testsupport::registerLogged(childDef());
        // A window not yet framed reckons with the frame the last one got:
        // one framed window first, so every window here knows its frame.
        Form framed(windowWithTwoLabels());
        framed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&framed));
    }
    void cleanup()
    {
        testsupport::unloadEverything();
        Screen::setOverride(std::nullopt);
    }

    void screenMetrics()
    {
        // As checked here, an 800 by 600 pixel screen comes out at 15 twips per pixel: 800 * 15 =
        // 12000 twips wide.
        Screen::setOverride(Screen::metricsOf(800, 600));
        QCOMPARE(Screen::Width(), 12000.0);
        QCOMPARE(Screen::Height(), 9000.0);
        QCOMPARE(Screen::TwipsPerPixelX(), 15.0);
        Screen::setOverride(screenOf(12, 10));
        QCOMPARE(Screen::Width(), 9600.0);
        QCOMPARE(Screen::TwipsPerPixelY(), 10.0);

        // Without an override, the metrics come from the real screen.
        Screen::setOverride(std::nullopt);
        const QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(Screen::TwipsPerPixelX() > 0);
        // Without an override, the width in twips is the real screen's pixel width times the twips
        // per pixel reported.
        QCOMPARE(Screen::Width(), screen->geometry().width() * Screen::TwipsPerPixelX());
        QCOMPARE(Screen::Height(), screen->geometry().height() * Screen::TwipsPerPixelY());
    }

    // Conversions round to the nearest pixel: 100.4 / 15 = 6.69 and 100.7 / 15 = 6.71 both give 7,
    // 7.4 / 15 = 0.49 gives 0, 7.6 / 15 = 0.51 gives 1, and 15 / 12 = 1.25 gives 1.
    void twipsToPixels_data()
    {
        QTest::addColumn<double>("twipsPerPixel");
        QTest::addColumn<double>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("15: zero") << 15.0 << 0.0 << 0;
        QTest::newRow("15: one pixel") << 15.0 << 15.0 << 1;
        QTest::newRow("15: 800 pixels") << 15.0 << 12000.0 << 800;
        QTest::newRow("15: fraction down") << 15.0 << 100.4 << 7;
        QTest::newRow("15: fraction up") << 15.0 << 100.7 << 7;
        QTest::newRow("15: just under half") << 15.0 << 7.4 << 0;
        QTest::newRow("15: just over half") << 15.0 << 7.6 << 1;
        QTest::newRow("15: negative") << 15.0 << -30.0 << -2;
        QTest::newRow("12: one pixel") << 12.0 << 12.0 << 1;
        QTest::newRow("12: an inch") << 12.0 << 1440.0 << 120;
        QTest::newRow("12: fraction") << 12.0 << 100.7 << 8;
        QTest::newRow("12: design pixel") << 12.0 << 15.0 << 1;
        QTest::newRow("12: 800 design pixels") << 12.0 << 12000.0 << 1000;
    }
    void twipsToPixels()
    {
        QFETCH(double, twipsPerPixel);
        QFETCH(double, twips);
        QFETCH(int, pixels);
        Screen::setOverride(screenOf(twipsPerPixel, twipsPerPixel));
        // Both axes are given the same metric here, so both conversions must agree.
        QCOMPARE(pixelsX(twips), pixels);
        QCOMPARE(pixelsY(twips), pixels);
    }

    void pixelsToTwipsAndBack_data()
    {
        QTest::addColumn<double>("twipsPerPixel");
        QTest::newRow("15") << 15.0;
        QTest::newRow("12") << 12.0;
        // 7.5 twips per pixel is not a whole number, yet each pixel from -50 to 2000 must still
        // come back unchanged after a trip through twips.
        QTest::newRow("7.5") << 7.5;
    }
    void pixelsToTwipsAndBack()
    {
        QFETCH(double, twipsPerPixel);
        Screen::setOverride(screenOf(twipsPerPixel, twipsPerPixel));
        QCOMPARE(twipsX(100), 100 * twipsPerPixel);
        QCOMPARE(twipsY(0.5), 0.5 * twipsPerPixel);
        for (int pixels = -50; pixels <= 2000; ++pixels) {
            QCOMPARE(pixelsX(twipsX(pixels)), pixels);
            QCOMPARE(pixelsY(twipsY(pixels)), pixels);
        }
    }

    void axesUseTheirOwnMetric()
    {
        Screen::setOverride(screenOf(15, 12));
        // 1440 / 15 = 96 on the x axis and 1440 / 12 = 120 on the y axis, so each axis uses its
        // own metric.
        QCOMPARE(pixelsX(1440), 96);
        QCOMPARE(pixelsY(1440), 120);
        QCOMPARE(twipsX(2), 30.0);
        QCOMPARE(twipsY(2), 24.0);
    }

    void controlGeometryKeptAsWritten_data()
    {
        QTest::addColumn<double>("twipsPerPixel");
        QTest::addColumn<QRect>("pixels");
        // Left 100.7, Top 50.2, Width 300.6, Height 200.4 twips.
        QTest::newRow("15") << 15.0 << QRect(7, 3, 20, 14);
        // At 12: left 8, top 4, right edge 401.3 / 12 = 33.44 gives 33 so the width is 25, and
        // bottom edge 250.6 / 12 = 20.88 gives 21 so the height is 17.
        QTest::newRow("12") << 12.0 << QRect(8, 4, 25, 17);
    }
    void controlGeometryKeptAsWritten()
    {
        QFETCH(double, twipsPerPixel);
        QFETCH(QRect, pixels);
        Screen::setOverride(screenOf(twipsPerPixel, twipsPerPixel));
        Form form(windowWithTwoLabels());
        auto& label = form.control<Label>("lblFirst");
        label.setLeft(100.7);
        label.setTop(50.2);
        QVERIFY(label.setNumber("Width", 300.6));
        QVERIFY(label.setNumber("Height", 200.4));
        QCOMPARE(label.Left(), 100.7);
        QCOMPARE(*label.number("Top"), 50.2);
        QCOMPARE(*label.number("Width"), 300.6);
        QCOMPARE(label.Height(), 200.4);
        QCOMPARE(label.geometry(), pixels);

        // Many small steps do not drift: the twips are the truth.
        for (int step = 0; step < 10; ++step)
            label.setLeft(label.Left() + 0.5);
        // Ten steps of 0.5 from 100.7 land on 105.7 exactly, and the pixel position is converted
        // afresh from those twips rather than built up from rounded pixels.
        QCOMPARE(label.Left(), 105.7);
        QCOMPARE(label.x(), pixelsX(105.7));
    }

    // The widget's own geometry is the truth: moved or resized through Qt
    // (a layout, a new parent's code), the control reports where it stands,
    // and a value written afterwards keeps the other three where they are.
    void widgetMovedThroughQtIsWhereTheControlStands()
    {
        Screen::setOverride(screenOf(12, 12));
        Form form(windowWithTwoLabels());
        auto& label = form.control<Label>("lblFirst");
        label.setTwipsGeometry(100.7, 50.2, 300.6, 200.4);
        QWidget& widget = label;
        widget.setGeometry(10, 20, 30, 40);
        // At 12 twips per pixel the geometry 10, 20, 30, 40 set through Qt reads back as 120, 240,
        // 360 and 480 twips.
        QCOMPARE(label.Left(), 120.0);
        QCOMPARE(*label.number("Top"), 240.0);
        QCOMPARE(label.Width(), 360.0);
        QCOMPARE(*label.number("Height"), 480.0);
        label.setWidth(400.5);
        // Only the right edge moves: round((120 + 400.5) / 12) = round(43.375) = 43, so the width
        // in pixels is 43 - 10 = 33 while x, y and the height stay put.
        QCOMPARE(label.geometry(), QRect(10, 20, pixelsX(120 + 400.5) - 10, 40));
        QCOMPARE(label.Left(), 120.0);
        QCOMPARE(label.Width(), 400.5);
        // A screen of another density leaves what was written alone.
        Screen::setOverride(screenOf(15, 15));
        QCOMPARE(label.Width(), 400.5);
    }

    void neighboursMeetWithoutGaps()
    {
        Screen::setOverride(screenOf(12, 12));
        Form form(windowWithTwoLabels());
        auto& first = form.control<Label>("lblFirst");
        auto& second = form.control<Label>("lblSecond");
        // 100.7 + 300.6 = 401.3: the second starts where the first ends.
        first.setTwipsGeometry(100.7, 0, 300.6, 300);
        second.setTwipsGeometry(401.3, 0, 300, 300);
        // Both edges convert 401.3 twips, so the first label's last pixel column is 32 and the
        // second starts at 33, with no gap or overlap between them.
        QCOMPARE(first.geometry().right() + 1, second.x());
    }

    void formGeometryKeptAsWritten_data()
    {
        QTest::addColumn<double>("twipsPerPixel");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("size");
        // Left 100.7, Top 50.2, Width 3000.4, Height 2000.6 twips.
        QTest::newRow("15") << 15.0 << QPoint(7, 3) << QSize(200, 133);
        QTest::newRow("12") << 12.0 << QPoint(8, 4) << QSize(250, 167);
    }
    void formGeometryKeptAsWritten()
    {
        QFETCH(double, twipsPerPixel);
        QFETCH(QPoint, position);
        QFETCH(QSize, size);
        Screen::setOverride(screenOf(twipsPerPixel, twipsPerPixel));
        Form form(windowWithTwoLabels());
        // The definition's 1500 and 750 twips place the window at 100, 50 pixels on a screen of
        // 15.
        QCOMPARE(form.pos(), QPoint(pixelsX(1500), pixelsY(750)));
        QCOMPARE(form.size(), QSize(pixelsX(6000), pixelsY(4500)));
        form.setLeft(100.7);
        form.setTop(50.2);
        form.setWidth(3000.4);
        form.setHeight(2000.6);
        QCOMPARE(form.Left(), 100.7);
        QCOMPARE(form.Top(), 50.2);
        QCOMPARE(form.Width(), 3000.4);
        QCOMPARE(form.Height(), 2000.6);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The outer box, frame included, is what was written.
        QCOMPARE(form.pos(), position);
        // The size written is the outer size with the frame, so the frame geometry is compared
        // rather than the client size.
        QCOMPARE(form.frameGeometry().size(), size);
        QCOMPARE(form.Width(), 3000.4);
    }

    void valuesThatAreNoNumberOrFarOffScreenAreHarmless()
    {
        Screen::setOverride(screenOf(15, 15));
        Form form(windowWithTwoLabels());
        const double inf = std::numeric_limits<double>::infinity();
        const double width = form.Width();
        form.setWidth(inf);
        form.setLeft(std::nan(""));
        // An infinite width and a NaN left edge are ignored, leaving the width unchanged and the
        // left edge at the definition's 1500.
        QCOMPARE(form.Width(), width);
        QCOMPARE(form.Left(), 1500.0);
        // Far beyond any screen: kept as written, placed without overflow.
        auto& label = form.control<Label>("lblFirst");
        label.setLeft(1e300);
        QCOMPARE(label.Left(), 1e300);
        // The huge left edge is kept in twips while the widget is placed at a positive x, with no
        // wrap into negative pixels.
        QVERIFY(label.x() > 0);
        QCOMPARE(pixelsX(std::nan("")), 0);
    }

    void statusBarDocksAlongTheBottom()
    {
        Screen::setOverride(screenOf(15, 15));
        Form form(windowWithTwoLabels());
        auto& bar = form.control<StatusBar>("StatusBar1");
        // The 6000 by 4500 twip window is 400 by 300 pixels at 15, so the 25 pixel bar spans the
        // full width starting at y 275.
        QCOMPARE(bar.geometry(), QRect(0, 300 - 25, 400, 25));
        form.setWidth(7500);
        form.setHeight(3000);
        QCOMPARE(form.Width(), 7500.0);
        QCOMPARE(form.Height(), 3000.0);
        // Along the bottom of the client area, which the frame leaves.
        QCOMPARE(bar.geometry(), QRect(0, form.height() - 25, form.width(), 25));
        // Docking changes where the bar sits, not the 375 twips of its height.
        QCOMPARE(bar.Height(), 375.0);
    }

    void childWindowsPlaceThemselvesInTheFrame_data()
    {
        QTest::addColumn<double>("twipsPerPixel");
        QTest::newRow("15") << 15.0;
        QTest::newRow("12") << 12.0;
    }
    void childWindowsPlaceThemselvesInTheFrame()
    {
        QFETCH(double, twipsPerPixel);
        Screen::setOverride(screenOf(twipsPerPixel, twipsPerPixel));
        Forms::instance().start("MDIGeometry");
        Forms::instance().Show("frmPlaced");
        Form& child = *Forms::instance().find("frmPlaced");
        QWidget* outer = child.outer();
        QVERIFY(qobject_cast<QMdiSubWindow*>(outer));
        // The subwindow's position comes from the child's left and top, while the size checked is
        // that of the child inside it.
        QCOMPARE(outer->pos(), QPoint(pixelsX(1200), pixelsY(600)));
        QCOMPARE(child.size(), QSize(pixelsX(3000), pixelsY(2400)));

        child.moveTo(2400.5, 1200.5);
        QCOMPARE(child.Left(), 2400.5);
        // moveTo keeps the fractional twips as written and places the subwindow at their rounded
        // pixels.
        QCOMPARE(outer->pos(), QPoint(pixelsX(2400.5), pixelsY(1200.5)));
    }

    void textWidthInTheWindowFont()
    {
        Screen::setOverride(screenOf(15, 15));
        FormDef small = windowWithTwoLabels();
        FormDef large = small;
        large.font.size = 24;
        Form smallForm(small);
        Form largeForm(large);
        // An empty string measures zero twips.
        QCOMPARE(smallForm.textWidth(QString()), 0.0);
        const double width = smallForm.textWidth("Geld is fijn");
        QVERIFY(width > 0);
        QVERIFY(largeForm.textWidth("Geld is fijn") > 1.7 * width);
        // The same pixels are fewer twips on a screen of 12 twips per pixel.
        Screen::setOverride(screenOf(12, 12));
        // The text width is a pixel width times twips per pixel, so moving from 15 to 12 scales it
        // by 12 / 15: a text 100 pixels wide reads 1500 twips, then 1200.
        QCOMPARE(smallForm.textWidth("Geld is fijn"), width * 12 / 15);
    }
};

// QTEST_MAIN creates the application object and runs these private slots as one test program.
QTEST_MAIN(TestGeometry)
#include "test_geometry.moc"
