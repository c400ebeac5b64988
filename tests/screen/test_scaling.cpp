// Form scaling: a small window laid out for 800 x 600 is scaled on screens of
// other sizes; geometry, fonts, modes and adjustment tags are checked against
// values computed the way the routine computes them (float screen factors,
// font-dpi factor 96 / 120).

#include "platform/forms/form.h"
#include "platform/forms/formdef.h"
#include "platform/desktop/screen.h"
#include "screen/controlscaling.h"
#include "screen/screenfontsmall.h"

#include <QtTest>

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

using platform::ControlKind;
using platform::ControlType;
using platform::Form;
using platform::FormDef;
using platform::Screen;

namespace {

// Second-pass factor, 0.8. The expectations apply the screen factor and any tag amount first, then
// multiply by this. For example, a 1500-twip width at 1024 x 768 becomes 1500 * 1.28 * 0.8 = 1536.
const double FF = 96.0 / 120.0;

// Screen factors are divided in float, as the routine divides them, so 1024 gives 1.28f rather
// than the double 1.28; expectations widen this float to double so they match the routine's
// arithmetic.
float xfFor(int widthPx) { return float(widthPx) / 800.0f; }
float yfFor(int heightPx) { return float(heightPx) / 600.0f; }

// A timer (no geometry, no font) and an image (geometry, no font) sit between
// the labels and buttons, so every kind of control follows one that lacks
// something.
FormDef testWindow(bool withControls = true)
{
    // The design rectangle (left, top, width, height in twips) is reused by geometry, modes and
    // tags; modes_data repeats these four numbers, so change both together.
    FormDef def{.name = "frmSchaal", .caption = "Schaal", .rect = {1200, 900, 9000, 6600}};
    // Without controls the window alone is scaled, which lets modes check that window handling
    // does not depend on having children.
    if (!withControls)
        return def;
    // Order matters: tag offsets carry from one control to the next in this sequence, so
    // reordering changes the tags rows.
    def.controls = {
        {.type = ControlType::Label, .name = "lblBig", .caption = "Groot", .rect = {240, 120, 4800, 600},
         .font = {"Arial", 18, true}},
        {.type = ControlType::Timer, .name = "Timer1", .interval = 0},
        {.type = ControlType::Button, .name = "cmdNew", .caption = "&Nieuw", .rect = {600, 4800, 1500, 495},
         .font = {"MS Sans Serif", 9.75}},
        {.type = ControlType::Image, .name = "imgCard", .index = 0, .rect = {2400, 1200, 1215, 1695},
         .stretch = true},
        {.type = ControlType::Button, .name = "cmdExit", .caption = "&Stop", .rect = {2400, 4800, 1500, 495},
         .font = {"MS Sans Serif", 8}},
        {.type = ControlType::Label, .name = "lblSmall", .caption = "klein", .rect = {4200, 3000, 2000, 255},
         .font = {"Arial", 8.25}},
    };
    return def;
}

// imgCard is defined with index 0, so it is looked up with that index; every other control uses
// -1. A wrong name throws instead of returning null, so a typo in the data fails the row loudly.
platform::Control& control(const Form& window, const QString& name)
{
    platform::Control* found = window.findControl(name, name == QLatin1String("imgCard") ? 0 : -1);
    if (!found)
        throw std::logic_error("no control " + name.toStdString());
    return *found;
}

// Any window property other than Left, Top or Width reads as Height. A control property that the
// control lacks reads as -1, which no scaled expectation equals.
double number(const Form& window, const QString& target, const QString& property)
{
    if (target == QLatin1String("window")) {
        if (property == QLatin1String("Left"))
            return window.Left();
        if (property == QLatin1String("Top"))
            return window.Top();
        if (property == QLatin1String("Width"))
            return window.Width();
        return window.Height();
    }
    // Controls are read through the generic number accessor, the same path the routine writes
    // through.
    return control(window, target).number(property.toStdString()).value_or(-1);
}

// A control of any kind with every numeric property the routine knows, all
// starting at 1000 twips but the one it refuses, which reads as nothing and
// takes no write; it records the order of the writes.
class FakeControl : public QObject, public platform::Control {
public:
    // Every known property starts at 1000 twips, so after scaling each value is 1000 times the
    // factor used, or 1000 if it was not written.
    FakeControl(ControlKind kind, std::string refuses)
        : Control(this, QStringLiteral("fake"), -1), kind_(kind), refuses_(std::move(refuses))
    {
        for (const char* name : kAllProperties)
            values_[name] = 1000;
    }
    ControlKind kind() const override { return kind_; }
    // A refused or unknown property reads as nullopt, as a real control lacking that property
    // would.
    std::optional<double> number(std::string_view property) const override
    {
        if (property == refuses_)
            return std::nullopt;
        const auto it = values_.find(property);
        return it == values_.end() ? std::nullopt : std::optional<double>(it->second);
    }
    // A refused write returns false and is not recorded, so writes lists only the writes that took
    // effect, in call order.
    bool setNumber(std::string_view property, double value) override
    {
        if (property == refuses_)
            return false;
        // The view is not assumed to be null-terminated; its size is passed explicitly.
        writes.append(QString::fromLatin1(property.data(), qsizetype(property.size())));
        // operator[] needs a std::string key; the transparent comparator only lets find work with
        // the view.
        values_[std::string(property)] = value;
        return true;
    }

