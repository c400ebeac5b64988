// Controls of a window: properties by name and their failure report, fonts,
// control arrays, frames, menus and labels.

#include "control_window.h"

using namespace testsupport;

// Each test builds its own Form from testWindow(), so changes one test makes to a control never
// reach another.
class TestControls : public QObject {
    Q_OBJECT
private slots:
    // Fixes the screen metrics for each test to those of an 800 by 600 screen, and cleanup removes
    // the override. Twips-to-pixel results therefore do not depend on the machine's screen.
    void init() { Screen::setOverride(Screen::metricsOf(800, 600)); }
    void cleanup() { Screen::setOverride(std::nullopt); }

    // A property the control lacks gives no value rather than zero. X1 and ScaleWidth are absent
    // on these controls, a timer has no Left, and names match with case, so "left" is not found.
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
        // imgSlot 8 sits at 120 + 700 * 8 = 5720 twips, from its place in testWindow.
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
        const Control* found = form.findControl(name, index);
        QVERIFY(found);
        // number() returns an empty optional for a property the control lacks. Rows marked present
        // also compare the value in twips.
        const std::optional<double> number = found->number(property.toStdString());
        QCOMPARE(number.has_value(), present);
        if (present)
            QCOMPARE(*number, value);
    }

    // The refused rows are a negative size, NaN, and properties the control does not have. A zero
    // Height is accepted, and Left 450.5 checks that a fraction of a twip is kept as set.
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
        Control* found = form.findControl(name);
        QVERIFY(found);
        const std::optional<double> before = found->number(property.toStdString());
        // The value read before the write lets a refused write be checked to change nothing.
        QCOMPARE(found->setNumber(property.toStdString(), value), accepted);
        const std::optional<double> after = found->number(property.toStdString());
        if (accepted)
            QCOMPARE(after, std::optional<double>(value));
        else
            QCOMPARE(after, before);  // a refused write changes nothing
    }

    // Labels, buttons and frames have a font. Images, shapes and timers have none, and for them
    // both reading and setting the font fail.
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
        Control* found = form.findControl(name, index);
        QVERIFY(found);
        QCOMPARE(found->fontSize().has_value(), hasFont);
        QCOMPARE(found->fontName().has_value(), hasFont);
        // The setters report acceptance through their bool result instead of throwing.
        QCOMPARE(found->setFontSize(13.5), hasFont);
        QCOMPARE(found->setFontName("Arial"), hasFont);
        if (hasFont)
            QCOMPARE(*found->fontSize(), 13.5);
    }

    // Fractional point sizes read back exactly. Zero and negative sizes are refused and leave the
    // last accepted size, 8.25.
    void fontSizesReadBackAsDesigned()
    {
        Form form(testWindow());
        auto& label = form.control<Label>("lblBig");
        QCOMPARE(*label.fontSize(), 9.75);
        QCOMPARE(*label.fontName(), QString("Arial"));
        QVERIFY(label.setFontSize(8.25));
        QCOMPARE(*label.fontSize(), 8.25);
        QVERIFY(!label.setFontSize(0));
        QVERIFY(!label.setFontSize(-3));
        QCOMPARE(*label.fontSize(), 8.25);
    }

    // Each designed face name reads back as given, while the font asks for the installed family in
    // the second column.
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
        auto& label = form.control<Label>("lblBig");
        QVERIFY(label.setFontName(design));
        QCOMPARE(*label.fontName(), design);
        QCOMPARE(label.font().family(), installed);
        // The family the font system actually resolves must also start with the installed name, so
        // this row fails on a machine without that face.
        QVERIFY2(QFontInfo(label.font()).family().startsWith(installed),
                 qPrintable(QFontInfo(label.font()).family()));
        QCOMPARE(*label.fontSize(), 9.75);  // the name alone changes
        // An empty name is refused, and the designed name stays.
        QVERIFY(!label.setFontName(QString()));
        QCOMPARE(*label.fontName(), design);
    }

    // Qt's style caches each drawn button under its palette's identity: a
    // window built again must reuse its buttons' palettes, or every window
    // opened adds to that cache.
    void windowsBuiltAgainShareTheirPalettes()
    {
        Form first(testWindow());
        Form second(testWindow());
        for (const char* name : {"cmdStop", "cmdPicture"}) {
            const QPalette a = first.control<Button>(name).palette();
            const QPalette b = second.control<Button>(name).palette();
            // Equal cache keys mean the two windows share the same palette data, not merely equal
            // colours.
            QCOMPARE(a.cacheKey(), b.cacheKey());
        }
        const QPalette plain = first.control<Button>("cmdStop").palette();
        const QPalette yellow = first.control<Button>("cmdPicture").palette();
        QCOMPARE(yellow.color(QPalette::Button), QColor(255, 255, 0));
        QVERIFY(plain.color(QPalette::Button) != QColor(255, 255, 0));
        // cmdPicture's yellow back colour gives it a palette of its own, distinct from the plain
        // button's.
        QVERIFY(plain.cacheKey() != yellow.cacheKey());
        // The window's own colour still reaches its controls.
        QCOMPARE(plain.color(QPalette::Window), first.palette().color(QPalette::Window));
    }

    // imgOne exists only at index 1, so asking with index 0 or without an index finds nothing.
    // imgSlot has no element 7 or 9.
    void controlArraysWithGaps()
    {
        Form form(testWindow());
        QCOMPARE(form.controlCount(), kControlCount);
        QVERIFY(form.findControl("imgOne", 1));
        QVERIFY(!form.findControl("imgOne", 0));
        QVERIFY(!form.findControl("imgOne"));
        for (int index : {0, 1, 2, 3, 4, 5, 6, 8})
            QCOMPARE(form.control<Image>("imgSlot", index).Index(), index);
        QVERIFY(!form.findControl("imgSlot", 7));
        QVERIFY(!form.findControl("imgSlot", 9));

        // control<T> throws std::logic_error where findControl returns null. It also throws when
        // the control exists but is of another type.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, form.control<Image>("imgSlot", 7));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, form.control<Image>("imgOne"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, form.control<Image>("imgMissing"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, form.control<Label>("imgOne", 1));  // wrong kind

        // By position: definition order, array elements included.
        const FormDef& def = testWindow();
        // controlAt follows definition order, with each array element in its own position.
        // Positions -1 and controlCount() fall outside the range and give null.
        for (int position = 0; position < form.controlCount(); ++position) {
            const Control* at = form.controlAt(position);
            QVERIFY(at);
            QCOMPARE(at->object()->objectName(), QString::fromLatin1(def.controls[size_t(position)].name));
            QCOMPARE(at->Index(), def.controls[size_t(position)].index);
        }
        QVERIFY(!form.controlAt(-1));
        QVERIFY(!form.controlAt(form.controlCount()));
    }

    // lblInside is placed in Frame1's coordinates. At 15 twips per pixel, its 150,300 twips become
    // 10,20 pixels from the frame's corner, not from the window's.
    void aFrameHoldsItsChildren()
    {
        FormDef def = testWindow();
        ControlDef inside = control(ControlType::Label, "lblInside", {150, 300, 6000, 300});
        inside.container = "Frame1";
        def.controls.push_back(inside);
        Form form(def);
        auto& label = form.control<Label>("lblInside");
        QCOMPARE(label.parentWidget(), &form.control<Frame>("Frame1"));
        QCOMPARE(label.pos(), QPoint(10, 20));  // in the frame's coordinates
        QVERIFY(label.isVisibleTo(&form));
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

        // The frame window's layout carries the menu bar. A menu with no container becomes one of
        // its top-level entries.
        auto* bar = qobject_cast<QMenuBar*>(form.layout()->menuBar());
        QVERIFY(bar);
        QCOMPARE(bar->actions().size(), 1);
        QAction* top = bar->actions().first();
        QCOMPARE(top->text(), QString("OPENEN "));
        QVERIFY(top->menu());
        auto& item = form.control<Menu>("mnuBasis");
        // The mnuBasis control is itself the QAction in its container's submenu, and it is the
        // only one there.
        QCOMPARE(top->menu()->actions(), QList<QAction*>({&item}));
        QCOMPARE(item.text(), QString("&Basis"));
        // A menu item has no position, so Left gives no value.
        QVERIFY(!item.number("Left"));

        int clicks = 0;
        // trigger() must call the click handler exactly once.
        item.setClickHandler([&clicks] { ++clicks; });
        item.trigger();
        QCOMPARE(clicks, 1);
    }

    // Visible is the widget's own state: hidden through the control, through
    // its widget or by a new parent, the control tells the same.
    void visibleIsTheWidgetsOwn()
    {
        Form form(testWindow());
        auto& label = form.control<Label>("lblBig");
        QWidget* widget = label.widget();
        QVERIFY(!label.isHidden());
        widget->hide();
        QVERIFY(label.isHidden());
        label.setVisible(true);
        QVERIFY(!widget->isHidden());
        QVERIFY(!label.isHidden());
        label.setVisible(false);
        QVERIFY(widget->isHidden());
        QWidget elsewhere;
        // After moving to another parent, the label reports hidden. After setVisible(true), moving
        // it back to the form leaves both the control and its widget visible.
        label.setParentWidget(&elsewhere);
        QVERIFY(label.isHidden());
        label.setVisible(true);
        label.setParentWidget(&form);
        QVERIFY(!label.isHidden());
        QVERIFY(!widget->isHidden());
    }

    // The caption keeps the CRLF as set, while the displayed text has a plain newline. The second
    // line adds height, and the width stays that of "twee", the longer of the two lines.
    void labelCaptionLineBreaks()
    {
        Form form(testWindow());
        auto& label = form.control<Label>("lblFit");
        label.setCaption("twee");
        const double oneLine = label.Height();
        const double oneWidth = label.Width();
        label.setCaption("een\r\ntwee");
        QCOMPARE(label.caption(), QString("een\r\ntwee"));
        QCOMPARE(label.text(), QString("een\ntwee"));
        QVERIFY(label.Height() > 1.8 * oneLine);
        QCOMPARE(label.Width(), oneWidth);  // the longer line decides
    }

    // lblFit has AutoSize, so its width follows its caption and font while Left and Top stay at
    // the designed 300 and 900.
    void labelAutoSizeKeepsItsCorner()
    {
        Form form(testWindow());
        auto& label = form.control<Label>("lblFit");
        QCOMPARE(label.Left(), 300.0);
        QCOMPARE(label.Top(), 900.0);
        const double shortWidth = label.Width();
        QVERIFY(shortWidth != 150.0);  // sized to "een", not the design size
        label.setCaption("een veel langere tekst");
        QVERIFY(label.Width() > 3 * shortWidth);
        QCOMPARE(label.Left(), 300.0);
        QCOMPARE(label.Top(), 900.0);
        // 300,900 twips is 20,60 pixels, at 15 twips per pixel under the test's screen metrics.
        QCOMPARE(label.pos(), QPoint(20, 60));
        // The pixel width is the right edge converted by pixelsX minus the left pixel, so rounding
        // is applied to the edges and not to the width.
        QCOMPARE(label.width(), pixelsX(300 + label.Width()) - 20);
        // However the twips round, the label must be at least as wide as Qt says its text needs.
        QVERIFY(label.width() >= label.sizeHint().width());

        const double bigWidth = label.Width();
        // A bigger font grows the label again, and it stays anchored at Left 300.
        QVERIFY(label.setFontSize(24));
        QVERIFY(label.Width() > 1.5 * bigWidth);
        QCOMPARE(label.Left(), 300.0);
    }
};

QTEST_MAIN(TestControls)
#include "test_controls.moc"
