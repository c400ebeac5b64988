#include "platform/pictures.h"
#include <map>
namespace platform {
Picture LoadPicture(const QString& name)
{
    static std::map<QString, Picture> cache;
    auto& p = cache[name];
    if (!p) {
        QPixmap pix(32, 32);
        pix.fill(Qt::magenta);
        p = std::make_shared<const QPixmap>(pix);
    }
    return p;
}
}