    // kinds checks each of these, so every property the routine might touch must be listed here.
    static constexpr const char* kAllProperties[] = {"Left", "Top", "Width", "Height", "X1", "Y1", "X2", "Y2",
                                                     "ScaleWidth", "ScaleHeight", "ButtonWidth", "ButtonHeight"};
    QStringList writes;

private:
    ControlKind kind_;
    std::string refuses_;
    // std::less<> allows lookup by string_view without building a std::string.
    std::map<std::string, double, std::less<>> values_;
};

}  // namespace

class TestScaling : public QObject {
    Q_OBJECT

private slots:
    // The screen override is global, so it is cleared after each test; otherwise one row's metrics
    // would leak into later rows.
    void cleanup() { Screen::setOverride(std::nullopt); }

    void geometry_data();
    void geometry();
    void fonts_data();
    void fonts();
    void fontRule_data();
    void fontRule();
    void modes_data();
    void modes();
    void tags_data();
    void tags();
    void kinds_data();
    void kinds();
};

void TestScaling::geometry_data()
{
    QTest::addColumn<int>("widthPx");
    QTest::addColumn<int>("heightPx");
    QTest::newRow("800x600") << 800 << 600;
    QTest::newRow("1024x768") << 1024 << 768;
    QTest::newRow("640x480") << 640 << 480;
    QTest::newRow("1280x1024") << 1280 << 1024;
}

void TestScaling::geometry()
{
    QFETCH(int, widthPx);
    QFETCH(int, heightPx);
    Screen::setOverride(Screen::metricsOf(widthPx, heightPx));
    const FormDef def = testWindow();
    Form window(def);

    // Mode 0 is the full scaling: both passes plus tags (none set here).
    SCREENFONTSMALL::ScaleFormToScreen(window, 0);

    const double xf = xfFor(widthPx);
    const double yf = yfFor(heightPx);
    // The window keeps its design position in mode 0; only its size is scaled.
    QCOMPARE(window.Left(), def.rect.left);
    QCOMPARE(window.Top(), def.rect.top);
    // At 640 x 480 both factors are 0.8, so the 9000-twip width becomes 9000 * 0.8 * 0.8 = 5760.
    QCOMPARE(window.Width(), def.rect.width * xf * FF);
    QCOMPARE(window.Height(), def.rect.height * yf * FF);
    for (const platform::ControlDef& c : def.controls) {
        // The timer has no rectangle to compare.
        if (c.type == ControlType::Timer)
            continue;
        const platform::Control& scaled = control(window, QString::fromLatin1(c.name));
        // At 1280 x 1024 the axes differ: cmdNew Left uses 1.6 and Top uses 1024/600. For example,
        // Top = 4800 * 1.7067 * 0.8 ≈ 6553.6.
        QCOMPARE(scaled.Left(), c.rect.left * xf * FF);
        QCOMPARE(scaled.Top(), c.rect.top * yf * FF);
        QCOMPARE(scaled.Width(), c.rect.width * xf * FF);
        QCOMPARE(scaled.Height(), c.rect.height * yf * FF);
    }
}

