// When a window's Activate is raised: a table of what the program and the
// window system do, one after the other, and the Activate events that the
// last steps raise. The window system's reports are Qt's own, on real
// (offscreen) windows: the focus window, the frame's active child.

#include "loggedform.h"

#include "platform/forms/activation.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include <map>
#include <memory>

using namespace platform;
using testsupport::eventLog;

namespace {

// The caption is set to the name as well as the definition's name.
FormDef definition(const char* name, FormKind kind, TwipsRect rect)
{
    FormDef def{name};
    def.caption = name;
    def.kind = kind;
    def.rect = rect;
    return def;
}

const std::vector<FormDef>& definitions()
{
    // Holds two top-level windows A and B, the frame F and its children C1 and C2. init looks up F
    // when it reaches a child, so F must come before C1 and C2 here.
    static const std::vector<FormDef> defs{
        definition("A", FormKind::TopLevel, {300, 600, 3000, 2000}),
        definition("B", FormKind::TopLevel, {4500, 600, 3000, 2000}),
        definition("F", FormKind::MdiFrame, {0, 0, 9000, 7000}),
        definition("C1", FormKind::MdiChild, {0, 0, 3000, 2000}),
        definition("C2", FormKind::MdiChild, {1500, 1500, 3000, 2000}),
    };
    return defs;
}

}  // namespace

class TestActivation : public QObject {
    Q_OBJECT
private slots:
    // Runs before each data row, so every row starts from freshly built windows and a new
    // Activation, and no active window or logged event carries over.
    void init()
    {
        activation_ = std::make_unique<Activation>();
        for (const FormDef& def : definitions()) {
            auto* window = new testsupport::LoggedForm(def);
            windows_[QString::fromLatin1(def.name)] = window;
            // A child window stays hidden in the frame until shown.
            if (def.kind == FormKind::MdiChild)
                windows_.at("F")->mdiArea()->addSubWindow(window, Qt::SubWindow | Qt::FramelessWindowHint)->hide();
            // Activation is told of every window, children included, before any step runs.
            activation_->watch(*window);
        }
        // A widget that is not a Form, used by the "focus other" steps. Activation never watches
        // it.
        otherProgram_ = std::make_unique<QWidget>();
        otherProgram_->setGeometry(500, 500, 200, 100);
        // Cleared after construction so that only events raised by the steps can reach the log.
        eventLog().clear();
    }
    void cleanup()
    {
        otherProgram_.reset();
        // Activation is dropped before the windows it watches are deleted.
        activation_.reset();
        // Children go first. Deleting F deletes the subwindows holding C1 and C2 as Qt children,
        // so deleting those afterwards would free them twice.
        for (const char* name : {"C1", "C2", "F", "A", "B"})
            delete windows_.at(QString::fromLatin1(name));
        windows_.clear();
        eventLog().clear();
    }

