// Windows by name: when Load and Activate are raised as windows are shown,
// hidden, unloaded and switched, for top-level windows and for the child
// windows of the multiple-document frame.

#include "loggedform.h"

#include "platform/controls/label.h"
#include "platform/desktop/screen.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWindow>
#include <QtTest>

using namespace platform;
using testsupport::eventLog;

namespace {

// Builds a top-level window definition with one label captioned "design"; the caption and the left
// edge passed in are what unloadThenShowBuildsAFreshWindow expects back once a window has been
// unloaded and built again.
FormDef topLevel(const char* name, double left)
{
    FormDef def{name};
    def.caption = name;
    def.rect = {left, 600, 3000, 2000};
    ControlDef label{ControlType::Label, "lblValue"};
    label.caption = "design";
    label.rect = {120, 120, 1500, 300};
    def.controls.push_back(label);
    return def;
}

FormDef withKind(const char* name, FormKind kind, TwipsRect rect)
{
    FormDef def{name};
    def.kind = kind;
    def.rect = rect;
    return def;
}

// Each definition is built on its first call and kept for the whole run, so initTestCase registers
// the same objects that later lookups by name rely on.
const FormDef& defA()
{
    static const FormDef def = topLevel("frmA", 300);
    return def;
}
const FormDef& defB()
{
    static const FormDef def = topLevel("frmB", 4500);
    return def;
}
const FormDef& defFrame()
{
    static const FormDef def = withKind("MDIMain", FormKind::MdiFrame, {0, 0, 9000, 7000});
    return def;
}
const FormDef& defChild1()
{
    static const FormDef def = withKind("frmChild1", FormKind::MdiChild, {0, 0, 3000, 2000});
    return def;
}
const FormDef& defChild2()
{
    static const FormDef def = withKind("frmChild2", FormKind::MdiChild, {1500, 1500, 3000, 2000});
    return def;
}

// Throws instead of returning null, so a test that reaches for a window that is not loaded fails
// at once with its name rather than dereferencing a null pointer.
Form& form(const char* name)
{
    Form* found = Forms::instance().find(QString::fromLatin1(name));
    if (!found)
        throw std::logic_error(std::string(name) + " is not loaded");
    return *found;
}

// Shows a window and waits until the window system has made it active, then
// forgets what was logged so far.
bool showSettled(const char* name)
{
    Forms::instance().Show(QString::fromLatin1(name));
    QWidget* window = form(name).window();
    // Pending events are drained after the wait so that the Load and Activate raised by this Show
    // land in the log before it is cleared; otherwise the next comparison would see them.
    const bool active = QTest::qWaitForWindowActive(window);
    QCoreApplication::processEvents();
    eventLog().clear();
    return active;
}

// Unlike showSettled this leaves the log alone, so the caller can check exactly which Activate
// events the switch raised after the events have been drained.
bool activate(QWidget* window)
{
    window->activateWindow();
    const bool active = QTest::qWaitForWindowActive(window);
    QCoreApplication::processEvents();
    return active;
}

}  // namespace

class TestForms : public QObject {
    Q_OBJECT
private slots:
    // The five definitions are registered once per run, and the end handler is replaced with one
    // that does nothing; only endProgramHidesEveryWindowAndCallsTheEndHandler installs a counting
    // handler, and it puts this one back.
    void initTestCase()
    {
        for (const FormDef* def : {&defA(), &defB(), &defFrame(), &defChild1(), &defChild2()})
            testsupport::registerLogged(*def);
        ProgramEnd::setHandler([] {});
    }
    // Qt Test runs this after every test function, so each test starts with no windows loaded and
    // with the real screen's metrics.
    void cleanup()
    {
        testsupport::unloadEverything();
        Screen::setOverride(std::nullopt);
    }