void TestScaling::fonts_data()
{
    QTest::addColumn<int>("widthPx");
    QTest::addColumn<int>("heightPx");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("size");
    QTest::addColumn<QString>("face");
    const QString sans = QStringLiteral("MS Sans Serif");
    const QString arial = QStringLiteral("Arial");
    const QString small = QStringLiteral("Small Fonts");
    // Row names trace the size through pass one (screen width factor) and pass two (0.8). For
    // example, 9.75 * 1.28 = 12.48, then 12.48 * 0.8 = 9.984.
    QTest::newRow("1024x768: 9.75 -> 12.48 -> 9.984") << 1024 << 768 << "cmdNew" << 9.984 << sans;
    // Pass one gives 9.75 * 0.8 = 7.8. In pass two, 7.8 is small enough that it drops by 0.5 into
    // Small Fonts instead of being multiplied.
    QTest::newRow("640x480: 9.75 -> 7.8 -> small 7.3") << 640 << 480 << "cmdNew" << 7.3 << small;
    QTest::newRow("640x480: 8 -> small 7.5 -> small 7.0") << 640 << 480 << "cmdExit" << 7.0 << small;
    QTest::newRow("640x480: 18 -> 14.4 -> 11.52") << 640 << 480 << "lblBig" << 11.52 << arial;
    // 8.25 is multiplied in pass one, but the resulting 6.6 then falls into the small rule in pass
    // two.
    QTest::newRow("640x480: 8.25 -> 6.6 -> small 6.1") << 640 << 480 << "lblSmall" << 6.1 << small;
    QTest::newRow("800x600: 8 stays 8 -> small 7.5") << 800 << 600 << "cmdExit" << 7.5 << small;
    QTest::newRow("800x600: 8.25 is multiplied") << 800 << 600 << "lblSmall" << 6.6 << arial;
    QTest::newRow("800x600: 9.75 -> 7.8") << 800 << 600 << "cmdNew" << 7.8 << sans;
    // Fonts use only the width factor: 18 * 1.6 * 0.8 = 23.04, whereas the height factor would
    // have given about 24.6.
    QTest::newRow("1280x1024: 18 follows the width only") << 1280 << 1024 << "lblBig" << 23.04 << arial;
}

void TestScaling::fonts()
{
    QFETCH(int, widthPx);
    QFETCH(int, heightPx);
    QFETCH(QString, name);
    QFETCH(double, size);
    QFETCH(QString, face);
    Screen::setOverride(Screen::metricsOf(widthPx, heightPx));
    Form window(testWindow());

    SCREENFONTSMALL::ScaleFormToScreen(window, 0);

    const platform::Control& scaled = control(window, name);
    QVERIFY(scaled.fontSize().has_value());
    // The tolerance absorbs float products such as 9.75 * 1.28f; the message prints the actual
    // size when the check fails.
    QVERIFY2(std::abs(*scaled.fontSize() - size) < 1e-4, qPrintable(QString::number(*scaled.fontSize(), 'g', 10)));
    QCOMPARE(scaled.fontName().value_or(QString()), face);
    // The image has no font before scaling and must not gain one.
    QVERIFY(!control(window, QStringLiteral("imgCard")).fontSize().has_value());
}

// One step of the font rule, as each pass applies it.
void TestScaling::fontRule_data()
{
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("after");
    QTest::addColumn<bool>("smallFace");
    // Factors from the screen pass are float-derived (1.28f, 0.8f), while the second pass uses the
    // double FF; both kinds are covered.
    QTest::newRow("9.75 x 1.28") << 9.75 << double(1.28f) << 9.75 * double(1.28f) << false;
    QTest::newRow("12.48 x 0.8") << 12.48 << FF << 12.48 * FF << false;
    QTest::newRow("9.75 x 0.8") << 9.75 << double(0.8f) << 9.75 * double(0.8f) << false;
    // In these rows, sizes up to 8 shrink by 0.5 and switch face when the factor is below 1; 8.25
    // does not.
    QTest::newRow("7.8 x 0.8: small face") << 7.8 << FF << 7.3 << true;
    QTest::newRow("8 x 0.8: small face") << 8.0 << double(0.8f) << 7.5 << true;
    // A factor of exactly 1 leaves even a small size and its face alone.
    QTest::newRow("8 x 1: unchanged") << 8.0 << 1.0 << 8.0 << false;
    // The small rule applies only when shrinking; enlarging multiplies as usual.
    QTest::newRow("8 x 1.28: enlarged") << 8.0 << double(1.28f) << 8.0 * double(1.28f) << false;
    QTest::newRow("8.25 x 0.8: multiplied") << 8.25 << FF << 8.25 * FF << false;
    QTest::newRow("7.5 x 0.8: small face") << 7.5 << FF << 7.0 << true;
}

