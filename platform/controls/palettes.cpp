// One shared palette per set of design colours.
#include "platform/controls/palettes.h"

#include <QHash>

namespace platform {

QPalette sharedPalette(const QPalette& base, std::initializer_list<PaletteColour> colours)
{
    // Keyed by the colours themselves: a widget's inherited palette is a copy
    // of its own, whatever it holds.
    static QHash<QByteArray, QPalette> shared;
    QByteArray key;
    const auto add = [&key](QRgb value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            add(base.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)).rgba());
    for (const auto& [role, colour] : colours) {
        add(QRgb(role));
        add(colour.rgba());
    }
    if (const auto found = shared.constFind(key); found != shared.constEnd())
        return found.value();

    QPalette palette = base;
    for (const auto& [role, colour] : colours)
        palette.setColor(role, colour);
    // With every colour set, a widget takes the palette as it is, instead of
    // a copy merged with its parent's.
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            palette.setBrush(g, r, palette.brush(g, r));
        }
    // A window's colours are few; should colours ever come from elsewhere,
    // this still must not grow without end.
    if (shared.size() > 512)
        shared.clear();
    shared.insert(key, palette);
    return palette;
}

}  // namespace platform
