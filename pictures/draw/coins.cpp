// The eight euro coins, the card back and the coin on the chooser's button.

#include "coin_painter.h"
#include "drawing.h"
#include "euro_sign.h"

#include <QPainter>

namespace drawing {
namespace {

using Motif = CoinDesign::Motif;

CoinDesign copperCoin(const QString& numeral)
{
    return {numeral, true, Motif::Globe, relief::copper(), relief::copper(), 0, 0};
}

CoinDesign goldCoin(const QString& numeral, int notches = 0)
{
    return {numeral, true, Motif::Map, relief::nordicGold(), relief::nordicGold(), 0, notches};
}

const CoinDesign oneEuro{"1", false, Motif::Map, relief::nordicGold(), relief::silver(), 0.70, 0};
const CoinDesign twoEuro{"2", false, Motif::Map, relief::silver(), relief::nordicGold(), 0.73, 0};

Drawing coin(const QString& name, QSize size, const CoinDesign& design)
{
    return {name, size, false, [=](double density) { return coinPicture(size, design, density); }};
}

QImage cardBack(QSize size, double density)
{
    QImage image = blankImage(size, density, QImage::Format_RGB32);
    image.fill(QColor(0, 51, 153));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 204, 0));
    p.drawPath(euroSign(QPointF(size.width() / 2.0, size.height() / 2.0), size.height() * 0.62));
    return image;
}

// Shown unscaled on a 65 x 65 button, which shows only the middle of the
// picture: the coin lies left of centre with its numeral "10" in that middle.
QImage coinButton(QSize size, double density)
{
    QImage image = blankImage(size, density, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    const double radius = 92;
    // The numeral's centre sits at (0.41, -0.11) coin radii from the coin's.
    const QPointF middle(size.width() / 2.0, size.height() / 2.0);
    const QPointF centre = middle - QPointF(0.41, -0.11) * radius;
    paintCoin(p, QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), goldCoin("10"));
    return image;
}

}  // namespace

std::vector<Drawing> coinDrawings()
{
    return {
        {"CardBack", {258, 258}, false, [](double density) { return cardBack({258, 258}, density); }},
        coin("Coin1Cent", {122, 121}, copperCoin("1")),
        coin("Coin2Cent", {139, 136}, copperCoin("2")),
        coin("Coin5Cent", {148, 151}, copperCoin("5")),
        coin("Coin10Cent", {146, 143}, goldCoin("10")),
        coin("Coin20Cent", {159, 162}, goldCoin("20", 7)),
        coin("Coin50Cent", {173, 175}, goldCoin("50")),
        coin("Coin1Euro", {166, 170}, oneEuro),
        coin("Coin2Euro", {186, 184}, twoEuro),
        {"Coin10CentButton", {446, 372}, false,
         [](double density) { return coinButton({446, 372}, density); }, true},
    };
}

}  // namespace drawing
