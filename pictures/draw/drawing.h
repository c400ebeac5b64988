#pragma once
// The picture drawing program: every picture of the game is drawn by our own
// code at its exact pixel size. Each source file contributes one group.

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace drawing {

struct Drawing {
    QString name;              // the picture's name, also its file name without extension
    QSize size;                // exact pixel size
    bool transparent;          // true: transparent background; false: fully opaque
    std::function<QImage()> draw;  // returns an image of exactly `size`
};

std::vector<Drawing> coinDrawings();   // coins.cpp: the eight coins, CardBack, Coin10CentButton
std::vector<Drawing> noteDrawings();   // notes.cpp: the banknotes and their larger renderings
std::vector<Drawing> decorDrawings();  // decor.cpp: icons, chooser and welcome/info decorations

}  // namespace drawing
