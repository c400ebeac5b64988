// The installed look-alikes of the design faces.
#include "platform/text/fonts.h"

#include <array>
#include <utility>

namespace platform {

QString installedFamily(const QString& designFace)
{
    // Liberation Sans is metric-compatible with Arial and close to MS Sans
    // Serif; URW Gothic is the free twin of Century Gothic; Small Fonts has no
    // free twin, DejaVu Sans keeps small sizes legible.
    static const std::array<std::pair<const char*, const char*>, 4> map{{
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Century Gothic", "URW Gothic"},
        {"Small Fonts", "DejaVu Sans"},
    }};
    for (const auto& [design, installed] : map)
        if (designFace.compare(QLatin1String(design), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(installed);
    return designFace;
}

QFont designFont(const QString& designFace, double points, bool bold)
{
    QFont font(installedFamily(designFace));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace platform
