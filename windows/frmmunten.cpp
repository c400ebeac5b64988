// The coins game: 16 slots on a four by four grid.

#include "windows/game_layout.h"
#include "windows/game_windows.h"
#include "windows/window_names.h"

namespace {

// Holds only the layout data; gameWindowDefinition below turns it into the window's definition.
windows::GameWindowLayout layout()
{
    // Columns stand 2040 apart, so the 1815-wide slots leave 225 between them. Rows start 1800,
    // 1920 and 1800 apart for slots 1665 high. readingOrder fills all 16 cells of the four by four
    // grid.
    return {
        .name = names::frmmunten,
        .caption = "ZOEK DE TWEE GELIJKE MUNTEN",
        .back = QColor(255, 192, 128),
        .clientWidth = 10080,
        .clientHeight = 8625,
        .header = windows::smallWindowHeader(495),
        .board = {
            .slotWidth = 1815,
            .slotHeight = 1665,
            .columnLefts = {840, 2880, 4920, 6960},
            .rowTops = {720, 2520, 4440, 6240},
            .slotAt = windows::readingOrder(4, 4, 16),
        },
        // These holders keep their pictures' own size, so they overlap the
        // board; they are never shown.
        .faces = {
            {0, "Coin1Cent",  {7200, 6480, 1830, 1815}},
            {1, "Coin2Cent",  {8400, 6120, 2085, 2040}},
            {2, "Coin5Cent",  {6480, 6480, 2220, 2265}},
            {3, "Coin10Cent", {7200, 6600, 2190, 2145}},
            {4, "Coin1Euro",  {7200, 6600, 2490, 2550}},
            {5, "Coin2Euro",  {7320, 6360, 2790, 2760}},
            {6, "Coin20Cent", {7680, 5880, 2385, 2430}},
            {7, "Coin50Cent", {6960, 6720, 2595, 2625}},
        },
        .stretchFaces = false,
        .cardBack = {4920, 7080, 1815, 1665},
    };
}

}  // namespace

const platform::FormDef& frmmuntenDefinition()
{
    // Built from the layout once, on first call, and returned by reference to every caller.
    static const platform::FormDef definition = windows::gameWindowDefinition(layout());
    return definition;
}
