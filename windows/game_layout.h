#pragma once
// The one design the three game windows share: a header row with the guess
// counter and two buttons, a board of equal card slots on a grid, hidden face
// holders and a hidden card back. Each window file fills in its own values;
// gameWindowDefinition turns them into the window definition.

#include "platform/forms/formdef.h"

#include <QColor>

#include <vector>

namespace windows {

// A grid cell that holds no slot and shows the window background.
inline constexpr int kNoSlot = -1;

struct BoardLayout {
    double slotWidth = 0;
    double slotHeight = 0;
    std::vector<double> columnLefts;
    std::vector<double> rowTops;
    // slotAt[row][column]: the imgHidden index lying in that cell, or kNoSlot.
    std::vector<std::vector<int>> slotAt;
};

// A columns x rows grid numbered row by row from the top left; cells from
// slotCount on stay empty.
std::vector<std::vector<int>> readingOrder(int columns, int rows, int slotCount);

struct HeaderLayout {
    platform::TwipsRect label1;   // "Je raadt"
    platform::TwipsRect guesses;  // lblGuesses
    platform::TwipsRect label2;   // "keer"
    platform::TwipsRect newGame;  // cmdNew
    platform::TwipsRect exit;     // cmdExit
    platform::FontDef wordFont;   // Label1 and Label2
};

// The header row that the coins and the banknotes windows share; only the
// height of "Je raadt" differs between them.
HeaderLayout smallWindowHeader(double label1Height);

struct FaceHolder {
    int index;  // the face this holder supplies
    const char* picture;
    platform::TwipsRect rect;
};

struct GameWindowLayout {
    const char* name;
    const char* caption;
    QColor back;
    double clientWidth = 0;
    double clientHeight = 0;
    HeaderLayout header;
    BoardLayout board;
    std::vector<FaceHolder> faces;
    bool stretchFaces = true;  // false: each holder takes its picture's size
    platform::TwipsRect cardBack;
};

platform::FormDef gameWindowDefinition(const GameWindowLayout& layout);

}  // namespace windows
