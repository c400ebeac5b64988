#pragma once
// The windows were designed with Windows faces that Linux lacks. Each design
// face maps to an installed look-alike with the same point size and weight.

#include <QFont>
#include <QString>

namespace platform {

// The installed family that stands in for a design face name.
QString installedFamily(const QString& designFace);

// A font for a design face, size in points (fractions kept) and weight,
// shaped as Qt shapes any text: the captions' pairs such as "Vo" are kerned.
QFont designFont(const QString& designFace, double points, bool bold);

}  // namespace platform
