// The banknotes game: 14 slots on a four by four grid whose last row holds two.

#include "windows/game_layout.h"
#include "windows/game_windows.h"
#include "windows/window_names.h"

namespace {

windows::GameWindowLayout layout()
{
    return {
        .name = names::frmbiljet,
        .caption = "ZOEK DE TWEE GELIJKE BILJETTEN",
        .back = QColor(0, 128, 128),
        .clientWidth = 8670,
        .clientHeight = 8565,
        .header = windows::smallWindowHeader(465),
        .board = {
            .slotWidth = 1935,
            .slotHeight = 1185,
            .columnLefts = {120, 2280, 4440, 6600},
            .rowTops = {720, 2160, 3600, 5040},
            .slotAt = windows::readingOrder(4, 4, 14),
        },
        // There is no holder 7; holder 8 (a coin) is held but never dealt.
        .faces = {
            {0, "Note5Euro",   {4920, 5640, 1335, 855}},
            {1, "Note10Euro",  {5880, 5760, 1335, 855}},
            {2, "Note20Euro",  {5040, 7200, 1335, 855}},
            {3, "Note50Euro",  {5040, 5280, 1335, 855}},
            {4, "Note100Euro", {7080, 5880, 1335, 855}},
            {5, "Note200Euro", {6360, 5760, 1335, 855}},
            {6, "Note500Euro", {6720, 7200, 1335, 855}},
            {8, "Coin50Cent",  {9120, 7200, 735, 615}},
        },
        .stretchFaces = true,
        .cardBack = {240, 6600, 1935, 1185},
    };
}

}  // namespace

const platform::FormDef& frmbiljetDefinition()
{
    static const platform::FormDef definition = windows::gameWindowDefinition(layout());
    return definition;
}