    void firstShowRaisesLoadThenActivateOnce()
    {
        Forms::instance().Show("frmA");
        // Load and Activate are raised synchronously inside Show, before the window system has
        // answered.
        QCOMPARE(eventLog(), QStringList({"frmA.Load", "frmA.Activate"}));
        QVERIFY(QTest::qWaitForWindowActive(&form("frmA")));
        QCoreApplication::processEvents();
        // The window system's own activation report, handled by now, must not add a second
        // Activate.
        QCOMPARE(eventLog(), QStringList({"frmA.Load", "frmA.Activate"}));
        QCOMPARE(Forms::instance().activeForm(), &form("frmA"));
    }

    void showingTheActiveWindowAgainRaisesNothing()
    {
        QVERIFY(showSettled("frmA"));
        // frmA is already shown and active, so this Show must raise neither Load nor Activate.
        Forms::instance().Show("frmA");
        QCoreApplication::processEvents();
        QCOMPARE(eventLog(), QStringList());
    }

    void loadAloneRaisesOnlyLoad()
    {
        Form& loaded = Forms::instance().load("frmA");
        QCOMPARE(eventLog(), QStringList({"frmA.Load"}));
        QVERIFY(!loaded.isVisible());
        // Loading a window that is already loaded returns the same instance and raises no second
        // Load.
        QCOMPARE(&Forms::instance().load("frmA"), &loaded);
        QCOMPARE(eventLog(), QStringList({"frmA.Load"}));
    }

    void switchingTopLevelWindowsActivatesEach_data()
    {
        // Each switch is done once through Show and once by asking the window system directly;
        // both must raise the same events.
        QTest::addColumn<bool>("byShow");
        QTest::newRow("Show") << true;
        QTest::newRow("window system") << false;
    }
    void switchingTopLevelWindowsActivatesEach()
    {
        QFETCH(bool, byShow);
        QVERIFY(showSettled("frmA"));
        QVERIFY(showSettled("frmB"));
        // Both windows are shown and frmB is active, so every step, including the first, is a real
        // switch; clearing the log on each pass lets each step expect exactly one Activate.
        for (const char* name : {"frmA", "frmB", "frmA"}) {
            eventLog().clear();
            if (byShow) {
                Forms::instance().Show(name);
                QVERIFY(QTest::qWaitForWindowActive(&form(name)));
                QCoreApplication::processEvents();
            } else {
                QVERIFY(activate(&form(name)));
            }
            QCOMPARE(eventLog(), QStringList({QString::fromLatin1(name) + ".Activate"}));
            QCOMPARE(Forms::instance().activeForm(), &form(name));
        }
    }

    void hideKeepsTheWindowLoadedAndShowActivatesAgain()
    {
        QVERIFY(showSettled("frmA"));
        Form* before = &form("frmA");
        Forms::instance().hide("frmA");
        QCoreApplication::processEvents();
        QVERIFY(!before->isVisible());
        // Hiding leaves the window registered under its name as the same object, so the later Show
        // reuses it and raises no Load.
        QCOMPARE(Forms::instance().find("frmA"), before);

        Forms::instance().Show("frmA");
        QVERIFY(QTest::qWaitForWindowActive(before));
        QCoreApplication::processEvents();
        QCOMPARE(&form("frmA"), before);
        QCOMPARE(eventLog(), QStringList({"frmA.Activate"}));
    }

