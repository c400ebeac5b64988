#pragma once
// The adjustment tag: a window or control whose Tag reads, say, "W150" or
// "L-90" gets that many twips added to one of its edges after scaling. The
// first character picks the property (L, T, H or W, upper case only); the rest
// is the amount.

#include "platform/controls/control.h"
#include "platform/forms/form.h"

#include <QChar>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace SCREENFONTSMALL {

// One letter and one offset serve all tags of a scaling call. An amount that
// does not convert leaves the offset of the tag before it in force.
struct TagState {
    QChar letter;
    std::int16_t offset = 0;
};

// An optionally signed decimal number, blanks around it allowed, rounded to a
// whole number with halves to even. Nothing when it is no number or does not
// fit 16 bits.
std::optional<std::int16_t> tagAmount(QStringView text);

void applyTag(platform::Form& window, TagState& state);
void applyTag(platform::Control& control, TagState& state);

}  // namespace SCREENFONTSMALL
