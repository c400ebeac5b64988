// The coins-and-banknotes game: 28 slots on a six by five grid.

#include "windows/game_layout.h"
#include "windows/game_windows.h"
#include "windows/window_names.h"

namespace {

// A short alias for the no-slot marker, so the grid table below stays aligned; it fills the two
// bottom-row cells that hold no slot.
constexpr int kEmpty = windows::kNoSlot;

windows::GameWindowLayout layout()
{
    // Columns stand 1920 apart and rows 1560, so 1815 x 1425 slots leave gaps of 105 across and
    // 135 down. The 30 grid cells minus the two empty ones give the 28 slots. The face holders and
    // the card back all start at 8400 or lower down, which is beyond the client height of 8760 for
    // most of them.
    return {
        .name = names::frmMemory,
        .caption = "ZOEK DE TWEE GELIJKE FIGUREN",
        .back = QColor(0, 128, 0),
        .clientWidth = 12030,
        .clientHeight = 8760,
        .header = {
            .label1 = {360, 120, 1935, 495},
            .guesses = {2520, 120, 1335, 495},
            .label2 = {3960, 120, 1335, 495},
            .newGame = {5400, 120, 1575, 495},
            .exit = {7080, 120, 1575, 495},
            .wordFont = {"Arial", 18, true},
        },
        .board = {
            .slotWidth = 1815,
            .slotHeight = 1425,
            .columnLefts = {360, 2280, 4200, 6120, 8040, 9960},
            .rowTops = {840, 2400, 3960, 5520, 7080},
            // The two right columns and the bottom row were numbered last,
            // and not in reading order.
            .slotAt = {
                { 0,  1,     2,     3, 16, 24},
                { 4,  5,     6,     7, 17, 25},
                { 8,  9,    10,    11, 18, 26},
                {12, 13,    14,    15, 19, 27},
                {23, 22, kEmpty, kEmpty, 21, 20},
            },
        },
        // Faces 14 and 15 are held but never dealt: only 14 pairs are played.
        .faces = {
            { 0, "Note100Euro",     {5760, 9240, 975, 615}},
            { 1, "Coin10Cent",      {5280, 9120, 735, 615}},
            { 2, "Note10Euro",      {4440, 9120, 975, 615}},
            { 3, "Coin20Cent",      {5280, 8880, 735, 615}},
            { 4, "Coin1Cent",       {5880, 8880, 615, 495}},
            { 5, "Coin1Euro",       {5640, 9360, 735, 615}},
            { 6, "Note200Euro",     {5160, 9120, 975, 615}},
            { 7, "Note20Euro",      {5400, 9240, 975, 615}},
            { 8, "Coin50Cent",      {9120, 8400, 735, 615}},
            { 9, "Coin2Cent",       {6120, 9240, 615, 495}},
            {10, "Coin2Euro",       {6720, 9120, 735, 615}},
            {11, "Note500Euro",     {5400, 9000, 975, 615}},
            {12, "Coin5Cent",       {6240, 9000, 975, 855}},
            {13, "Note5Euro",       {4440, 9240, 975, 615}},
            {14, "Note50EuroLarge", {6120, 9000, 975, 615}},
            {15, "Coin50Cent",      {5040, 9120, 975, 855}},
        },
        .stretchFaces = true,
        .cardBack = {6120, 8880, 1815, 1425},
    };
}

}  // namespace

const platform::FormDef& frmMemoryDefinition()
{
    // Built from the layout once, on first call, and returned by reference, so every caller shares
    // one definition and layout() runs only that once.
    static const platform::FormDef definition = windows::gameWindowDefinition(layout());
    return definition;
}
