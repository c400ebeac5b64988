// The way from the start through the welcome screen and the chooser to the
// game windows, and what closing the main window leaves behind.

#include "program.h"
#include "windows.h"

#include "platform/controls/button.h"
#include "platform/forms/forms.h"
#include "platform/controls/label.h"
#include "platform/controls/menu.h"
#include "platform/desktop/screen.h"
#include "shell/MDIForm2.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <cmath>

using platform::Form;

using testsupport::forms;

namespace {

int subWindowsShowing(Form& frame, const QString& name)
{
    int count = 0;
    for (QMdiSubWindow* sub : frame.mdiArea()->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == name)
            ++count;
    return count;
}

bool visibleInFrame(const QString& name)
{
    Form* form = forms().find(name);
    return form && form->outer()->isVisible() && form->isVisible();
}

// Both ways to the chooser: the menu item and the welcome screen's button.
void goToChooser(const QString& way)
{
    if (way == QLatin1String("menu"))
        forms().find(QStringLiteral("MDIForm2"))->control<platform::Menu>(QStringLiteral("aftrek2")).raiseClick();
    else
        forms().find(QStringLiteral("frmmecenaat1"))->control<platform::Button>(QStringLiteral("cmdkombinnen")).raiseClick();
}

// The shell windows' rule: centred by the screen's size, from the corner of
// the frame's client area, never at a negative position.
bool placedByTheScreen(Form& child)
{
    const double left = std::max(0.0, (platform::Screen::Width() - child.Width()) / 2);
    const double top = std::max(0.0, (platform::Screen::Height() - child.Height()) / 2);
    const QPoint pixels(platform::pixelsX(left), platform::pixelsY(top));
    return std::abs(child.Left() - left) < 1 && std::abs(child.Top() - top) < 1 && child.outer()->pos() == pixels;
}

}  // namespace

