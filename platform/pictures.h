#pragma once
// TEMPORARY stand-in until the picture library lands.
#include "platform/picture.h"
#include <QString>
namespace platform {
Picture LoadPicture(const QString& name);
}
