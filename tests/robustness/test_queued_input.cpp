// Input still queued for windows that are gone: a game window that unloads
// itself with clicks waiting for it, and the main window closed with clicks,
// a menu choice and clock ticks on their way to its children.

#include "robustness.h"

#include "platform/controls/menu.h"
#include "platform/controls/timer.h"
#include "shell/frminfo.h"

#include <QPointer>
#include <QTest>

using namespace testsupport;

class TestQueuedInput : public ProgramFixture {
    Q_OBJECT

private:
    void variantColumn()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : kGameNames)
            QTest::newRow(qPrintable(name)) << name;
    }

private slots:
    void unloadWithClicksQueued_data() { variantColumn(); }

    // Uit unloads the window from inside its own click; the clicks already
    // queued for it, and one that opens the window anew, still arrive.
    void unloadWithClicksQueued()
    {
        QFETCH(QString, name);
        StartProgramAndSettle();
        GoToChooser();
        forms().Show(name);
        Settle();
        QPointer<GameWindow> old = FindGame(name);
        QVERIFY(old);
        QTest::mouseClick(&ButtonOf(*old, "cmdExit"), Qt::LeftButton);  // Stop
        QCOMPARE(ButtonOf(*old, "cmdExit").Caption(), QStringLiteral("&Uit"));

        PostClick(&ButtonOf(*old, "cmdExit"));  // Uit
        for (int slot = 0; slot < old->Game().SlotCount(); slot += 3)
            PostClick(&Slot(*old, slot));
        PostClick(&ButtonOf(*old, "cmdNew"));
        PostClick(&Slot(*old, 1));
        // The chooser opens the window anew ...
        const char* chooserButton = name == QLatin1String("frmmunten")   ? "cmdplus"
                                    : name == QLatin1String("frmbiljet") ? "cmdmin"
                                                                         : "Command2";
        PostClick(&ButtonOf(*forms().find(QStringLiteral("frmSplash")), chooserButton));
        // ... and the old window's exit button is pressed once more.
        PostClick(&ButtonOf(*old, "cmdExit"));
        PostClick(&ButtonOf(*old, "cmdExit"));

        Settle();
        Settle();
        QVERIFY(old.isNull());
        GameWindow* fresh = FindGame(name);
        QVERIFY2(fresh, "the window opened anew was unloaded by the old one's clicks");
        QVERIFY(fresh->isVisible());
        QVERIFY(FreshlyDealt(*fresh));
        QCOMPARE(CheckProgram(), QString());
    }

    // The main window closes with clicks, a menu choice and clock ticks for
    // its children still on their way: they reach windows that are gone.
    void frameClosedWithInputQueued()
    {
        StartProgramAndSettle();
        GoToChooser();
        Form& chooser = *forms().find(QStringLiteral("frmSplash"));
        PostClick(&ButtonOf(chooser, "Command1"));  // the info screen, with its clock
        Settle();
        QPointer<Form> info = forms().find(QStringLiteral("frminfo"));
        QVERIFY(info);
        auto& timer = info->control<platform::Timer>(QStringLiteral("Timer1"));
        for (int tick = 0; tick < shell::frminfo::kTicks; ++tick)
            static_cast<shell::frminfo&>(*info).Timer1_Timer();
        // The next tick would end the program; it is already due.
        timer.setInterval(1);
        QTest::qSleep(5);

        Form* frame = forms().find(kFrame);
        QMetaObject::invokeMethod(frame, "close", Qt::QueuedConnection);
        PostClick(&ButtonOf(chooser, "Command1"));
        PostClick(&ButtonOf(chooser, "cmdplus"));
        PostClick(&ButtonOf(*forms().find(QStringLiteral("frmmecenaat1")), "cmdkombinnen"));
        QMetaObject::invokeMethod(frame->control<platform::Menu>(QStringLiteral("aftrek2")).Action(), "trigger",
                                  Qt::QueuedConnection);
        Settle();
        Settle();

        QVERIFY(info.isNull());
        QVERIFY(!forms().isLoaded(kFrame));
        for (const QString& name : kChildNames)
            QVERIFY2(!forms().isLoaded(name), qPrintable(name));
        QCOMPARE(Ends(), 0);
        QCOMPARE(CheckProgram(), QString());
    }
};

QTEST_MAIN(TestQueuedInput)
#include "test_queued_input.moc"