class TestShellFlow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::registerWindows(); }
    void cleanup() { testsupport::resetProgram(); }

    void startShowsWelcomeCentredInsideMaximisedFrame()
    {
        Form& frame = testsupport::startProgram();
        QVERIFY(frame.isVisible());
        QVERIFY(frame.windowState() & Qt::WindowMaximized);
        QVERIFY(visibleInFrame(QStringLiteral("frmmecenaat1")));
        QVERIFY(!forms().isLoaded(QStringLiteral("frmSplash")));
        Form& welcome = *forms().find(QStringLiteral("frmmecenaat1"));
        QCOMPARE(forms().activeForm(), &welcome);
        QCOMPARE(frame.mdiArea()->activeSubWindow(), welcome.outer());
        QVERIFY(testsupport::insideClientArea(welcome));

        // Placed by the screen's size, measured from the client area's corner.
        QVERIFY(placedByTheScreen(welcome));
    }

    // The rule takes the screen's size, not the client area's: resizing the
    // frame leaves the children where they are, and a screen smaller than a
    // window puts it at the corner, never at a negative position.
    void childrenKeepTheirPlaceWhenFrameResizes()
    {
        Form& frame = testsupport::startProgram();
        Form& welcome = *forms().find(QStringLiteral("frmmecenaat1"));
        const QRect placed = welcome.outer()->geometry();
        frame.showNormal();
        frame.resize(1000, 700);
        QTRY_VERIFY(frame.mdiArea()->viewport()->width() > 900);
        frame.resize(300, 200);
        QTRY_VERIFY(frame.mdiArea()->viewport()->width() < 400);
        QCOMPARE(welcome.outer()->geometry(), placed);
        QVERIFY(placedByTheScreen(welcome));
    }

    void childrenNeverGoToANegativePosition_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("welcome") << QString();
        QTest::newRow("chooser") << QStringLiteral("menu");
    }
    void childrenNeverGoToANegativePosition()
    {
        QFETCH(QString, way);
        platform::Screen::setOverride(platform::Screen::metricsOf(320, 240));
        testsupport::startProgram();
        if (!way.isEmpty())
            ::goToChooser(way);
        Form& child = *forms().activeForm();
        QCOMPARE(child.Left(), 0.0);
        QCOMPARE(child.Top(), 0.0);
        QCOMPARE(child.outer()->pos(), QPoint(0, 0));
    }

    // Restored from maximised, the frame's client area below the menu bar has
    // its design size and the frame stands in the middle of the screen.
    void restoredFrameIsCentredWithItsDesignClientArea()
    {
        Form& frame = testsupport::startProgram();
        frame.showNormal();
        QTRY_COMPARE(frame.mdiArea()->size(), QSize(platform::pixelsX(9930), platform::pixelsY(6825)));
        const QPoint screenCentre = frame.screen()->geometry().center();
        const QPoint offset = frame.frameGeometry().center() - screenCentre;
        QVERIFY2(std::abs(offset.x()) <= 4 && std::abs(offset.y()) <= 4,
                 qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
    }

    void goToChooser_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("menu Basis") << QStringLiteral("menu");
        QTest::newRow("welcome button") << QStringLiteral("button");
    }

    void goToChooser()
    {
        QFETCH(QString, way);
        Form& frame = testsupport::startProgram();
        ::goToChooser(way);
        QVERIFY(!visibleInFrame(QStringLiteral("frmmecenaat1")));
        QVERIFY(forms().isLoaded(QStringLiteral("frmmecenaat1")));
        QVERIFY(visibleInFrame(QStringLiteral("frmSplash")));
        Form& chooser = *forms().find(QStringLiteral("frmSplash"));
        QCOMPARE(forms().activeForm(), &chooser);
        QCOMPARE(chooser.control<platform::Label>(QStringLiteral("lblhulp")).caption(),
                 QStringLiteral("Enkele spelletjes memorie"));
        QVERIFY(placedByTheScreen(chooser));

        // "&Basis" afterwards: the same chooser in front, the welcome stays away.
        ::goToChooser(QStringLiteral("menu"));
        ::goToChooser(QStringLiteral("menu"));
        QCOMPARE(forms().find(QStringLiteral("frmSplash")), &chooser);
        QCOMPARE(subWindowsShowing(frame, QStringLiteral("frmSplash")), 1);
        QCOMPARE(frame.mdiArea()->activeSubWindow(), chooser.outer());
        QVERIFY(!visibleInFrame(QStringLiteral("frmmecenaat1")));
    }

    void chooserButtonOpensGameWindow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("munt") << QStringLiteral("cmdplus") << QStringLiteral("frmmunten");
        QTest::newRow("biljet") << QStringLiteral("cmdmin") << QStringLiteral("frmbiljet");
        QTest::newRow("alles") << QStringLiteral("Command2") << QStringLiteral("frmMemory");
    }

    void chooserButtonOpensGameWindow()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        testsupport::startProgram();
        ::goToChooser(QStringLiteral("button"));
        Form& chooser = *forms().find(QStringLiteral("frmSplash"));
        chooser.control<platform::Button>(button).raiseClick();

        Form* game = forms().find(window);
        QVERIFY(game);
        QVERIFY(game->isWindow());
        QVERIFY(game->isVisible());
        QCOMPARE(forms().activeForm(), game);
        QVERIFY(visibleInFrame(QStringLiteral("frmSplash")));

        // A second press brings the same window back to the front.
        chooser.control<platform::Button>(button).raiseClick();
        QCOMPARE(forms().find(window), game);
        for (const QString& other : testsupport::gameWindowNames())
            if (other != window)
                QVERIFY(!forms().isLoaded(other));
    }

    void allGameWindowsOpenTogether()
    {
        testsupport::startProgram();
        ::goToChooser(QStringLiteral("menu"));
        Form& chooser = *forms().find(QStringLiteral("frmSplash"));
        for (const char* button : {"cmdplus", "cmdmin", "Command2"})
            chooser.control<platform::Button>(QString::fromLatin1(button)).raiseClick();
        for (const QString& name : testsupport::gameWindowNames())
            QVERIFY(forms().find(name) && forms().find(name)->isVisible());
    }

    void stopButtonOpensInfoScreenInFrame()
    {
        testsupport::startProgram();
        ::goToChooser(QStringLiteral("menu"));
        forms().find(QStringLiteral("frmSplash"))->control<platform::Button>(QStringLiteral("Command1")).raiseClick();
        QVERIFY(visibleInFrame(QStringLiteral("frminfo")));
        QVERIFY(visibleInFrame(QStringLiteral("frmSplash")));
        Form& info = *forms().find(QStringLiteral("frminfo"));
        QCOMPARE(forms().activeForm(), &info);
        QVERIFY(testsupport::insideClientArea(info));
        QVERIFY(placedByTheScreen(info));
    }

    void closingFrame_data()
    {
        QTest::addColumn<bool>("gameOpen");
        QTest::addColumn<bool>("infoOpen");
        QTest::newRow("shell only") << false << false;
        QTest::newRow("during the countdown") << false << true;
        QTest::newRow("game window open") << true << false;
        QTest::newRow("game window open during the countdown") << true << true;
    }

    // The frame takes the shell windows with it; a game window stays, and
    // only once no window is left does the program end.
    void closingFrame()
    {
        QFETCH(bool, gameOpen);
        QFETCH(bool, infoOpen);
        QPointer<Form> frame = &testsupport::startProgram();
        ::goToChooser(QStringLiteral("menu"));
        Form& chooser = *forms().find(QStringLiteral("frmSplash"));
        if (infoOpen)
            chooser.control<platform::Button>(QStringLiteral("Command1")).raiseClick();
        if (gameOpen)
            chooser.control<platform::Button>(QStringLiteral("cmdplus")).raiseClick();
        QPointer<Form> info = forms().find(QStringLiteral("frminfo"));

        QVERIFY(frame->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(frame.isNull());
        QVERIFY(info.isNull());
        for (const char* name : {"MDIForm2", "frmmecenaat1", "frmSplash", "frminfo"})
            QVERIFY2(!forms().isLoaded(QString::fromLatin1(name)), name);

        // Qt quits once no visible top-level window is left (it signals
        // this only inside its own event loop, so the test counts them).
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        if (gameOpen) {
            Form* game = forms().find(QStringLiteral("frmmunten"));
            QCOMPARE(testsupport::visibleTopLevelWindows(), QList<QWidget*>{game});
            QVERIFY(game->close());
        }
        QCOMPARE(testsupport::visibleTopLevelWindows(), QList<QWidget*>{});
        // A stopped countdown: nothing ends the program behind the child's back.
        QTest::qWait(300);
        QCOMPARE(testsupport::endCount(), 0);
    }

    // Qt ends its event loop when the last window closes; a game window that
    // leaves through "&Stop" then "&Uit" after the frame has gone must count
    // as closed, or the program lives on with no window at all.
    void programEndsWhenTheLastGameWindowLeavesAfterTheFrame()
    {
        testsupport::startProgram();
        ::goToChooser(QStringLiteral("menu"));
        forms().find(QStringLiteral("frmSplash"))->control<platform::Button>(QStringLiteral("cmdplus")).raiseClick();
        QVERIFY(forms().find(QStringLiteral("MDIForm2"))->close());

        int exitCode = -1;
        QTimer::singleShot(0, [] {
            Form& game = *forms().find(QStringLiteral("frmmunten"));
            auto& exit = game.control<platform::Button>(QStringLiteral("cmdExit"));
            QTest::mouseClick(&exit, Qt::LeftButton);  // "&Stop"
            QTest::mouseClick(&exit, Qt::LeftButton);  // "&Uit"
        });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(3); });  // a program that never ends
        exitCode = QCoreApplication::exec();
        QCOMPARE(exitCode, 0);
        QVERIFY(!forms().isLoaded(QStringLiteral("frmmunten")));
        QCOMPARE(testsupport::endCount(), 0);
    }
};

QTEST_MAIN(TestShellFlow)
#include "test_shell_flow.moc"
