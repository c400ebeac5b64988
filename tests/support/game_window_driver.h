#pragma once
// Drives a game window the way a child does: real mouse clicks on the real
// controls, and reads back what the window shows.

#include "game/game_variants.h"
#include "game/game_window.h"
#include "deal.h"
#include "windows.h"
#include "platform/controls/button.h"
#include "platform/forms/forms.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"

#include <QApplication>
#include <QTest>

#include <vector>

namespace testsupport {

// Shows a window by name and lets its activation settle, so no late
// activation deals again behind the test's back.
inline game::GameWindow& showGame(const QString& name)
{
    platform::Forms::instance().Show(name);
    auto& window = *platform::Forms::instance().find<game::GameWindow>(name);
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("window %s did not become active", qPrintable(name));
    QCoreApplication::processEvents();
    return window;
}

inline platform::Image& slotImage(const game::GameWindow& window, int slot)
{
    return window.control<platform::Image>("imgHidden", slot);
}

inline platform::Picture backPicture(const game::GameWindow& window)
{
    return window.control<platform::Image>("imgBack").picture();
}

inline platform::Picture facePicture(const game::GameWindow& window, int face)
{
    return window.control<platform::Image>("imgChoice", face).picture();
}

inline platform::Button& button(const game::GameWindow& window, const char* name)
{
    return window.control<platform::Button>(name);
}

inline QString counterText(const game::GameWindow& window)
{
    return window.control<platform::Label>("lblGuesses").caption();
}

inline void clickSlot(const game::GameWindow& window, int slot)
{
    QTest::mouseClick(&slotImage(window, slot), Qt::LeftButton);
}

inline void clickButton(const game::GameWindow& window, const char* name)
{
    QTest::mouseClick(&button(window, name), Qt::LeftButton);
}

// The other slot that was dealt the same face as slot.
inline int partnerOf(const game::GameWindow& window, int slot)
{
    return partnerOf(window.game(), slot);
}

// Slot pairs of the current deal, in order of their first slot.
inline std::vector<std::pair<int, int>> pairsOfDeal(const game::GameWindow& window)
{
    std::vector<std::pair<int, int>> pairs;
    for (int slot = 0; slot < window.game().SlotCount(); ++slot) {
        const int partner = partnerOf(window, slot);
        if (partner > slot)
            pairs.emplace_back(slot, partner);
    }
    return pairs;
}

// A data column "name" with one row per game window.
inline void addVariantColumn()
{
    QTest::addColumn<QString>("name");
    for (const game::GameVariant* variant : game::allVariants())
        QTest::newRow(variant->name) << QString::fromLatin1(variant->name);
}

}  // namespace testsupport
