// The seven banknotes, front side, first series: each its own colour and the
// building style of its age. Drawn, not copied: shapes and layout are ours.
#include "drawing.h"
#include "note_architecture.h"
#include "note_painter.h"

namespace drawing {

namespace {

using note::Design;
using note::Hologram;

// Each design holds the value, four colours running from pale to dark in every channel, the
// building drawn on it and its hologram kind; the three lowest values take a stripe, the rest a
// patch.
const Design five{5, {{236, 236, 232}, {150, 152, 150}, {88, 90, 92}, {48, 50, 54}}, note::classicalArch, Hologram::Stripe};
const Design ten{10, {{252, 226, 222}, {214, 76, 78}, {150, 34, 40}, {96, 16, 24}}, note::romanesqueArch, Hologram::Stripe};
const Design twenty{20, {{222, 234, 250}, {70, 122, 200}, {34, 72, 146}, {14, 36, 96}}, note::gothicWindow, Hologram::Stripe};
const Design fifty{50, {{255, 236, 212}, {240, 142, 48}, {182, 88, 20}, {112, 50, 10}}, note::renaissanceWindow, Hologram::Patch};
const Design hundred{100, {{226, 244, 226}, {70, 164, 96}, {30, 112, 56}, {12, 66, 30}}, note::baroqueDoorway, Hologram::Patch};
const Design twoHundred{200, {{252, 240, 206}, {212, 168, 64}, {150, 108, 28}, {92, 62, 12}}, note::ironAndGlass, Hologram::Patch};
const Design fiveHundred{500, {{240, 226, 244}, {150, 88, 162}, {100, 48, 116}, {60, 22, 72}}, note::modernFacade, Hologram::Patch};

enum Shown { Stretched, Unscaled };

// The lambda copies the design and the size, so each call paints the note afresh at whatever
// density it is given; the last field is true only for Unscaled.
Drawing noteDrawing(const QString& name, QSize size, const Design& design, bool shaded = false,
                    Shown shown = Stretched)
{
    return {name, size, false,
            [=](double density) { return note::paintNote(design, size, shaded, density); },
            shown == Unscaled};
}

}  // namespace

std::vector<Drawing> noteDrawings()
{
    // The large and button entries reuse the 50 and 100 designs at about twice their size (154 by
    // 85 becomes 308 by 170); only the large one is shaded, and only the button is Unscaled.
    return {
        noteDrawing("Note5Euro", {135, 70}, five),
        noteDrawing("Note10Euro", {140, 74}, ten),
        noteDrawing("Note20Euro", {147, 80}, twenty),
        noteDrawing("Note50Euro", {154, 85}, fifty),
        noteDrawing("Note50EuroLarge", {308, 170}, fifty, true),
        noteDrawing("Note100Euro", {162, 91}, hundred),
        noteDrawing("Note100EuroButton", {325, 182}, hundred, false, Unscaled),
        noteDrawing("Note200Euro", {162, 87}, twoHundred),
        noteDrawing("Note500Euro", {175, 90}, fiveHundred),
    };
}

}  // namespace drawing
