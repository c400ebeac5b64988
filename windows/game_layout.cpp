/*
 * Builds the definition of a game window from a GameWindowLayout. gameWindowDefinition fixes the
 * window's own settings, then appends the controls in a set order: the header row, the board's
 * imgHidden slots sorted by index, and last the hidden imgChoice face holders and imgBack.
 * readingOrder and smallWindowHeader give ready-made grids and header rows to the code that fills
 * in a layout.
 */
#include "windows/game_layout.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace windows {
namespace {

using platform::ControlDef;
using platform::ControlType;
using platform::FontDef;

// Where every game window sits at design time; loading centres it anyway.
constexpr double kDesignLeft = 1275;
constexpr double kDesignTop = 315;

const QColor kOrange(255, 128, 0);
const QColor kWhite(255, 255, 255);
constexpr FontDef kCounterFont{"MS Sans Serif", 18, true};
constexpr FontDef kButtonFont{"MS Sans Serif", 9.75, false};

// Appends five controls with tab order cmdNew 0, Label1 1, lblGuesses 2, cmdExit 3, Label2 4, so
// the buttons are not first and last in the tab order.
void addHeader(const HeaderLayout& header, std::vector<ControlDef>& controls)
{
    // Captures header by reference only to read its wordFont, which Label1 and Label2 share.
    const auto word = [&](const char* name, const char* caption, platform::TwipsRect rect, int tab) {
        return ControlDef{.type = ControlType::Label, .name = name, .caption = caption, .rect = rect,
                          .back = kOrange, .fore = kWhite, .font = header.wordFont, .tab = tab,
                          .align = platform::Align::Centre};
    };
    const auto button = [](const char* name, const char* caption, platform::TwipsRect rect, int tab) {
        return ControlDef{.type = ControlType::Button, .name = name, .caption = caption, .rect = rect,
                          .font = kButtonFont, .tab = tab};
    };
    controls.push_back(word("Label1", "Je raadt", header.label1, 1));
    // Unlike the orange word labels, the counter is white with a border and uses kCounterFont.
    controls.push_back(ControlDef{.type = ControlType::Label, .name = "lblGuesses", .caption = "0",
                                  .rect = header.guesses, .back = kWhite, .font = kCounterFont, .tab = 2,
                                  .align = platform::Align::Centre, .border = true});
    controls.push_back(word("Label2", "keer", header.label2, 4));
    controls.push_back(button("cmdNew", "&Nieuw spel", header.newGame, 0));
    controls.push_back(button("cmdExit", "&Uit", header.exit, 3));
}

// The slotDefs in index order, each at the cell the grid gives it.
void addBoard(const BoardLayout& board, std::vector<ControlDef>& controls)
{
    std::vector<ControlDef> slotDefs;
    // The grid decides how many slots there are; columnLefts.at and rowTops.at throw
    // std::out_of_range if it has more rows or columns than there are coordinates for.
    for (size_t row = 0; row < board.slotAt.size(); ++row) {
        for (size_t column = 0; column < board.slotAt[row].size(); ++column) {
            const int index = board.slotAt[row][column];
            if (index == kNoSlot)
                continue;
            slotDefs.push_back(ControlDef{
                .type = ControlType::Image, .name = "imgHidden", .index = index,
                .rect = {board.columnLefts.at(column), board.rowTops.at(row), board.slotWidth, board.slotHeight},
                .stretch = true});
        }
    }
    // Sorting lets the check below prove the indices are exactly 0..n-1. For example, cells
    // numbered 3, 0 and 1 sort to 0, 1, 3; position 2 holds 3, so the call throws a message naming
    // 0..2. Duplicates and gaps are rejected the same way.
    std::sort(slotDefs.begin(), slotDefs.end(), [](const ControlDef& a, const ControlDef& b) { return a.index < b.index; });
    for (size_t i = 0; i < slotDefs.size(); ++i)
        if (slotDefs[i].index != int(i))
            throw std::logic_error("board grid does not number its slotDefs 0.." + std::to_string(slotDefs.size() - 1));
    controls.insert(controls.end(), slotDefs.begin(), slotDefs.end());
}

void addHolders(const GameWindowLayout& layout, std::vector<ControlDef>& controls)
{
    // Each holder starts hidden, and stretchFaces decides for all of them whether the picture is
    // scaled to its rect.
    for (const FaceHolder& face : layout.faces)
        controls.push_back(ControlDef{.type = ControlType::Image, .name = "imgChoice", .index = face.index,
                                      .picture = face.picture, .rect = face.rect, .visible = false,
                                      .stretch = layout.stretchFaces});
    controls.push_back(ControlDef{.type = ControlType::Image, .name = "imgBack", .picture = "CardBack",
                                  .rect = layout.cardBack, .visible = false, .stretch = true});
}

}  // namespace

std::vector<std::vector<int>> readingOrder(int columns, int rows, int slotCount)
{
    std::vector<std::vector<int>> grid(size_t(rows), std::vector<int>(size_t(columns), kNoSlot));
    // Slots fill the grid row by row, and the bound drops any slot past rows*columns. With columns
    // 3, rows 2 and slotCount 5, the result is [[0,1,2],[3,4,kNoSlot]].
    for (int slot = 0; slot < slotCount && slot < rows * columns; ++slot)
        grid[size_t(slot / columns)][size_t(slot % columns)] = slot;
    return grid;
}

HeaderLayout smallWindowHeader(double label1Height)
{
    // Every rect reads left, top, width, height and sits at top 120. Only label1 has a height
    // other than 495.
    return {
        .label1 = {120, 120, 1935, label1Height},
        .guesses = {2280, 120, 1335, 495},
        .label2 = {3720, 120, 1335, 495},
        .newGame = {5160, 120, 1575, 495},
        .exit = {6840, 120, 1575, 495},
        .wordFont = {"MS Sans Serif", 18, true},
    };
}

platform::FormDef gameWindowDefinition(const GameWindowLayout& layout)
{
    platform::FormDef definition{
        .name = layout.name,
        .caption = layout.caption,
        .kind = platform::FormKind::TopLevel,
        .back = layout.back,
        .rect = {kDesignLeft, kDesignTop, layout.clientWidth, layout.clientHeight},
        .icon = "AppIcon",
        .font = {"Century Gothic", 8.25, false},
        .border = platform::Border::FixedSingle,
        .controlBox = false,
        .minButton = false,
        .maxButton = false,
        .controls = {},
    };
    // The order of these calls sets the order of the controls list.
    addHeader(layout.header, definition.controls);
    addBoard(layout.board, definition.controls);
    addHolders(layout, definition.controls);
    return definition;
}

}  // namespace windows
