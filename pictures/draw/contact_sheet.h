#pragma once
// One overview image of all pictures, for reviewing them at a glance.

#include <QImage>
#include <QString>

#include <vector>

namespace drawing {

struct Sample {
    QString name;
    QImage image;
};

// Every sample at natural size on a checkerboard (which shows through
// transparent parts), its name beneath, laid out in rows.
QImage contactSheet(const std::vector<Sample>& samples);

}  // namespace drawing