void TestScaling::fontRule()
{
    QFETCH(double, before);
    QFETCH(double, factor);
    QFETCH(double, after);
    QFETCH(bool, smallFace);
    Screen::setOverride(Screen::metricsOf(800, 600));
    Form window(testWindow());
    platform::Control& button = control(window, QStringLiteral("cmdNew"));
    // Each row starts from a fresh, non-bold design font, so scaleFont applies one step to a known
    // size.
    button.setDesignFont(QStringLiteral("MS Sans Serif"), before, false);

    SCREENFONTSMALL::scaleFont(button, factor);

    // An exact comparison is possible because the expected value is built with the same double and
    // float operations.
    QCOMPARE(button.fontSize().value_or(-1), after);
    QCOMPARE(button.fontName().value_or(QString()),
             smallFace ? QStringLiteral("Small Fonts") : QStringLiteral("MS Sans Serif"));
}

void TestScaling::modes_data()
{
    QTest::addColumn<bool>("withControls");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QRectF>("expected");  // window left, top, width, height in twips
    const double xf = xfFor(1024);
    const double yf = yfFor(768);
    const QRectF design(1200, 900, 9000, 6600);
    // Mode 0 with the W150 window tag: 9000 * 1.28 = 11520, plus 150 is 11670; times 0.8 is 9336,
    // plus 150 again gives 9486. Height carries no tag: 6600 * 1.28 * 0.8 = 6758.4.
    const QRectF scaled(1200, 900, (9000 * xf + 150) * FF + 150, 6600 * yf * FF);
    // Mode 2 fills the screen from the origin: pixel sizes times 15, giving 15360 by 11520.
    const QRectF fullScreen(0, 0, 1024 * 15, 768 * 15);
    for (bool withControls : {true, false}) {
        const char* what = withControls ? "controls" : "no controls";
        QTest::addRow("mode 0, %s", what) << withControls << 0 << scaled;
        // Modes 1 and 3, and the unlisted -1, leave the window at its design rectangle.
        QTest::addRow("mode 1, %s", what) << withControls << 1 << design;
        QTest::addRow("mode 2, %s", what) << withControls << 2 << fullScreen;
        QTest::addRow("mode 3, %s", what) << withControls << 3 << design;
        QTest::addRow("mode -1, %s", what) << withControls << -1 << design;
    }
}

// The window carries tag W150 throughout: only mode 0 applies it.
void TestScaling::modes()
{
    QFETCH(bool, withControls);
    QFETCH(int, mode);
    QFETCH(QRectF, expected);
    Screen::setOverride(Screen::metricsOf(1024, 768));
    Form window(testWindow(withControls));
    window.Tag = QStringLiteral("W150");

    // The routine takes a 16-bit mode; the rows' ints all fit.
    SCREENFONTSMALL::ScaleFormToScreen(window, std::int16_t(mode));

    QCOMPARE(window.Left(), expected.left());
    QCOMPARE(window.Top(), expected.top());
    QCOMPARE(window.Width(), expected.width());
    QCOMPARE(window.Height(), expected.height());
    // Controls get the same geometry in every mode, without the window tag, so only the window's
    // rectangle depends on the mode.
    if (withControls) {
        const platform::Control& button = control(window, QStringLiteral("cmdNew"));
        // At 1024 x 768 both axes are 1.28, so the width factor serves for Top and Height too.
        const double f = xfFor(1024) * FF;
        QCOMPARE(button.Left(), 600 * f);
        QCOMPARE(button.Top(), 4800 * f);
        QCOMPARE(button.Width(), 1500 * f);
        QCOMPARE(button.Height(), 495 * f);
    }
}

