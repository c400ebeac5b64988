// How the shell windows come out on screen: what lies on top of what, what
// is clipped, the chooser's row of buttons and the frame's menu.

#include "program.h"

#include "platform/controls/button.h"
#include "platform/forms/forms.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/menu.h"
#include "platform/desktop/screen.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>

#include <cmath>

using platform::Form;
using platform::Forms;

namespace {

// Show loads the window if needed and brings it forward; find is then assumed to succeed, because
// the result is dereferenced without a check.
Form& shown(const QString& name)
{
    Forms::instance().Show(name);
    return *Forms::instance().find(name);
}

// Index -1 is passed through for controls that are not in an array; a missing control gives null,
// so callers can QVERIFY it.
QWidget* widgetOf(Form& form, const QString& name, int index = -1)
{
    platform::Control* control = form.findControl(name, index);
    return control ? control->widget() : nullptr;
}

// Position among its siblings, bottom first.
qsizetype stackPosition(QWidget* widget)
{
    // A widget's children list follows the stacking order, with raise moving a widget to the end,
    // so a higher index lies higher; a widget that is not a child gives -1.
    return widget->parentWidget()->children().indexOf(widget);
}

}  // namespace

class TestShellLayouts : public QObject {
    Q_OBJECT
private slots:
    // The program is started once for the whole class and reset only at the end, so windows shown
    // by one test stay loaded for the next.
    void initTestCase()
    {
        testsupport::registerWindows();
        testsupport::startProgram();
    }
    void cleanupTestCase() { testsupport::resetProgram(); }

    void frameHasCaptionAndMenu()
    {
        Form& frame = *Forms::instance().find(QStringLiteral("MDIForm2"));
        QCOMPARE(frame.windowTitle(), QStringLiteral(" Alle kinderen moeten alle kansen krijgen."));
        QCOMPARE(frame.mdiArea()->background().color(), QColor(234, 226, 138));
        auto* bar = frame.findChild<QMenuBar*>();
        QVERIFY(bar);
        // A main window: its own menu bar, and the client area as its central widget.
        QCOMPARE(frame.menuWidget(), bar);
        QCOMPARE(frame.centralWidget(), frame.mdiArea());
        // There is one top-level menu holding one item, and that item is the same QAction as the
        // aftrek2 Menu control, so raiseClick on the control is a click on this item.
        QCOMPARE(bar->actions().size(), 1);
        QAction* top = bar->actions().first();
        QCOMPARE(top->text(), QStringLiteral("OPENEN "));
        QVERIFY(top->menu());
        QCOMPARE(top->menu()->actions().size(), 1);
        QCOMPARE(top->menu()->actions().first(),
                 static_cast<QAction*>(&frame.control<platform::Menu>(QStringLiteral("aftrek2"))));
        QCOMPARE(top->menu()->actions().first()->text(), QStringLiteral("&Basis"));
    }

