// The three game windows as designed: window settings, header row, board
// cells and the hidden picture holders.

#include "game/game_variants.h"
#include "platform/controls/button.h"
#include "platform/text/fonts.h"
#include "platform/forms/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/pictures/pictures.h"
#include "platform/desktop/screen.h"

#include <QtTest>

#include <memory>
#include <set>

namespace {

// Looks the window up among the registered variants by name. An unknown name throws, so a mistyped
// data row fails at once.
const platform::FormDef& definitionOf(const QString& name)
{
    for (const game::GameVariant* variant : game::allVariants())
        if (name == QLatin1String(variant->name))
            return variant->definition();
    throw std::logic_error("no game window " + name.toStdString());
}

// Builds the form directly from its definition, without the Forms registry and without showing it.
// Each test gets a fresh form that is destroyed when the test returns.
std::unique_ptr<platform::Form> build(const QString& name)
{
    return std::make_unique<platform::Form>(definitionOf(name));
}

// Counts imgHidden controls from index 0 until the first index with no control, so a gap in the
// indices ends the count there.
int SlotCount(const platform::Form& form)
{
    int count = 0;
    while (form.findControl("imgHidden", count))
        ++count;
    return count;
}

}  // namespace

class TestGameLayouts : public QObject {
    Q_OBJECT

private:
    void variantColumn()
    {
        QTest::addColumn<QString>("window");
        for (const game::GameVariant* variant : game::allVariants())
            QTest::newRow(variant->name) << QString::fromLatin1(variant->name);
    }

private slots:
    // Width and height are in twips, the same units as Left and Top below.
    void windowSettings_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("frmMemory") << "frmMemory" << "ZOEK DE TWEE GELIJKE FIGUREN" << QColor(0, 128, 0)
                                   << 12030.0 << 8760.0;
        QTest::newRow("frmmunten") << "frmmunten" << "ZOEK DE TWEE GELIJKE MUNTEN" << QColor(255, 192, 128)
                                   << 10080.0 << 8625.0;
        QTest::newRow("frmbiljet") << "frmbiljet" << "ZOEK DE TWEE GELIJKE BILJETTEN" << QColor(0, 128, 128)
                                   << 8670.0 << 8565.0;
    }
    void windowSettings()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QColor, back);
        QFETCH(double, width);
        QFETCH(double, height);
        const auto form = build(window);
        QCOMPARE(form->Name(), window);
        QCOMPARE(form->windowTitle(), caption);
        QCOMPARE(form->palette().color(QPalette::Window), back);
        QCOMPARE(form->Width(), width);
        QCOMPARE(form->Height(), height);
        // All three windows open at the same position.
        QCOMPARE(form->Left(), 1275.0);
        QCOMPARE(form->Top(), 315.0);
        QCOMPARE(form->kind(), platform::FormKind::TopLevel);
        // Fixed single border: the child cannot resize it.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        // A title bar only: no system menu, close, minimize or maximize button.
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags & Qt::WindowTitleHint);
        for (Qt::WindowType absent : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                      Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
            QVERIFY(!(flags & absent));
        QVERIFY(!form->windowIcon().isNull());
        // The window must show an icon, and its definition must name it AppIcon.
        QCOMPARE(QString::fromLatin1(definitionOf(window).icon), QString("AppIcon"));
        // The family is compared with what platform::installedFamily returns for the requested
        // name, not with the name itself.
        QCOMPARE(form->font().family(), platform::installedFamily("Century Gothic"));
        QCOMPARE(form->font().pointSizeF(), 8.25);
        QVERIFY(!form->font().bold());
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("twips");  // left, top, width, height
        struct Case { const char* window; const char* control; int index; QRect twips; };
        // An index of -1 marks a control that is not part of an array. Slot numbers do not follow
        // reading order: in frmMemory slot 3 sits in the first row and slot 4 starts the second.
        // Its cells step 1920 twips across (1815 width plus 105) and 1560 down (1425 height plus
        // 135). frmbiljet's cells step 2160 across and 1440 down.
        const Case cases[] = {
            {"frmMemory", "Label1", -1, {360, 120, 1935, 495}},
            {"frmMemory", "lblGuesses", -1, {2520, 120, 1335, 495}},
            {"frmMemory", "Label2", -1, {3960, 120, 1335, 495}},
            {"frmMemory", "cmdNew", -1, {5400, 120, 1575, 495}},
            {"frmMemory", "cmdExit", -1, {7080, 120, 1575, 495}},
            {"frmMemory", "imgHidden", 0, {360, 840, 1815, 1425}},
            {"frmMemory", "imgHidden", 3, {6120, 840, 1815, 1425}},
            {"frmMemory", "imgHidden", 16, {8040, 840, 1815, 1425}},
            {"frmMemory", "imgHidden", 24, {9960, 840, 1815, 1425}},
            {"frmMemory", "imgHidden", 4, {360, 2400, 1815, 1425}},
            {"frmMemory", "imgHidden", 18, {8040, 3960, 1815, 1425}},
            {"frmMemory", "imgHidden", 15, {6120, 5520, 1815, 1425}},
            {"frmMemory", "imgHidden", 27, {9960, 5520, 1815, 1425}},
            {"frmMemory", "imgHidden", 23, {360, 7080, 1815, 1425}},
            {"frmMemory", "imgHidden", 22, {2280, 7080, 1815, 1425}},
            {"frmMemory", "imgHidden", 21, {8040, 7080, 1815, 1425}},
            {"frmMemory", "imgHidden", 20, {9960, 7080, 1815, 1425}},
            {"frmMemory", "imgChoice", 0, {5760, 9240, 975, 615}},
            {"frmMemory", "imgChoice", 4, {5880, 8880, 615, 495}},
            {"frmMemory", "imgChoice", 8, {9120, 8400, 735, 615}},
            {"frmMemory", "imgChoice", 12, {6240, 9000, 975, 855}},
            {"frmMemory", "imgChoice", 15, {5040, 9120, 975, 855}},
            {"frmMemory", "imgBack", -1, {6120, 8880, 1815, 1425}},
            {"frmmunten", "Label1", -1, {120, 120, 1935, 495}},
            {"frmmunten", "lblGuesses", -1, {2280, 120, 1335, 495}},
            {"frmmunten", "Label2", -1, {3720, 120, 1335, 495}},
            {"frmmunten", "cmdNew", -1, {5160, 120, 1575, 495}},
            {"frmmunten", "cmdExit", -1, {6840, 120, 1575, 495}},
            {"frmmunten", "imgHidden", 0, {840, 720, 1815, 1665}},
            {"frmmunten", "imgHidden", 3, {6960, 720, 1815, 1665}},
            {"frmmunten", "imgHidden", 6, {4920, 2520, 1815, 1665}},
            {"frmmunten", "imgHidden", 9, {2880, 4440, 1815, 1665}},
            {"frmmunten", "imgHidden", 12, {840, 6240, 1815, 1665}},
            {"frmmunten", "imgHidden", 15, {6960, 6240, 1815, 1665}},
            // Natural size: the pictures' pixels times 15.
            {"frmmunten", "imgChoice", 0, {7200, 6480, 1830, 1815}},
            {"frmmunten", "imgChoice", 1, {8400, 6120, 2085, 2040}},
            {"frmmunten", "imgChoice", 2, {6480, 6480, 2220, 2265}},
            {"frmmunten", "imgChoice", 3, {7200, 6600, 2190, 2145}},
            {"frmmunten", "imgChoice", 4, {7200, 6600, 2490, 2550}},
            {"frmmunten", "imgChoice", 5, {7320, 6360, 2790, 2760}},
            {"frmmunten", "imgChoice", 6, {7680, 5880, 2385, 2430}},
            {"frmmunten", "imgChoice", 7, {6960, 6720, 2595, 2625}},
            {"frmmunten", "imgBack", -1, {4920, 7080, 1815, 1665}},
            {"frmbiljet", "Label1", -1, {120, 120, 1935, 465}},
            {"frmbiljet", "lblGuesses", -1, {2280, 120, 1335, 495}},
            {"frmbiljet", "Label2", -1, {3720, 120, 1335, 495}},
            {"frmbiljet", "cmdNew", -1, {5160, 120, 1575, 495}},
            {"frmbiljet", "cmdExit", -1, {6840, 120, 1575, 495}},
            {"frmbiljet", "imgHidden", 0, {120, 720, 1935, 1185}},
            {"frmbiljet", "imgHidden", 3, {6600, 720, 1935, 1185}},
            {"frmbiljet", "imgHidden", 5, {2280, 2160, 1935, 1185}},
            {"frmbiljet", "imgHidden", 10, {4440, 3600, 1935, 1185}},
            {"frmbiljet", "imgHidden", 12, {120, 5040, 1935, 1185}},
            {"frmbiljet", "imgHidden", 13, {2280, 5040, 1935, 1185}},
            {"frmbiljet", "imgChoice", 0, {4920, 5640, 1335, 855}},
            {"frmbiljet", "imgChoice", 6, {6720, 7200, 1335, 855}},
            {"frmbiljet", "imgChoice", 8, {9120, 7200, 735, 615}},
            {"frmbiljet", "imgBack", -1, {240, 6600, 1935, 1185}},
        };
        // Rows are named like "frmMemory imgHidden(3)".
        for (const Case& c : cases)
            QTest::addRow("%s %s(%d)", c.window, c.control, c.index)
                << QString::fromLatin1(c.window) << QString::fromLatin1(c.control) << c.index << c.twips;
    }
    void geometry()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, index);
        QFETCH(QRect, twips);
        const auto form = build(window);
        // The index selects an array element, or a plain control when it is -1.
        const platform::Control* found = form->findControl(control, index);
        QVERIFY(found);
        // Positions and sizes are compared exactly, in twips.
        QCOMPARE(found->Left(), double(twips.x()));
        QCOMPARE(found->Top(), double(twips.y()));
        QCOMPARE(found->Width(), double(twips.width()));
        QCOMPARE(found->Height(), double(twips.height()));
    }

    // Cells of the grid that hold no slot show the window background.
    void emptyCells_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPoint>("cellTopLeft");  // twips
        // frmMemory has 28 slots in a 6 × 5 grid, leaving the two cells on row 5 at columns 3 and
        // 4 (x 4200 and 6120, 1920 apart). frmbiljet has 14 slots in a 4 × 4 grid, leaving row 4
        // columns 3 and 4.
        QTest::newRow("frmMemory R5 C3") << "frmMemory" << QPoint(4200, 7080);
        QTest::newRow("frmMemory R5 C4") << "frmMemory" << QPoint(6120, 7080);
        QTest::newRow("frmbiljet R4 C3") << "frmbiljet" << QPoint(4440, 5040);
        QTest::newRow("frmbiljet R4 C4") << "frmbiljet" << QPoint(6600, 5040);
    }
    void emptyCells()
    {
        QFETCH(QString, window);
        QFETCH(QPoint, cellTopLeft);
        const auto form = build(window);
        // Adding 900 and 550 twips lands near the middle of a cell. The point is converted to
        // pixels because widget geometry is in pixels.
        const QPoint centre(platform::pixelsX(cellTopLeft.x() + 900), platform::pixelsY(cellTopLeft.y() + 550));
        // No slot may reach the middle of an empty cell.
        for (int slot = 0; slot < SlotCount(*form); ++slot)
            QVERIFY2(!form->control<platform::Image>("imgHidden", slot).geometry().contains(centre),
                     qPrintable(QString("slot %1 covers the empty cell").arg(slot)));
    }

    void board_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("slotCount");
        // 28, 16 and 14 slots hold 14, 8 and 7 pairs.
        QTest::newRow("frmMemory") << "frmMemory" << 28;
        QTest::newRow("frmmunten") << "frmmunten" << 16;
        QTest::newRow("frmbiljet") << "frmbiljet" << 14;
    }
    void board()
    {
        QFETCH(QString, window);
        QFETCH(int, slotCount);
        const auto form = build(window);
        // This also proves that the slot indices run from 0 without gaps.
        QCOMPARE(SlotCount(*form), slotCount);
        const auto& first = form->control<platform::Image>("imgHidden", 0);
        std::vector<QRect> taken;
        // Every slot is visible, stretched, empty until dealt and the size of slot 0. Each one
        // must fit inside the window.
        for (int slot = 0; slot < slotCount; ++slot) {
            const auto& image = form->control<platform::Image>("imgHidden", slot);
            QVERIFY(!image.isHidden());
            QVERIFY(image.stretch());
            QVERIFY(!image.picture());  // empty until the first deal
            QCOMPARE(image.Width(), first.Width());
            QCOMPARE(image.Height(), first.Height());
            QVERIFY(image.Left() + image.Width() <= form->Width());
            QVERIFY(image.Top() + image.Height() <= form->Height());
            // Each slot is checked against every earlier slot, so no two slots overlap.
            for (const QRect& other : taken)
                QVERIFY(!other.intersects(image.geometry()));
            taken.push_back(image.geometry());
        }
    }

    void holders_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<bool>("stretch");
        // frmbiljet has no holder 7 but does have 8. frmmunten's holders are not stretched, so
        // they keep their natural size.
        QTest::newRow("frmMemory") << "frmMemory" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}
                                   << true;
        QTest::newRow("frmmunten") << "frmmunten" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << false;
        QTest::newRow("frmbiljet") << "frmbiljet" << QList<int>{0, 1, 2, 3, 4, 5, 6, 8} << true;
    }
    void holders()
    {
        QFETCH(QString, window);
        QFETCH(QList<int>, indexes);
        QFETCH(bool, stretch);
        const auto form = build(window);
        // Scanning -1 to 20 checks that exactly the listed holders exist, so an extra holder, a
        // missing one or a non-array imgChoice fails.
        for (int index = -1; index <= 20; ++index)
            QCOMPARE(form->findControl("imgChoice", index) != nullptr, indexes.contains(index));
        for (int index : indexes) {
            const auto& holder = form->control<platform::Image>("imgChoice", index);
            // Holders are hidden and carry a picture from the start.
            QVERIFY(holder.isHidden());
            QVERIFY(!holder.isVisibleTo(form.get()));
            QCOMPARE(holder.stretch(), stretch);
            QVERIFY(holder.picture());
        }
        // The card back is likewise hidden, stretched and loaded from CardBack.
        const auto& back = form->control<platform::Image>("imgBack");
        QVERIFY(back.isHidden());
        QVERIFY(back.stretch());
        QCOMPARE(back.picture(), platform::loadPicture("CardBack"));
    }

    void holderPictures_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("picture");
        // frmMemory 8 and 15 and frmbiljet 8 all hold Coin50Cent. frmMemory 14 and 15 and
        // frmbiljet 8 are the holders the deals never use.
        QTest::newRow("frmMemory 0") << "frmMemory" << 0 << "Note100Euro";
        QTest::newRow("frmMemory 4") << "frmMemory" << 4 << "Coin1Cent";
        QTest::newRow("frmMemory 8") << "frmMemory" << 8 << "Coin50Cent";
        QTest::newRow("frmMemory 13") << "frmMemory" << 13 << "Note5Euro";
        QTest::newRow("frmMemory 14") << "frmMemory" << 14 << "Note50EuroLarge";
        QTest::newRow("frmMemory 15") << "frmMemory" << 15 << "Coin50Cent";
        QTest::newRow("frmmunten 0") << "frmmunten" << 0 << "Coin1Cent";
        QTest::newRow("frmmunten 5") << "frmmunten" << 5 << "Coin2Euro";
        QTest::newRow("frmmunten 7") << "frmmunten" << 7 << "Coin50Cent";
        QTest::newRow("frmbiljet 0") << "frmbiljet" << 0 << "Note5Euro";
        QTest::newRow("frmbiljet 3") << "frmbiljet" << 3 << "Note50Euro";
        QTest::newRow("frmbiljet 6") << "frmbiljet" << 6 << "Note500Euro";
        QTest::newRow("frmbiljet 8") << "frmbiljet" << 8 << "Coin50Cent";
    }
    void holderPictures()
    {
        QFETCH(QString, window);
        QFETCH(int, index);
        QFETCH(QString, picture);
        const auto form = build(window);
        // The very object the picture library holds: shared, not copied.
        QCOMPARE(form->control<platform::Image>("imgChoice", index).picture(), platform::loadPicture(picture));
    }

    void header_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("wordFace");
        // Only the word labels differ between windows: Arial in frmMemory, MS Sans Serif in the
        // others.
        QTest::newRow("frmMemory") << "frmMemory" << "Arial";
        QTest::newRow("frmmunten") << "frmmunten" << "MS Sans Serif";
        QTest::newRow("frmbiljet") << "frmbiljet" << "MS Sans Serif";
    }
    void header()
    {
        QFETCH(QString, window);
        QFETCH(QString, wordFace);
        const auto form = build(window);
        const QColor orange(255, 128, 0);
        const QColor white(255, 255, 255);
        struct Word { const char* name; const char* caption; };
        // Both word labels are white on orange, bold 18-point, unframed and centred.
        for (const Word& word : {Word{"Label1", "Je raadt"}, Word{"Label2", "keer"}}) {
            const auto& label = form->control<platform::Label>(word.name);
            QCOMPARE(label.caption(), QString(word.caption));
            QCOMPARE(label.palette().color(QPalette::Window), orange);
            QCOMPARE(label.palette().color(QPalette::WindowText), white);
            // fontName and fontSize hold the requested values, so they are compared as optionals.
            QCOMPARE(label.fontName(), std::optional<QString>(wordFace));
            QCOMPARE(label.fontSize(), std::optional<double>(18));
            QVERIFY(label.font().bold());
            QCOMPARE(label.frameShape(), QFrame::NoFrame);
            QVERIFY(label.alignment() & Qt::AlignHCenter);
        }
        // The guess counter starts at "0", white and boxed, in MS Sans Serif whatever the window.
        const auto& counter = form->control<platform::Label>("lblGuesses");
        QCOMPARE(counter.caption(), QString("0"));
        QCOMPARE(counter.palette().color(QPalette::Window), white);
        QCOMPARE(counter.fontName(), std::optional<QString>("MS Sans Serif"));
        QCOMPARE(counter.fontSize(), std::optional<double>(18));
        QVERIFY(counter.font().bold());
        QCOMPARE(counter.frameShape(), QFrame::Box);
        QVERIFY(counter.alignment() & Qt::AlignHCenter);

        const auto& newGame = form->control<platform::Button>("cmdNew");
        const auto& exit = form->control<platform::Button>("cmdExit");
        // The ampersand marks the access key of each caption.
        QCOMPARE(newGame.text(), QString("&Nieuw spel"));
        QCOMPARE(exit.text(), QString("&Uit"));
        // A fresh window can start a game at once.
        QVERIFY(newGame.isEnabled());
        // Both buttons use 9.75-point regular MS Sans Serif.
        for (const platform::Button* button : {&newGame, &exit}) {
            QCOMPARE(button->fontName(), std::optional<QString>("MS Sans Serif"));
            QCOMPARE(button->fontSize(), std::optional<double>(9.75));
            QVERIFY(!button->font().bold());
        }
        // Only the two buttons take the focus, cmdNew first.
        std::vector<QWidget*> focusable;
        // Controls without a widget cannot take the focus and are skipped.
        for (int i = 0; i < form->controlCount(); ++i)
            if (QWidget* widget = form->controlAt(i)->widget(); widget && widget->focusPolicy() != Qt::NoFocus)
                focusable.push_back(widget);
        QCOMPARE(focusable.size(), size_t(2));
        // cmdExit follows cmdNew in the focus chain.
        QCOMPARE(newGame.nextInFocusChain(), static_cast<const QWidget*>(&exit));
    }
};

// Creates an application object, which the forms need as widgets.
QTEST_MAIN(TestGameLayouts)
#include "test_game_layouts.moc"