void TestScaling::tags_data()
{
    // Entries are applied in list order before scaling; the window is assigned like any control.
    QTest::addColumn<QStringList>("tags");  // "object=tag", object "window" or a control name
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("property");
    QTest::addColumn<double>("expected");
    const double f = xfFor(1024);  // the same on both axes at 1024 x 768
    const QString window = QStringLiteral("window");
    const QString width = QStringLiteral("Width");
    const QString height = QStringLiteral("Height");
    const QString left = QStringLiteral("Left");
    const QString top = QStringLiteral("Top");

    QTest::newRow("W150 on the window, after both passes")
        << QStringList{"window=W150"} << window << width << (9000 * f + 150) * FF + 150;
    QTest::newRow("H40 on the window") << QStringList{"window=H40"} << window << height << (6600 * f + 40) * FF + 40;
    // The window position is not scaled, so only the amount applies, twice: 1200 - 90 - 90 = 1020.
    QTest::newRow("L-90 on the window: position not scaled") << QStringList{"window=L-90"} << window << left
                                                             << 1200.0 - 90 - 90;
    QTest::newRow("T25 on the window") << QStringList{"window=T25"} << window << top << 900.0 + 25 + 25;
    QTest::newRow("W150 on a control, first pass only")
        << QStringList{"cmdNew=W150"} << "cmdNew" << width << (1500 * f + 150) * FF;
    QTest::newRow("W150 on a control leaves its height")
        << QStringList{"cmdNew=W150"} << "cmdNew" << height << 495 * f * FF;
    QTest::newRow("L-90 on a control") << QStringList{"cmdNew=L-90"} << "cmdNew" << left << (600 * f - 90) * FF;
    QTest::newRow("T on an image") << QStringList{"imgCard=T30"} << "imgCard" << top << (1200 * f + 30) * FF;
    // Lower-case letters are not recognised, so the width is scaled plainly.
    QTest::newRow("w150 lower case: nothing") << QStringList{"cmdNew=w150"} << "cmdNew" << width << 1500 * f * FF;
    // X sets the carried offset without touching any property.
    QTest::newRow("X5 itself changes nothing") << QStringList{"lblBig=X5"} << "lblBig" << width << 4800 * f * FF;
    // A letter with no amount reuses the last offset, here 5 from lblBig.
    QTest::newRow("X5 then a lone H adds 5")
        << QStringList{"lblBig=X5", "cmdExit=H"} << "cmdExit" << height << (495 * f + 5) * FF;
    // The window's tag is read before the controls', so its offset reaches cmdExit.
    QTest::newRow("window offset reaches a later control")
        << QStringList{"window=X7", "cmdExit=T"} << "cmdExit" << top << (4800 * f + 7) * FF;
    // Timer1 has no Width, yet its tag still sets the offset to 150.
    QTest::newRow("offset from a control lacking the property")
        << QStringList{"Timer1=W150", "cmdNew=H"} << "cmdNew" << height << (495 * f + 150) * FF;
    // cmdNew precedes cmdExit in the collection, so when cmdNew's lone H is read the offset is
    // still its starting value, 0.
    QTest::newRow("tags follow the collection order")
        << QStringList{"cmdExit=X9", "cmdNew=H"} << "cmdNew" << height << 495 * f * FF;
    // An amount out of range is rejected and the carried offset (150) is used instead.
    QTest::newRow("H40000 keeps the previous offset")
        << QStringList{"lblBig=W150", "cmdNew=H40000"} << "cmdNew" << height << (495 * f + 150) * FF;
    // With no earlier offset, a rejected amount adds 0.
    QTest::newRow("H40000 as first tag adds 0")
        << QStringList{"cmdNew=H40000"} << "cmdNew" << height << 495 * f * FF;

    // Amounts on cmdNew, after lblBig has set the offset to 7.
    const auto amount = [&](const char* tag, int offset) {
        const QString text = QString::fromLatin1(tag);
        // L tags on cmdNew act on Left (design 600); every other letter used here acts on Width
        // (design 1500).
        const double design = text.startsWith(QLatin1Char('L')) ? 600 : 1500;
        QTest::addRow("amount \"%s\" -> %d", tag, offset)
            << QStringList{"lblBig=X7", "cmdNew=" + text} << "cmdNew" << (design == 600 ? left : width)
            << (design * f + offset) * FF;
    };
    // Rounding is half-to-even: 2.5 gives 2 and 3.5 gives 4, and -2.5 gives -2.
    amount("W2.5", 2);
    amount("W3.5", 4);
    amount("W1.4999", 1);
    amount("W-2.5", -2);
    // A leading sign and surrounding spaces are accepted.
    amount("W+12", 12);
    amount("W 12 ", 12);
    amount("W0", 0);
    // An empty or unparseable amount keeps the offset of 7 that lblBig set.
    amount("W", 7);
    amount("W12abc", 7);
    amount("Wabc", 7);
    amount("W+-5", 7);
    amount("W0x10", 7);
    amount("W1 2", 7);
    amount("Winf", 7);
    // After rounding, the amount must fit -32768..32767. 32767.5 rounds to 32768 and is rejected,
    // while -32768 is accepted.
    amount("W32767.4", 32767);
    amount("W32767.5", 7);
    amount("L-32768", -32768);
    amount("L-32769", 7);
}

