/*
 * Parses a picture name by stripping its parts in turn: a Coin or Note prefix, a run of digits,
 * then a Cent or Euro unit. It returns "value unit", such as "50 cent", only when the whole name
 * matches; any mismatch gives an empty string.
 */
#include "game/model/face_name.h"

namespace game {

std::string faceName(std::string_view picture)
{
    // Coin|Note, digits, Cent|Euro, and Large only after a note's value.
    std::string_view rest = picture;
    const bool coin = rest.starts_with("Coin");
    if (!coin && !rest.starts_with("Note"))
        return {};
    rest.remove_prefix(4);
    const size_t digits = rest.find_first_not_of("0123456789");
    // Zero means no digit follows the prefix, and npos means nothing but digits follows, so there
    // is no unit.
    if (digits == 0 || digits == std::string_view::npos)
        return {};
    const std::string_view value = rest.substr(0, digits);
    rest.remove_prefix(digits);
    std::string unit;
    if (rest.starts_with("Cent"))
        unit = "cent";
    else if (rest.starts_with("Euro"))
        unit = "euro";
    else
        return {};
    rest.remove_prefix(4);
    if (!rest.empty() && rest != "Large")
        return {};
    return std::string(value) + ' ' + unit;
}

}  // namespace game
