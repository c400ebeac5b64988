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
        startProgramAndSettle();
        goToChooser();
        forms().Show(name);
        settle();
        QPointer<GameWindow> old = findGame(name);
        QVERIFY(old);
        QTest::mouseClick(&buttonOf(*old, "cmdExit"), Qt::LeftButton);  // Stop
        QCOMPARE(buttonOf(*old, "cmdExit").text(), QStringLiteral("&Uit"));

        postClick(&buttonOf(*old, "cmdExit"));  // Uit
        for (int slot = 0; slot < old->game().SlotCount(); slot += 3)
            postClick(&slotImage(*old, slot));
        postClick(&buttonOf(*old, "cmdNew"));
        postClick(&slotImage(*old, 1));
        // The chooser opens the window anew ...
        const char* chooserButton = name == QLatin1String("frmmunten")   ? "cmdplus"
                                    : name == QLatin1String("frmbiljet") ? "cmdmin"
                                                                         : "Command2";
        postClick(&buttonOf(*forms().find(QStringLiteral("frmSplash")), chooserButton));
        // ... and the old window's exit button is pressed once more.
        postClick(&buttonOf(*old, "cmdExit"));
        postClick(&buttonOf(*old, "cmdExit"));

        settle();
        settle();
        QVERIFY(old.isNull());
        GameWindow* fresh = findGame(name);
        QVERIFY2(fresh, "the window opened anew was unloaded by the old one's clicks");
        QVERIFY(fresh->isVisible());
        QVERIFY(freshlyDealt(*fresh));
        QCOMPARE(checkProgram(), QString());
    }

    // The main window closes with clicks, a menu choice and clock ticks for
    // its children still on their way: they reach windows that are gone.
    void frameClosedWithInputQueued()
    {
        startProgramAndSettle();
        goToChooser();
        Form& chooser = *forms().find(QStringLiteral("frmSplash"));
        postClick(&buttonOf(chooser, "Command1"));  // the info screen, with its clock
        settle();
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
        postClick(&buttonOf(chooser, "Command1"));
        postClick(&buttonOf(chooser, "cmdplus"));
        postClick(&buttonOf(*forms().find(QStringLiteral("frmmecenaat1")), "cmdkombinnen"));
        QMetaObject::invokeMethod(&frame->control<platform::Menu>(QStringLiteral("aftrek2")), "trigger",
                                  Qt::QueuedConnection);
        settle();
        settle();

        QVERIFY(info.isNull());
        QVERIFY(!forms().isLoaded(kFrame));
        for (const QString& name : kChildNames)
            QVERIFY2(!forms().isLoaded(name), qPrintable(name));
        QCOMPARE(endCount(), 0);
        QCOMPARE(checkProgram(), QString());
    }
};

QTEST_MAIN(TestQueuedInput)
#include "test_queued_input.moc"