void TestScaling::tags()
{
    QFETCH(QStringList, tags);
    QFETCH(QString, target);
    QFETCH(QString, property);
    QFETCH(double, expected);
    Screen::setOverride(Screen::metricsOf(1024, 768));
    Form window(testWindow());
    for (const QString& entry : tags) {
        // section(…, 1) keeps everything after the first '=', so a tag may itself contain '='.
        const QString object = entry.section(QLatin1Char('='), 0, 0);
        const QString tag = entry.section(QLatin1Char('='), 1);
        if (object == QLatin1String("window"))
            window.Tag = tag;
        else
            control(window, object).Tag = tag;
    }

    SCREENFONTSMALL::ScaleFormToScreen(window, 0);

    // number() returns -1 for a missing control property, so a wrong target or property cannot
    // pass by accident.
    QCOMPARE(number(window, target, property), expected);
}

// The kinds that no window of the game has, on a stand-in control: which
// properties are scaled, by which axis, in which order.
void TestScaling::kinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("refuses");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("vertical");
    // Line ends are scaled X then Y for each point, with Y on the vertical factor.
    QTest::newRow("line") << int(ControlKind::Line) << QString() << QStringList{"X1", "Y1", "X2", "Y2"}
                          << QStringList{"Y1", "Y2"};
    QTest::newRow("picture box") << int(ControlKind::PictureBox) << QString()
                                 << QStringList{"Width", "Height", "Top", "Left", "ScaleHeight", "ScaleWidth"}
                                 << QStringList{"Height", "Top", "ScaleHeight"};
    QTest::newRow("toolbar") << int(ControlKind::Toolbar) << QString()
                             << QStringList{"ButtonHeight", "ButtonWidth", "Width", "Height", "Top", "Left"}
                             << QStringList{"ButtonHeight", "Height", "Top"};
    QTest::newRow("other") << int(ControlKind::Other) << QString() << QStringList{"Width", "Height", "Top", "Left"}
                           << QStringList{"Height", "Top"};
    // A refused property is skipped without stopping the rest; Width, Top and Left are still
    // written in order.
    QTest::newRow("other, Height refused") << int(ControlKind::Other) << "Height"
                                          << QStringList{"Width", "Top", "Left"} << QStringList{"Top"};
}

void TestScaling::kinds()
{
    QFETCH(int, kind);
    QFETCH(QString, refuses);
    QFETCH(QStringList, order);
    QFETCH(QStringList, vertical);
    // The fake sits on no form and no screen override is set; scaleGeometry receives its factors
    // directly.
    FakeControl fake(ControlKind(kind), refuses.toStdString());
    const double xf = xfFor(1280);
    const double yf = yfFor(1024);

    // Only one pass runs here, so no 0.8 factor is involved.
    SCREENFONTSMALL::scaleGeometry(fake, xf, yf);

    QCOMPARE(fake.writes, order);
    for (const char* name : FakeControl::kAllProperties) {
        const QString property = QString::fromLatin1(name);
        if (property == refuses)
            continue;
        // Unwritten properties stay at 1000. Vertical ones scale by 1024/600, giving about
        // 1706.67, and the rest by 1.6, giving 1600.
        const double factor = !order.contains(property) ? 1 : vertical.contains(property) ? yf : xf;
        QCOMPARE(fake.number(name).value_or(-1), 1000 * factor);
    }
}

// The moc include is needed because the Q_OBJECT test class is declared in this source file.
QTEST_MAIN(TestScaling)
#include "test_scaling.moc"
