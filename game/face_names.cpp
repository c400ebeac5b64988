/*
 * Collects the face names of the pictures that the window design's imgChoice holders carry,
 * indexed by holder index.
 */
#include "game/face_names.h"

#include "game/model/face_name.h"

namespace game {

std::vector<QString> faceNamesOf(const platform::FormDef& window)
{
    std::vector<QString> names;
    for (const platform::ControlDef& control : window.controls) {
        // For example, holders at indices 0 and 3 give four names, with 1 and 2 left empty.
        if (qstrcmp(control.name, "imgChoice") != 0 || control.index < 0 || !control.picture)
            continue;
        if (names.size() <= size_t(control.index))
            names.resize(size_t(control.index) + 1);
        names[size_t(control.index)] = QString::fromStdString(faceName(control.picture));
    }
    return names;
}

}  // namespace game
