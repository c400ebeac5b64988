#pragma once
// The windows and gateways of the seven notes, one building style each, in
// the order of the ages they stand for. Each draws into a box 100 units high.

#include "note_painter.h"

namespace drawing::note {

void classicalArch(QPainter& painter, double width, const Palette& colours);      // 5: columns and pediment
void romanesqueArch(QPainter& painter, double width, const Palette& colours);     // 10: round stepped arch
void gothicWindow(QPainter& painter, double width, const Palette& colours);       // 20: pointed tracery window
void renaissanceWindow(QPainter& painter, double width, const Palette& colours);  // 50: pilasters, cross window
void baroqueDoorway(QPainter& painter, double width, const Palette& colours);     // 100: scrolls and curves
void ironAndGlass(QPainter& painter, double width, const Palette& colours);       // 200: iron ribs, glass vault
void modernFacade(QPainter& painter, double width, const Palette& colours);       // 500: glass curtain wall

}  // namespace drawing::note
