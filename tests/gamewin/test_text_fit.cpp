// Text that fits: on the screens schools have, every label and button of
// the mixed game shows its whole caption. Where the scaled font outgrows its
// control (wide screens: fonts follow the width, heights the height) the
// caption is drawn smaller; where it fits, the drawing is what it always was.

#include "game/game_windows_registry.h"
#include "platform/controls/button.h"
#include "platform/forms/form.h"
#include "platform/forms/forms.h"
#include "platform/controls/label.h"
#include "platform/desktop/screen.h"
#include "platform/text/textfit.h"
#include "windows/game_windows.h"
#include "windows/shell_windows.h"

#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <vector>

Q_DECLARE_METATYPE(const platform::FormDef*)

namespace {

using platform::Button;
using platform::Label;

int distance(QRgb a, QColor b)
{
    return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) + std::abs(qBlue(a) - b.blue());
}

// The box of the caption's pixels in a picture of a control, looked for in
// `area`: the pixels nearer the text colour than the background colour. In
// the control's pixels, whatever the density of the picture.
QRect inkIn(const QImage& picture, const QRect& area, const QColor& text, const QColor& back)
{
    const int density = qRound(picture.devicePixelRatio());
    QRect ink;
    for (int y = area.top() * density; y < (area.bottom() + 1) * density; ++y)
        for (int x = area.left() * density; x < (area.right() + 1) * density; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (distance(pixel, text) < distance(pixel, back))
                ink |= QRect(x / density, y / density, 1, 1);
        }
    return ink;
}

// A caption is shown whole when its pixels stay clear of the edges of the
// area it is clipped to (a cut glyph runs into the edge).
bool shownWhole(const QRect& ink, const QRect& area)
{
    return !ink.isEmpty() && area.adjusted(1, 1, -1, -1).contains(ink);
}

// Fitting takes off what does not fit, not more: the caption stays taller
// than half the capital letters of its written font.
bool noSpeck(const QRect& ink, const QFont& written)
{
    return ink.height() * 2 > QFontMetrics(written).capHeight();
}

struct Caption {
    QString name;
    QImage picture;  // the control as it draws itself
    QRect area;      // where its caption is clipped
    QRect ink;
    QFont written;
    QFont shown;
};

Caption captionOf(Label& label)
{
    const QImage picture = label.grab().toImage();
    const QRect area = label.contentsRect();
    return {label.objectName(), picture, area,
            inkIn(picture, area, label.palette().color(QPalette::WindowText), label.palette().color(QPalette::Window)),
            label.font(), label.shownFont()};
}

Caption captionOf(Button& button)
{
    const QImage picture = button.grab().toImage();
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    // The contents less the bevel's edge, which is as dark as a greyed caption.
    const QRect area =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).adjusted(2, 2, -2, -2);
    const QPalette::ColorGroup group = button.isEnabled() ? QPalette::Active : QPalette::Disabled;
    return {button.objectName(), picture, area,
            inkIn(picture, area, button.palette().color(group, QPalette::ButtonText),
                  button.palette().color(group, QPalette::Button)),
            button.font(), button.shownFont()};
}

// The label as plain QLabel draws it, at its written font: the drawing
// before captions were fitted.
QImage plainRendering(const Label& label)
{
    QLabel plain;
    plain.setTextFormat(Qt::PlainText);
    plain.setText(label.text());
    plain.setFont(label.font());
    plain.setPalette(label.palette());
    plain.setAlignment(label.alignment());
    plain.setWordWrap(label.wordWrap());
    plain.setFrameStyle(label.frameStyle());
    plain.setLineWidth(label.lineWidth());
    plain.setAutoFillBackground(label.autoFillBackground());
    plain.resize(label.size());
    return plain.grab().toImage();
}

}  // namespace

class TestTextFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { game::registerGameWindows(); }
    void cleanup()
    {
        platform::Forms::instance().unloadAll();
        platform::Screen::setOverride(std::nullopt);
    }

    void everyCaptionShowsWhole_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("cutBefore");  // the counter lost rows before fitting
        QTest::newRow("1366 x 768") << QSize(1366, 768) << true;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << true;
        QTest::newRow("1280 x 1024") << QSize(1280, 1024) << false;
        QTest::newRow("3840 x 2160") << QSize(3840, 2160) << true;
        QTest::newRow("1024 x 768") << QSize(1024, 768) << false;
        QTest::newRow("800 x 600") << QSize(800, 600) << false;
    }

    // Every caption whole; a label that the routine's font fits is drawn
    // exactly as QLabel draws it, and one that it does not fit would have
    // been cut (so the check above sees a cut when there is one). The
    // counter is checked at one, two and three digits.
    void everyCaptionShowsWhole()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, cutBefore);
        platform::Screen::setOverride(platform::Screen::metricsOf(screen.width(), screen.height()));
        platform::Forms::instance().Show("frmMemory");
        platform::Form& form = *platform::Forms::instance().find("frmMemory");
        auto& counter = form.control<Label>("lblGuesses");
        for (const char* count : {"0", "17", "199"}) {
            counter.setCaption(QString::fromLatin1(count));
            std::vector<Caption> captions;
            for (int i = 0; i < form.controlCount(); ++i) {
                QWidget* widget = form.controlAt(i)->widget();
                if (auto* label = qobject_cast<Label*>(widget))
                    captions.push_back(captionOf(*label));
                else if (auto* button = qobject_cast<Button*>(widget))
                    captions.push_back(captionOf(*button));
            }
            QCOMPARE(captions.size(), size_t(5));
            for (const Caption& caption : captions) {
                const QString what = QString("%1 \"%2\": ink %3,%4 %5x%6 in %7x%8 at %9 pt of %10")
                                         .arg(caption.name, count)
                                         .arg(caption.ink.x()).arg(caption.ink.y())
                                         .arg(caption.ink.width()).arg(caption.ink.height())
                                         .arg(caption.area.width()).arg(caption.area.height())
                                         .arg(caption.shown.pointSizeF()).arg(caption.written.pointSizeF());
                QVERIFY2(shownWhole(caption.ink, caption.area), qPrintable(what));
                QVERIFY2(noSpeck(caption.ink, caption.written), qPrintable(what));
                QVERIFY2(caption.shown.pointSizeF() <= caption.written.pointSizeF(), qPrintable(what));
            }
            for (const Caption& caption : captions) {
                auto* label = form.findControl(caption.name) ? qobject_cast<Label*>(form.findControl(caption.name)->widget()) : nullptr;
                if (!label)
                    continue;
                const QImage plain = plainRendering(*label);
                if (caption.shown == caption.written) {
                    QVERIFY2(caption.picture == plain, qPrintable(caption.name + " is not drawn as before"));
                } else {
                    const QRect area = label->contentsRect();
                    QVERIFY2(!shownWhole(inkIn(plain, area, label->palette().color(QPalette::WindowText),
                                               label->palette().color(QPalette::Window)),
                                         area),
                             qPrintable(caption.name + " was drawn smaller though it fitted"));
                }
            }
            const auto fitted = [&](const QString& name) {
                for (const Caption& caption : captions)
                    if (caption.name == name)
                        return caption.shown != caption.written;
                return false;
            };
            // Only the framed counter outgrows its label (its frame indents the text).
            QCOMPARE(fitted("lblGuesses"), cutBefore);
            for (const char* name : {"Label1", "Label2", "cmdNew", "cmdExit"})
                QVERIFY2(!fitted(QString::fromLatin1(name)), name);
        }
    }

    // The other windows keep their design size on every screen: at that
    // size every caption of theirs shows whole too (captions filled in at
    // run time are empty here). Left-aligned text may touch its left edge.
    void otherWindowsShowWholeCaptions_data()
    {
        QTest::addColumn<const platform::FormDef*>("definition");
        for (const platform::FormDef* def : {&frmmecenaat1Definition(), &frmSplashDefinition(),
                                             &frminfoDefinition(), &frmmuntenDefinition(), &frmbiljetDefinition()})
            QTest::newRow(def->name) << def;
    }
    void otherWindowsShowWholeCaptions()
    {
        QFETCH(const platform::FormDef*, definition);
        platform::Form form(*definition);
        form.show();
        int checked = 0;
        for (int i = 0; i < form.controlCount(); ++i) {
            QWidget* widget = form.controlAt(i)->widget();
            Caption caption;
            bool centred = true;
            if (auto* label = qobject_cast<Label*>(widget)) {
                if (label->text().isEmpty())
                    continue;
                caption = captionOf(*label);
                centred = label->alignment() & Qt::AlignHCenter;
            } else if (auto* button = qobject_cast<Button*>(widget); button && !button->isGraphical()) {
                caption = captionOf(*button);
            } else {
                continue;
            }
            const QRect area = centred ? caption.area : caption.area.adjusted(-1, 0, 1, 0);
            QVERIFY2(shownWhole(caption.ink, area), qPrintable(caption.name));
            ++checked;
        }
        QVERIFY(checked > 0);
    }

    // The routine reads back the sizes it wrote: fitting changes no font.
    void fontSizeKeepsWhatWasWritten()
    {
        platform::Screen::setOverride(platform::Screen::metricsOf(3840, 2160));
        platform::Forms::instance().Show("frmMemory");
        platform::Form& form = *platform::Forms::instance().find("frmMemory");
        auto& counter = form.control<Label>("lblGuesses");
        QVERIFY(counter.shownFont().pointSizeF() < counter.font().pointSizeF());
        QVERIFY(counter.setFontSize(12.48));
        QCOMPARE(*counter.fontSize(), 12.48);
        QVERIFY(counter.setFontSize(80.3));
        QCOMPARE(*counter.fontSize(), 80.3);
        QVERIFY(counter.shownFont().pointSizeF() < 80.3);
    }
};

QTEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