    // Each row gives the steps run before the log is cleared, then the steps under test, then the
    // windows whose Activate those steps raise in order, then the window Activation reports active
    // at the end. An empty name means none is active.
    void activateIsRaisedWhenAWindowBecomesTheActiveOne_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("activated");
        QTest::addColumn<QString>("active");
        using L = QStringList;
        QTest::newRow("first show") << L{} << L{"show A"} << L{"A"} << "A";
        QTest::newRow("the window system's answer to a show") << L{} << L{"show A", "settle A"} << L{"A"} << "A";
        QTest::newRow("showing the active window again") << L{"show A", "settle A"} << L{"show A", "settle A"} << L{}
                                                         << "A";
        QTest::newRow("showing another window") << L{"show A", "settle A"} << L{"show B", "settle B"} << L{"B"}
                                                << "B";
        QTest::newRow("the window system switches")
            << L{"show A", "settle A", "show B", "settle B"} << L{"focus A"} << L{"A"} << "A";
        QTest::newRow("back from another program")
            << L{"show A", "settle A", "focus other"} << L{"focus A"} << L{} << "A";
        // Focus on A arrives after B has been shown and settled. No Activate is raised, and
        // Activation still reports B.
        QTest::newRow("a late report of the first of two quick shows")
            << L{"show A", "show B", "settle B"} << L{"focus A"} << L{} << "B";
        QTest::newRow("back after the active window was hidden")
            << L{"show A", "settle A", "show B", "settle B", "hide B"} << L{"focus A"} << L{"A"} << "A";
        QTest::newRow("hidden and shown again")
            << L{"show A", "settle A", "hide A"} << L{"show A", "settle A"} << L{"A"} << "A";
        QTest::newRow("the frame without a child") << L{} << L{"show F", "settle F"} << L{"F"} << "F";
        QTest::newRow("a child of the frame") << L{"show F", "settle F"} << L{"show C1"} << L{"C1"} << "C1";
        QTest::newRow("the frame's children switch")
            << L{"show F", "settle F", "show C1", "show C2"} << L{"switch C1"} << L{"C1"} << "C1";
        QTest::newRow("showing the active child again")
            << L{"show F", "settle F", "show C1"} << L{"show C1"} << L{} << "C1";
        QTest::newRow("hiding the active child hands over to the next")
            << L{"show F", "settle F", "show C1", "show C2"} << L{"hide C2"} << L{"C1"} << "C1";
        QTest::newRow("hiding the only child hands over to none")
            << L{"show F", "settle F", "show C1"} << L{"hide C1"} << L{} << "";
        // Focus returning to the frame raises Activate on its active child C1, not on F itself.
        QTest::newRow("back to the frame activates its active child")
            << L{"show F", "settle F", "show C1", "show A", "settle A"} << L{"focus F"} << L{"C1"} << "C1";
        // Showing C1 while F is active and then focusing A raises Activate for both, in that
        // order, and A ends up active.
        QTest::newRow("a switch right after showing a child of the active frame")
            << L{"show F", "settle F", "show A", "settle A", "focus F"} << L{"show C1", "focus A"} << L{"C1", "A"}
            << "A";
        QTest::newRow("showing a child while a top-level window is in front")
            << L{"show F", "settle F", "show C1", "show A", "settle A"} << L{"show C2", "settle F"} << L{"C2"}
            << "C2";
        QTest::newRow("another program's window") << L{"show A", "settle A"} << L{"focus other"} << L{} << "A";
    }
    void activateIsRaisedWhenAWindowBecomesTheActiveOne()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, activated);
        QFETCH(QString, active);
        // Every setup step must succeed, and the log is then cleared so only the steps under test
        // are compared.
        for (const QString& step : before)
            QVERIFY2(run(step), qPrintable(step));
        eventLog().clear();
        for (const QString& step : steps)
            QVERIFY2(run(step), qPrintable(step));
        QStringList expected;
        for (const QString& name : activated)
            expected << name + ".Activate";
        QCOMPARE(eventLog(), expected);
        // An empty expected name means Activation must report no active window at all.
        QCOMPARE(activation_->active(), active.isEmpty() ? nullptr : windows_.at(active));
    }

private:
    // One step: "show X" and "hide X" as the program does them, "focus X"
    // the window system activating X, "switch X" the frame's active child
    // changing to X, "settle X" waiting until the window system has made X
    // (or its frame) active.
    bool run(const QString& step)
    {
        // The verb is the first word and the name is the rest. "other" picks the non-form widget,
        // and any other unknown name makes map::at throw.
        const QString verb = step.section(' ', 0, 0);
        const QString name = step.section(' ', 1);
        QWidget* target = name == "other" ? otherProgram_.get() : windows_.at(name);
        // window is null for the non-form widget, so only focus and settle steps may name "other".
        Form* window = qobject_cast<Form*>(target);
        // sub is set only when the window's outer() widget is a QMdiSubWindow, which holds for C1
        // and C2 after init.
        auto* sub = window ? qobject_cast<QMdiSubWindow*>(window->outer()) : nullptr;
        if (verb == "show") {
            window->show();
            // A child also needs its subwindow shown, raised and made the frame's active subwindow
            // before Activation hears of it.
            if (sub) {
                sub->show();
                sub->raise();
                sub->mdiArea()->setActiveSubWindow(sub);
            }
            // Activation is told of the show at once. A show step neither waits for the window
            // system nor processes events.
            activation_->shown(*window);
            return true;
        }
        if (verb == "hide") {
            // The outer widget is hidden, which for a child is its subwindow, so the frame sees
            // the child go.
            window->outer()->hide();
            activation_->hidden(*window);
            // Events are processed so the frame's change of active subwindow reaches Activation
            // within this step.
            QCoreApplication::processEvents();
            return true;
        }
        if (verb == "switch") {
            sub->mdiArea()->setActiveSubWindow(sub);
            QCoreApplication::processEvents();
            return true;
        }
        // focus and settle both end in the wait below. Only focus first asks the window system to
        // activate the target.
        if (verb == "focus") {
            target->show();
            target->activateWindow();
        } else if (verb != "settle") {
            return false;
        }
        // Waits on the top-level window, so for a child it is the frame's activation that counts.
        // Pending events then reach Activation before the step returns.
        const bool active = QTest::qWaitForWindowActive(target->window());
        QCoreApplication::processEvents();
        return active;
    }

    // Recreated in init and dropped in cleanup, so each data row has its own.
    std::unique_ptr<Activation> activation_;
    // Raw pointers to the forms by name. They are owned by the test and deleted in cleanup in a
    // fixed order.
    std::map<QString, Form*> windows_;
    std::unique_ptr<QWidget> otherProgram_;
};

QTEST_MAIN(TestActivation)
#include "test_activation.moc"
