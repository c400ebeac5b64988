#include "stub.h"

namespace drawing {
std::vector<Drawing> coinDrawings()
{
    return {
        stub("CardBack", {258, 258}, false, Qt::blue),
        stub("Coin1Cent", {122, 121}, false, QColor(184, 115, 51)),
        stub("Coin2Cent", {139, 136}, false, QColor(184, 115, 51)),
        stub("Coin5Cent", {148, 151}, false, QColor(184, 115, 51)),
        stub("Coin10Cent", {146, 143}, false, QColor(212, 175, 55)),
        stub("Coin20Cent", {159, 162}, false, QColor(212, 175, 55)),
        stub("Coin50Cent", {173, 175}, false, QColor(212, 175, 55)),
        stub("Coin1Euro", {166, 170}, false, Qt::lightGray),
        stub("Coin2Euro", {186, 184}, false, Qt::lightGray),
        stub("Coin10CentButton", {446, 372}, false, QColor(212, 175, 55)),
    };
}
}  // namespace drawing
