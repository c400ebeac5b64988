// A font rule that the user or the school's administrator sets for the
// desktop reaches what the program draws: the welcome screen's captions,
// read back from the screen, follow a fonts.conf in the user's own
// configuration folder.
//
// fontconfig reads its setup once per process, so every case starts the
// program in a child process (this test itself, with the argument
// "draw-welcome <folder>") with its own XDG_CONFIG_HOME; the child saves the
// screen under each caption and the test looks at the pixels.

#include "game/game_windows_registry.h"
#include "platform/forms/forms.h"
#include "platform/controls/label.h"
#include "shell/shell_windows_registry.h"
#include "windows/window_names.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>

namespace {

// The welcome screen's captions: white on navy, and black on pale yellow.
const QStringList& captionLabels()
{
    static const QStringList names{QStringLiteral("lblpartner2"), QStringLiteral("Label4"),
                                   QStringLiteral("Label5"), QStringLiteral("Label11")};
    return names;
}

// Notes which of some widgets have been painted.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QList<const QWidget*> widgets) : waiting_(std::move(widgets)) { qApp->installEventFilter(this); }
    bool allPainted() const { return waiting_.isEmpty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            waiting_.removeAll(watched);
        return false;
    }

private:
    QList<const QWidget*> waiting_;
};

// The child: starts the program as a person does and saves what the screen
// shows under each caption as <folder>/<label>.png.
int drawWelcome(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    registerShellWindows();
    game::registerGameWindows();
    auto& forms = platform::Forms::instance();
    forms.start(names::MDIForm2);
    // The window is shown; Qt paints it when the event loop runs next.
    platform::Form& welcome = *forms.find(names::frmmecenaat1);
    QList<const QWidget*> captions;
    for (const QString& name : captionLabels())
        captions.append(&welcome.control<platform::Label>(name));
    const PaintWatch watch(captions);
    if (!QTest::qWaitFor([&] { return watch.allPainted(); }, 20000)) {
        std::fputs("the welcome screen's captions were not painted\n", stderr);
        return 1;
    }
    QCoreApplication::processEvents();  // the rest of that paint pass
    for (const QString& name : captionLabels()) {
        const auto& label = welcome.control<platform::Label>(name);
        // Only what the window shows of it: a caption may run under the
        // window's border, two pixels of bevels.
        const QRect insideBorder(label.mapFrom(&welcome, QPoint(2, 2)), welcome.size() - QSize(4, 4));
        const QRect shown = label.visibleRegion().boundingRect() & insideBorder;
        const QRect onScreen(label.mapToGlobal(shown.topLeft()), shown.size());
        const QPixmap shot =
            QGuiApplication::primaryScreen()->grabWindow(0, onScreen.x(), onScreen.y(), onScreen.width(),
                                                         onScreen.height());
        if (shot.isNull() || !shot.save(folder.filePath(name + QStringLiteral(".png")))) {
            std::fprintf(stderr, "could not save the screen under %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}

struct Ink {
    int text = 0;    // pixels in the caption's own colour
    int shades = 0;  // pixels between it and the background: smoothed edges
};

// The two commonest colours are the background and the text; every other
// colour is a shade between them.
Ink inkOf(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QList<int> sorted = counts.values();
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    Ink ink;
    if (sorted.size() > 1)
        ink.text = sorted[1];
    for (int i = 2; i < sorted.size(); ++i)
        ink.shades += sorted[i];
    return ink;
}

}  // namespace

class TestUserFontSettings : public QObject {
    Q_OBJECT

private slots:
    void captionsFollowTheUsersRules_data()
    {
        QTest::addColumn<QByteArray>("fontsConf");
        QTest::addColumn<bool>("smoothed");
        const QByteArray head = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n";
        const QByteArray tail = "</fontconfig>\n";
        QTest::newRow("no rules of the user's own: the desktop smooths text") << QByteArray() << true;
        QTest::newRow("smoothing off for every font")
            << head + "<match target=\"font\"><edit name=\"antialias\" mode=\"assign\"><bool>false</bool></edit></match>\n" + tail
            << false;
        QTest::newRow("smoothing off for the captions' family only")
            << head + "<match target=\"font\"><test name=\"family\"><string>Liberation Sans</string></test>"
                      "<edit name=\"antialias\" mode=\"assign\"><bool>false</bool></edit></match>\n" + tail
            << false;
    }

    void captionsFollowTheUsersRules()
    {
        QFETCH(QByteArray, fontsConf);
        QFETCH(bool, smoothed);

        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QDir config(home.filePath(QStringLiteral("config")));
        QVERIFY(config.mkpath(QStringLiteral("fontconfig")));
        if (!fontsConf.isEmpty()) {
            QFile conf(config.filePath(QStringLiteral("fontconfig/fonts.conf")));
            QVERIFY(conf.open(QIODevice::WriteOnly));
            conf.write(fontsConf);
        }
        const QDir shots(home.filePath(QStringLiteral("shots")));
        QVERIFY(shots.mkpath(QStringLiteral(".")));

        // Nothing of the machine's own user may decide the outcome.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        environment.remove(QStringLiteral("FONTCONFIG_FILE"));
        environment.remove(QStringLiteral("FONTCONFIG_PATH"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("draw-welcome"), shots.path()});
        QVERIFY(program.waitForFinished(60000));
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
                 program.readAllStandardError().constData());

        for (const QString& name : captionLabels()) {
            const QImage shot(shots.filePath(name + QStringLiteral(".png")));
            QVERIFY2(!shot.isNull(), qPrintable(name));
            const Ink ink = inkOf(shot);
            const QString seen = QStringLiteral("%1: %2 text pixels, %3 shades").arg(name).arg(ink.text).arg(ink.shades);
            QVERIFY2(ink.text > 40, qPrintable(seen));  // the caption is there at all
            if (smoothed)
                QVERIFY2(ink.shades > ink.text / 10, qPrintable(seen));
            else
                QVERIFY2(ink.shades == 0, qPrintable(seen));
        }
    }
};

int main(int argc, char* argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "draw-welcome") == 0)
        return drawWelcome(argc, argv);
    QCoreApplication app(argc, argv);
    TestUserFontSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_user_font_settings.moc"
