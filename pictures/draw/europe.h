#pragma once
// Coarse outlines of Europe and its neighbours in longitude/latitude degrees,
// as small as a coin's relief needs, and two ways to project them.

#include <QPainterPath>
#include <QPointF>

#include <functional>

namespace drawing::europe {

using Projection = std::function<QPointF(double lon, double lat)>;

QPainterPath land(const Projection& project);     // Europe's mainland and islands
QPainterPath borders(const Projection& project);  // country borders as open lines
QPainterPath africa(const Projection& project);
QPainterPath asia(const Projection& project);

// Flat map: longitudes shrink as at 50 degrees north; `centre` is where
// (lon, lat) = (12, 52) lands; `scale` is pixels per degree of latitude.
Projection flat(QPointF centre, double scale);

// The globe seen from above (lon0, lat0): a point on the near side lands
// inside the circle of `radius` around `centre`. Far-side points are pulled
// onto the rim, which the globe's clip hides.
Projection globe(QPointF centre, double radius, double lon0, double lat0);

}  // namespace drawing::europe
