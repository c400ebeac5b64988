#include "game/face_names.h"

#include <QRegularExpression>

namespace game {

QString FaceName(const QString& picture)
{
    static const QRegularExpression money(QStringLiteral("^(?:Coin|Note)(\\d+)(Cent|Euro)(?:Large)?$"));
    const QRegularExpressionMatch match = money.match(picture);
    if (!match.hasMatch())
        return {};
    return match.captured(1) + QLatin1Char(' ') + match.captured(2).toLower();
}

std::vector<QString> FaceNames(const platform::FormDef& window)
{
    std::vector<QString> names;
    for (const platform::ControlDef& control : window.controls) {
        if (qstrcmp(control.name, "imgChoice") != 0 || control.index < 0 || !control.picture)
            continue;
        if (names.size() <= size_t(control.index))
            names.resize(size_t(control.index) + 1);
        names[size_t(control.index)] = FaceName(QString::fromLatin1(control.picture));
    }
    return names;
}

}  // namespace game
