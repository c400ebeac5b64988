/*
 * Adds the amount of a window's or control's adjustment tag to the property its first letter
 * picks. applyTagTo keeps the letter and, when tagAmount parses the rest, the offset in the
 * caller's TagState; propertyOf and the add overload for the object's type then change the value.
 */
#include "screen/adjustmenttag.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace SCREENFONTSMALL {
namespace {

// Case-sensitive: 'w' or any other letter maps to nothing, so the tag changes no property.
std::optional<std::string_view> propertyOf(QChar letter)
{
    switch (letter.unicode()) {
    case 'L':
        return "Left";
    case 'T':
        return "Top";
    case 'H':
        return "Height";
    case 'W':
        return "Width";
    default:
        return std::nullopt;
    }
}

void add(platform::Control& control, std::string_view property, double offset)
{
    if (const auto value = control.number(property))
        control.setNumber(property, *value + offset);
}

void add(platform::Form& window, std::string_view property, double offset)
{
    if (property == "Left")
        window.setLeft(window.Left() + offset);
    else if (property == "Top")
        window.setTop(window.Top() + offset);
    else if (property == "Height")
        window.setHeight(window.Height() + offset);
    else if (property == "Width")
        window.setWidth(window.Width() + offset);
}

template <class Object>
void applyTagTo(Object& object, TagState& state)
{
    const QString& tag = object.Tag;
    if (tag.isEmpty())
        return;
    state.letter = tag.front();
    // An amount that is no number leaves the offset as it was.
    if (const auto amount = tagAmount(QStringView(tag).mid(1)))
        state.offset = *amount;
    // Example: "W150" and then "Hx" add 150 to Width and then 150 to Height, because "x" leaves
    // the offset at 150.
    if (const auto property = propertyOf(state.letter))
        add(object, *property, state.offset);
}

}  // namespace

std::optional<std::int16_t> tagAmount(QStringView text)
{
    const std::string number = text.trimmed().toString().toStdString();
    std::string_view digits = number;
    // from_chars knows only the minus sign.
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
        // "+-5" is refused rather than read as -5.
        if (digits.starts_with('-'))
            return std::nullopt;
    }
    double value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // The whole text must be the number: "12ab", an empty text and the non-finite "inf" or "nan"
    // are all refused.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    // nearbyint rounds halves to even in the default rounding mode.
    const double whole = std::nearbyint(value);
    // Example: " 2.5 " gives 2, "3.5" gives 4, and "40000", past 32767, gives nothing.
    if (whole < std::numeric_limits<std::int16_t>::min() || whole > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

void applyTag(platform::Form& window, TagState& state) { applyTagTo(window, state); }
void applyTag(platform::Control& control, TagState& state) { applyTagTo(control, state); }

}  // namespace SCREENFONTSMALL