    void childWindowsHaveNoTitleBar_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("clientPixels");
        // These are the client sizes in pixels, without the border.
        QTest::newRow("welcome") << QStringLiteral("frmmecenaat1") << QSize(744, 448);
        QTest::newRow("chooser") << QStringLiteral("frmSplash") << QSize(539, 313);
        QTest::newRow("info") << QStringLiteral("frminfo") << QSize(679, 395);
    }

    void childWindowsHaveNoTitleBar()
    {
        QFETCH(QString, window);
        QFETCH(QSize, clientPixels);
        Form& form = shown(window);
        auto* sub = qobject_cast<QMdiSubWindow*>(form.outer());
        QVERIFY(sub);
        QVERIFY(sub->windowFlags() & Qt::FramelessWindowHint);
        // The client area has the design size; the 2-pixel dialog border
        // lies around it, and the window's outer box is that much larger.
        QCOMPARE(form.size(), clientPixels);
        // The 2-pixel border on each side puts the client at (2, 2) and makes the outer box 4
        // pixels larger; the welcome window, for example, is 744 by 448 inside and 748 by 452
        // outside.
        QCOMPARE(form.pos(), QPoint(2, 2));
        QCOMPARE(sub->size(), clientPixels + QSize(4, 4));
        QCOMPARE(platform::pixelsX(form.Width()), clientPixels.width() + 4);
        QCOMPARE(platform::pixelsY(form.Height()), clientPixels.height() + 4);
        // A minimum size equal to the maximum size keeps the window from being resized.
        QCOMPARE(form.minimumSize(), form.maximumSize());
    }

    // The raised border lies on the window's outermost pixels: no strip of
    // the content shows outside it, and it covers none of the client area.
    void dialogBorderCoversTheWindowEdge_data() { childWindowsHaveNoTitleBar_data(); }
    void dialogBorderCoversTheWindowEdge()
    {
        QFETCH(QString, window);
        Form& form = shown(window);
        const QImage image = form.outer()->grab().toImage();
        const QImage client = form.grab().toImage();
        // The client's own picture must appear unchanged at (2, 2) inside the outer picture, so
        // the border covers none of it.
        QCOMPARE(image.copy(QRect(QPoint(2, 2), client.size())), client);
        const QColor dark(64, 64, 64);
        const QColor light(223, 223, 223);
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        // Every seventh pixel along the edges is sampled, leaving out the corners: the left and
        // top edges are light and the right and bottom edges dark, which gives a raised look.
        for (int y = 1; y < bottom; y += 7) {
            QCOMPARE(image.pixelColor(0, y), light);
            QCOMPARE(image.pixelColor(right, y), dark);
        }
        for (int x = 1; x < right; x += 7) {
            QCOMPARE(image.pixelColor(x, 0), light);
            QCOMPARE(image.pixelColor(x, bottom), dark);
        }
    }

    void earlierListedLiesOnTop_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        // Each row names a control that must be stacked above another control with the same
        // parent.
        QTest::newRow("chooser heading over backdrop") << "frmSplash" << "lblProductName" << "imgLogo";
        QTest::newRow("chooser help over backdrop") << "frmSplash" << "lblhulp" << "imgLogo";
        QTest::newRow("chooser button over heading") << "frmSplash" << "cmdplus" << "lblProductName";
        QTest::newRow("start button over its backdrop") << "frmmecenaat1" << "cmdkombinnen" << "Shape3";
        QTest::newRow("welcome heading over backdrop") << "frmmecenaat1" << "Label11" << "Shape3";
        QTest::newRow("the sun over the info heading") << "frminfo" << "Imgzon" << "lblmemo";
        QTest::newRow("author portrait over the sun") << "frminfo" << "imgkobo" << "Imgzon";
        QTest::newRow("info frame over the dogs") << "frminfo" << "Frame1" << "Image4";
    }

    void earlierListedLiesOnTop()
    {
        QFETCH(QString, window);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        Form& form = shown(window);
        QWidget* top = widgetOf(form, upper);
        QWidget* bottom = widgetOf(form, lower);
        QVERIFY(top && bottom);
        // Stack positions can only be compared among siblings, so the two controls must share a
        // parent.
        QCOMPARE(top->parentWidget(), bottom->parentWidget());
        QVERIFY(stackPosition(top) > stackPosition(bottom));
    }

    // The welcome frame is far taller than its window: the window clips it,
    // and the lines at the bottom still show.
    void welcomeFrameIsClipped()
    {
        Form& welcome = shown(QStringLiteral("frmmecenaat1"));
        // Frame1 is looked up with index 1, the array element that holds the lines checked below.
        QWidget* frame = widgetOf(welcome, QStringLiteral("Frame1"), 1);
        QVERIFY(frame);
        QVERIFY(frame->height() > welcome.height());
        for (const char* name : {"Label4", "Label5"}) {
            QWidget* label = widgetOf(welcome, QString::fromLatin1(name));
            QCOMPARE(label->parentWidget(), frame);
            // The labels sit inside the over-tall frame, yet their bottoms end above the window's
            // height, so clipping leaves them visible.
            QVERIFY2(label->geometry().bottom() < welcome.height(), name);
        }
    }

    void chooserHeadingSizesToItsText()
    {
        Form& chooser = shown(QStringLiteral("frmSplash"));
        auto& heading = chooser.control<platform::Label>(QStringLiteral("lblProductName"));
        QVERIFY(heading.Width() < 4095);
        // The heading's pixel width follows its caption, matching the text's advance to within 2
        // pixels.
        QVERIFY(std::abs(heading.width() - heading.fontMetrics().horizontalAdvance(heading.caption())) <= 2);
        QCOMPARE(heading.Left(), 360.0);
        QCOMPARE(heading.Top(), 480.0);
    }

    void chooserButtonsFormOneRow()
    {
        Form& chooser = shown(QStringLiteral("frmSplash"));
        const QStringList leftToRight{"cmdplus", "cmdmin", "Command2", "Command1"};
        for (qsizetype i = 0; i < leftToRight.size(); ++i) {
            auto& button = chooser.control<platform::Button>(leftToRight[i]);
            QCOMPARE(button.Width(), button.Height());
            // All four buttons share a top, are square and are graphical, with a gap of 105 units
            // between each button's right edge and the next button's left edge.
            QCOMPARE(button.Top(), 1560.0);
            QVERIFY(button.isGraphical());
            if (i > 0) {
                auto& previous = chooser.control<platform::Button>(leftToRight[i - 1]);
                QCOMPARE(button.Left() - (previous.Left() + previous.Width()), 105.0);
            }
        }
        QCOMPARE(chooser.control<platform::Button>(QStringLiteral("Command1")).text(), QString());
    }

    void chooserKeyboardOrder()
    {
        Form& chooser = shown(QStringLiteral("frmSplash"));
        QWidget* widget = widgetOf(chooser, QStringLiteral("cmdplus"));
        // The keyboard order differs from the screen order: Command1 comes before Command2.
        const QStringList expected{"cmdplus", "cmdmin", "Command1", "Command2"};
        QStringList reached{QStringLiteral("cmdplus")};
        for (int step = 1; step < expected.size(); ++step) {
            widget = widget->nextInFocusChain();
            // Widgets that take no focus, such as labels, are skipped, as the focus chain passes
            // through them.
            while (widget && widget->focusPolicy() == Qt::NoFocus)
                widget = widget->nextInFocusChain();
            auto* control = dynamic_cast<platform::Control*>(widget);
            // A widget that is not a control is recorded as a question mark, so a failure still
            // prints a readable list.
            reached.append(control ? control->object()->objectName() : QStringLiteral("?"));
        }
        QCOMPARE(reached, expected);
    }
};

QTEST_MAIN(TestShellLayouts)
#include "test_shell_layouts.moc"
