// The program draws with the system's own fontconfig setup, as every desktop
// program does, and the design faces' stand-ins resolve under it.

#include "platform/text/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

#include <fontconfig/fontconfig.h>

class TestFontConfiguration : public QObject {
    Q_OBJECT

private slots:
    // The setup in use is the system's: its main file and Debian's rule
    // files were read.
    void theSystemsRulesAreRead()
    {
        QFontInfo(QApplication::font()).family();  // makes Qt start fontconfig
        FcStrList* files = FcConfigGetConfigFiles(nullptr);
        QVERIFY(files);
        QStringList read;
        while (const FcChar8* file = FcStrListNext(files))
            read.append(QString::fromUtf8(reinterpret_cast<const char*>(file)));
        FcStrListDone(files);
        QVERIFY2(read.contains(QStringLiteral("/etc/fonts/fonts.conf")), qPrintable(read.join(QLatin1Char(' '))));
        QVERIFY2(read.size() > 10, qPrintable(read.join(QLatin1Char(' '))));
    }

    void familiesResolveAsOnTheDesktop_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("family");
        QTest::newRow("the default font") << QApplication::font() << QStringLiteral("DejaVu Sans");
        QTest::newRow("Sans Serif") << QFont(QStringLiteral("Sans Serif")) << QStringLiteral("DejaVu Sans");
        QTest::newRow("MS Sans Serif") << platform::designFont(QStringLiteral("MS Sans Serif"), 8.25, false)
                                       << QStringLiteral("Liberation Sans");
        QTest::newRow("Arial bold") << platform::designFont(QStringLiteral("Arial"), 11.25, true)
                                    << QStringLiteral("Liberation Sans");
        QTest::newRow("Century Gothic") << platform::designFont(QStringLiteral("Century Gothic"), 12, true)
                                        << QStringLiteral("URW Gothic");
        QTest::newRow("Small Fonts") << platform::designFont(QStringLiteral("Small Fonts"), 6.75, false)
                                     << QStringLiteral("DejaVu Sans");
    }

    void familiesResolveAsOnTheDesktop()
    {
        QFETCH(QFont, font);
        QFETCH(QString, family);
        // The family may carry a foundry, such as "URW Gothic [urw]".
        QVERIFY2(QFontInfo(font).family().startsWith(family), qPrintable(QFontInfo(font).family()));
    }

    void boldStaysBold()
    {
        const QFontInfo bold(platform::designFont(QStringLiteral("Arial"), 12, true));
        QVERIFY(bold.bold());
        QVERIFY(QFontDatabase::styles(QStringLiteral("Liberation Sans")).contains(QStringLiteral("Bold")));
    }

    // Kerning pairs in the captions ("Voor jou gemaakt door ") close up as
    // the face's designer meant: the pair is narrower than its letters apart.
    void captionsAreKerned_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("pair");
        QTest::newRow("Vo, Arial 14.25 bold") << platform::designFont(QStringLiteral("Arial"), 14.25, true)
                                              << QStringLiteral("Vo");
        QTest::newRow("Te, MS Sans Serif 13.5") << platform::designFont(QStringLiteral("MS Sans Serif"), 13.5, false)
                                                << QStringLiteral("Te");
        QTest::newRow("AV, MS Sans Serif 24") << platform::designFont(QStringLiteral("MS Sans Serif"), 24, false)
                                              << QStringLiteral("AV");
    }

    void captionsAreKerned()
    {
        QFETCH(QFont, font);
        QFETCH(QString, pair);
        const QFontMetricsF metrics(font);
        const qreal apart = metrics.horizontalAdvance(pair.left(1)) + metrics.horizontalAdvance(pair.mid(1));
        QVERIFY2(metrics.horizontalAdvance(pair) < apart - 0.5,
                 qPrintable(QStringLiteral("%1 together %2, apart %3").arg(pair).arg(metrics.horizontalAdvance(pair)).arg(apart)));
    }
};

QTEST_MAIN(TestFontConfiguration)

#include "test_font_configuration.moc"
