#pragma once
// A picture is decoded once and then shared: controls that show the same
// picture hold the very same object.

#include <QPixmap>
#include <memory>

namespace platform {
using Picture = std::shared_ptr<const QPixmap>;
}