    // Showing a window the child minimised brings it back, in front and
    // active, rather than leaving it iconic.
    void showRestoresAMinimisedWindow()
    {
        QVERIFY(showSettled("frmA"));
        QVERIFY(showSettled("frmB"));
        Form& minimised = form("frmA");
        minimised.showMinimized();
        QTRY_VERIFY(minimised.isMinimized());
        QCoreApplication::processEvents();
        // The log is cleared after minimising, so only what the next Show raises is compared.
        eventLog().clear();

        Forms::instance().Show("frmA");
        // Show restores the window synchronously; this is checked before anything waits for the
        // window system.
        QVERIFY(!minimised.isMinimized());
        QVERIFY(minimised.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&minimised));
        QCOMPARE(Forms::instance().activeForm(), &minimised);
        QCOMPARE(eventLog(), QStringList({"frmA.Activate"}));
    }

    void returningAfterTheActiveWindowWasHiddenActivates()
    {
        QVERIFY(showSettled("frmA"));
        QVERIFY(showSettled("frmB"));
        // The log is not cleared after this hide, so the comparison below also proves that hiding
        // frmB raised nothing.
        Forms::instance().hide("frmB");
        QVERIFY(activate(&form("frmA")));
        QCOMPARE(eventLog(), QStringList({"frmA.Activate"}));
    }

    void showingTwoWindowsAtOnceActivatesEachOnce()
    {
        Forms::instance().Show("frmA");
        Forms::instance().Show("frmB");
        QVERIFY(QTest::qWaitForWindowActive(&form("frmB")));
        QCoreApplication::processEvents();
        // Both Shows run before the window system answers either; each window still gets Load then
        // Activate exactly once, in call order, and the late reports add nothing.
        QCOMPARE(eventLog(),
                 QStringList({"frmA.Load", "frmA.Activate", "frmB.Load", "frmB.Activate"}));
        QCOMPARE(Forms::instance().activeForm(), &form("frmB"));
    }

    // On X11 the window manager activates a new window and Qt then asks for
    // it once more, so the first of two quick Shows is reported active again
    // after the second one has been answered.
    void aLateReportOfTheFirstOfTwoQuickShowsActivatesNothing()
    {
        Forms::instance().Show("frmA");
        Forms::instance().Show("frmB");
        QVERIFY(QTest::qWaitForWindowActive(&form("frmB")));
        QCoreApplication::processEvents();
        eventLog().clear();

        // The window system answers the first request late: the focus goes
        // to frmA once more, through Qt's own report.
        form("frmA").windowHandle()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&form("frmA")));
        QCOMPARE(QGuiApplication::focusWindow(), form("frmA").windowHandle());
        // Qt's focus window is now frmA, yet no Activate is raised and frmB stays the active form.
        QCOMPARE(eventLog(), QStringList());
        QCOMPARE(Forms::instance().activeForm(), &form("frmB"));
    }

    // Showing a child of the frame that is active already asks the window
    // system for nothing it will answer; a switch right after it counts.
    void aSwitchRightAfterShowingAChildOfTheActiveFrameActivates()
    {
        // The frame is started, frmA is shown over it, and then the frame is made active again, so
        // the child is shown inside the frame that is already in front.
        Forms::instance().start("MDIMain");
        QVERIFY(QTest::qWaitForWindowActive(&form("MDIMain")));
        QVERIFY(showSettled("frmA"));
        QVERIFY(activate(&form("MDIMain")));
        eventLog().clear();

        Forms::instance().Show("frmChild1");
        QVERIFY(activate(&form("frmA")));
        // The child's Load and Activate come from Show itself, and the switch to frmA right after
        // it is still reported.
        QCOMPARE(eventLog(), QStringList({"frmChild1.Load", "frmChild1.Activate", "frmA.Activate"}));
    }

    void unloadThenShowBuildsAFreshWindow()
    {
        QVERIFY(showSettled("frmA"));
        QPointer<Form> old = &form("frmA");
        // The caption and the left edge are changed so that a rebuilt window can be told apart
        // from a reused one.
        old->control<Label>("lblValue").setCaption("changed");
        old->setLeft(6000);
        Forms::instance().unload("frmA");
        QVERIFY(!Forms::instance().isLoaded("frmA"));
        QVERIFY(!old->isVisible());
        // Flushing deferred deletes makes the old window's deletion happen now; the null QPointer
        // proves the unloaded object was destroyed rather than kept for reuse.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());

        Forms::instance().Show("frmA");
        QCOMPARE(eventLog(), QStringList({"frmA.Load", "frmA.Activate"}));
        QCOMPARE(form("frmA").control<Label>("lblValue").caption(), QString("design"));
        // The fresh window has the design caption and the left edge of 300 from topLevel, not the
        // values written before the unload.
        QCOMPARE(form("frmA").Left(), 300.0);
    }

    void closingATopLevelWindowUnloadsIt()
    {
        QVERIFY(showSettled("frmA"));
        QPointer<Form> old = &form("frmA");
        // close() returning true means the close was accepted, and an accepted close unloads the
        // window.
        QVERIFY(old->close());
        QVERIFY(!Forms::instance().isLoaded("frmA"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        Forms::instance().Show("frmA");
        QCOMPARE(eventLog(), QStringList({"frmA.Load", "frmA.Activate"}));
    }

    void closingTheFrameClosesItsChildWindowsButNotTopLevelOnes()
    {
        Forms::instance().start("MDIMain");
        Forms::instance().Show("frmChild1");
        Forms::instance().Show("frmChild2");
        Forms::instance().Show("frmA");
        QPointer<Form> child = &form("frmChild1");
        QPointer<Form> frame = &form("MDIMain");
        QVERIFY(frame->close());
        // Deferred deletes are flushed so that the frame and its children are destroyed before the
        // checks below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const char* name : {"MDIMain", "frmChild1", "frmChild2"})
            QVERIFY2(!Forms::instance().isLoaded(name), name);
        QVERIFY(child.isNull());
        QVERIFY(frame.isNull());
        // frmA is a top-level window, not a child of the frame, so it outlives the frame and stays
        // shown.
        QVERIFY(form("frmA").isVisible());
    }

    void noActivateWhenTheFocusComesBackFromAnotherProgram()
    {
        QVERIFY(showSettled("frmA"));
        // This widget is not a registered form, so focus that moves to it and comes back must
        // raise no Activate and must leave frmA the active form.
        QWidget otherProgram;
        otherProgram.setGeometry(500, 500, 200, 100);
        otherProgram.show();
        QVERIFY(activate(&otherProgram));
        QVERIFY(activate(&form("frmA")));
        QCOMPARE(eventLog(), QStringList());
        QCOMPARE(Forms::instance().activeForm(), &form("frmA"));
    }

    void childWindowsOfTheFrame()
    {
        Forms::instance().start("MDIMain");
        QVERIFY(QTest::qWaitForWindowActive(&form("MDIMain")));
        QCoreApplication::processEvents();
        eventLog().clear();

        for (const char* name : {"frmChild1", "frmChild2"}) {
            Forms::instance().Show(name);
            QCoreApplication::processEvents();
            const QString child = QString::fromLatin1(name);
            QCOMPARE(eventLog(), QStringList({child + ".Load", child + ".Activate"}));
            QCOMPARE(Forms::instance().activeForm(), &form(name));
            QVERIFY(form(name).isVisible());
            // A child's top-level window is the frame, not a window of its own.
            QCOMPARE(form(name).window(), &form("MDIMain"));
            eventLog().clear();
        }

        QMdiArea* area = form("MDIMain").mdiArea();
        for (const char* name : {"frmChild1", "frmChild2", "frmChild1"}) {
            // outer() of a child is the QMdiSubWindow that holds it; activating it through the
            // area bypasses Show and must still raise one Activate per switch.
            area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form(name).outer()));
            QCoreApplication::processEvents();
            QCOMPARE(eventLog(), QStringList({QString::fromLatin1(name) + ".Activate"}));
            eventLog().clear();
        }
        // Showing a child that is already the active one raises nothing.
        Forms::instance().Show("frmChild1");
        QCoreApplication::processEvents();
        QCOMPARE(eventLog(), QStringList());
    }

    void hidingOrUnloadingTheActiveChildActivatesTheNextOnce_data()
    {
        QTest::addColumn<bool>("unload");
        QTest::newRow("Hide") << false;
        QTest::newRow("Unload") << true;
    }
    void hidingOrUnloadingTheActiveChildActivatesTheNextOnce()
    {
        QFETCH(bool, unload);
        Forms::instance().start("MDIMain");
        QVERIFY(QTest::qWaitForWindowActive(&form("MDIMain")));
        Forms::instance().Show("frmChild1");
        Forms::instance().Show("frmChild2");
        QCoreApplication::processEvents();
        eventLog().clear();

        // Both branches take the active child, frmChild2, away and must leave frmChild1 activated
        // exactly once.
        if (unload)
            Forms::instance().unload("frmChild2");
        else
            Forms::instance().hide("frmChild2");
        // An unloaded child is deleted later, so deferred deletes are flushed before the events
        // are processed and compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCOMPARE(eventLog(), QStringList({"frmChild1.Activate"}));
        QCOMPARE(Forms::instance().activeForm(), &form("frmChild1"));
    }

    void hidingTheOnlyChildAndShowingItAgainActivatesIt()
    {
        Forms::instance().start("MDIMain");
        QVERIFY(QTest::qWaitForWindowActive(&form("MDIMain")));
        Forms::instance().Show("frmChild1");
        QCoreApplication::processEvents();
        eventLog().clear();

        Forms::instance().hide("frmChild1");
        QCoreApplication::processEvents();
        // Hiding must hide the subwindow around the child, not only the child inside it.
        QVERIFY(!form("frmChild1").outer()->isVisible());
        // With no other child in the frame there is nothing to activate, so hiding raises no
        // event.
        QCOMPARE(eventLog(), QStringList());
        Forms::instance().Show("frmChild1");
        QCoreApplication::processEvents();
        QCOMPARE(eventLog(), QStringList({"frmChild1.Activate"}));
    }

    void switchingBetweenATopLevelWindowAndTheFrame()
    {
        Forms::instance().start("MDIMain");
        QVERIFY(QTest::qWaitForWindowActive(&form("MDIMain")));
        Forms::instance().Show("frmChild1");
        QCoreApplication::processEvents();
        eventLog().clear();

        Forms::instance().Show("frmA");
        QVERIFY(QTest::qWaitForWindowActive(&form("frmA")));
        QCoreApplication::processEvents();
        QCOMPARE(eventLog(), QStringList({"frmA.Load", "frmA.Activate"}));
        eventLog().clear();

        // Back to the frame: its active child becomes the active window again.
        QVERIFY(activate(&form("MDIMain")));
        // Activating the frame makes its active child the active form and raises that child's
        // Activate, not one for the frame.
        QCOMPARE(eventLog(), QStringList({"frmChild1.Activate"}));
        QCOMPARE(Forms::instance().activeForm(), &form("frmChild1"));
        eventLog().clear();

        QVERIFY(activate(&form("frmA")));
        QCOMPARE(eventLog(), QStringList({"frmA.Activate"}));
        eventLog().clear();

        // Showing a child while a top-level window is in front activates the
        // child once and brings the frame to the front.
        Forms::instance().Show("frmChild2");
        // Show brings the frame to the front, so the wait is on the frame's window rather than the
        // child's.
        QVERIFY(QTest::qWaitForWindowActive(&form("MDIMain")));
        QCoreApplication::processEvents();
        QCOMPARE(eventLog(), QStringList({"frmChild2.Load", "frmChild2.Activate"}));
    }

    void endProgramHidesEveryWindowAndCallsTheEndHandler()
    {
        int ended = 0;
        ProgramEnd::setHandler([&ended] { ++ended; });
        QVERIFY(showSettled("frmA"));
        QVERIFY(showSettled("frmB"));
        // A plain widget that is not a form; ending the program must hide it along with the forms.
        QWidget plain;
        plain.show();
        ProgramEnd::end();
        // The handler is called exactly once for a single end.
        QCOMPARE(ended, 1);
        QVERIFY(ProgramEnd::ended());
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
        // Hiding every window at the end raises no Activate.
        QCOMPARE(eventLog(), QStringList());
        // The counting handler captures a local by reference, so the no-op handler is put back
        // before that local goes out of scope.
        ProgramEnd::setHandler([] {});
    }
};

// QTEST_MAIN creates the application object and runs the private slots, with initTestCase first
// and cleanup after each test function.
QTEST_MAIN(TestForms)
#include "test_forms.moc"
