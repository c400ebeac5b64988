// Starting the program without a display that answers ends it at once with
// one line that says why, in Dutch and English, and exit status 1; with a
// display it starts and keeps running.

#include "platform/desktop/display.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>

namespace {

constexpr int exitNoDisplay = 1;

// An X display number nobody serves: no socket and no lock file.
QString unservedDisplay()
{
    for (int n = 170; n < 1000; ++n)
        if (!QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)) && !QFile::exists(QString("/tmp/.X%1-lock").arg(n)))
            return QString(":%1").arg(n);
    return {};
}

// Starts the program (or a command that starts it) in the test's environment
// without anything that names a display or a window system, plus the
// NAME=value settings given.
void startProgram(QProcess& program, const QStringList& settings, const QString& command = MEMORIE_PROGRAM,
                  const QStringList& arguments = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET"})
        env.remove(name);
    for (const QString& setting : settings)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    program.setProcessEnvironment(env);
    program.start(command, arguments);
}

}  // namespace

class TestDisplayCheck : public QObject {
    Q_OBJECT

private slots:
    void endsWithOneLine_data()
    {
        QTest::addColumn<QStringList>("settings");  // NAME=value, see startProgram
        const QString nobody = unservedDisplay();
        QVERIFY(!nobody.isEmpty());
        QTest::newRow("no display at all") << QStringList();
        QTest::newRow("DISPLAY that answers nobody") << QStringList{"DISPLAY=" + nobody};
        QTest::newRow("DISPLAY that is no display name") << QStringList{"DISPLAY=nowhere"};
        QTest::newRow("X11 chosen, no DISPLAY") << QStringList{"QT_QPA_PLATFORM=xcb"};
        QTest::newRow("X11 chosen, DISPLAY answers nobody") << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + nobody};
        QTest::newRow("Wayland socket that is not there")
            << QStringList{"WAYLAND_DISPLAY=memorie-no-such-compositor", "XDG_RUNTIME_DIR=" + QDir::tempPath()};
    }

    void endsWithOneLine()
    {
        QFETCH(QStringList, settings);
        QProcess program;
        startProgram(program, settings);
        QVERIFY2(program.waitForFinished(10000), "the program did not end without a display");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitNoDisplay);
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()), QString::fromUtf8(platform::kNoDisplayMessage));
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
    }

    // With a display that answers (offscreen needs none; DISPLAY is set when
    // this runs under run-under-xvfb) the program starts and stays up.
    void startsWithDisplay_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::newRow("offscreen window system") << QStringList{"QT_QPA_PLATFORM=offscreen"};
        const QString display = qEnvironmentVariable("DISPLAY");
        if (!display.isEmpty())
            QTest::newRow("real X display") << QStringList{"DISPLAY=" + display};
    }

    void startsWithDisplay()
    {
        QFETCH(QStringList, settings);
        QProcess program;
        startProgram(program, settings);
        QVERIFY(program.waitForStarted(10000));
        QVERIFY2(!program.waitForFinished(2000), "the program ended although a display answers");
        program.kill();
        program.waitForFinished(10000);
        QVERIFY(!program.readAllStandardError().contains("No display found"));
    }

    // xvfb-run's server has no other client and resets when its last client
    // leaves: asking it whether it answers must not reset it under Qt's feet.
    void startsUnderXvfbRun()
    {
        if (QStandardPaths::findExecutable("xvfb-run").isEmpty())
            QSKIP("xvfb-run is not installed");
        const QString script = "\"$1\" & game=$!; sleep 2; kill -0 $game && echo still running; kill $game; wait $game";
        QProcess run;
        startProgram(run, {}, "xvfb-run", {"-a", "-s", "-screen 0 1024x768x24", "sh", "-c", script, "sh", MEMORIE_PROGRAM});
        QVERIFY2(run.waitForFinished(30000), "xvfb-run did not end");
        QCOMPARE(QString::fromUtf8(run.readAllStandardOutput()).trimmed(), QString("still running"));
    }
};

QTEST_GUILESS_MAIN(TestDisplayCheck)
#include "test_display_check.moc"
