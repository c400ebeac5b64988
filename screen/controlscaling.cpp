#include "screen/controlscaling.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace SCREENFONTSMALL {
namespace {

constexpr double kSmallFontLimit = 8;   // points
constexpr double kSmallFaceStep = 0.5;  // points
const char* const kSmallFace = "Small Fonts";

enum class Axis { Horizontal, Vertical };

struct Scaled {
    std::string_view property;
    Axis axis;
};

constexpr auto H = Axis::Horizontal;
constexpr auto V = Axis::Vertical;

constexpr std::array<Scaled, 4> kLineProperties{{{"X1", H}, {"Y1", V}, {"X2", H}, {"Y2", V}}};
constexpr std::array<Scaled, 6> kPictureBoxProperties{{{"Width", H}, {"Height", V}, {"Top", V},
                                                       {"Left", H}, {"ScaleHeight", V}, {"ScaleWidth", H}}};
constexpr std::array<Scaled, 6> kToolbarProperties{{{"ButtonHeight", V}, {"ButtonWidth", H}, {"Width", H},
                                                    {"Height", V}, {"Top", V}, {"Left", H}}};
constexpr std::array<Scaled, 4> kOtherProperties{{{"Width", H}, {"Height", V}, {"Top", V}, {"Left", H}}};

std::span<const Scaled> propertiesOf(platform::ControlKind kind)
{
    switch (kind) {
    case platform::ControlKind::Line:
        return kLineProperties;
    case platform::ControlKind::PictureBox:
        return kPictureBoxProperties;
    case platform::ControlKind::Toolbar:
        return kToolbarProperties;
    case platform::ControlKind::Other:
        break;
    }
    return kOtherProperties;
}

}  // namespace

void scaleFont(platform::Control& control, double factor)
{
    // Each step that fails says so in what it returns and is skipped.
    const std::optional<double> size = control.fontSize();
    // When the size cannot be read the test counts as passed, as an old
    // resume-next routine would do; on a control without a font the steps
    // below fail in turn and change nothing.
    if (!size || (*size <= kSmallFontLimit && factor < 1)) {
        control.setFontName(QString::fromLatin1(kSmallFace));
        // The toolkit may have changed the size with the face: read it again.
        if (const auto now = control.fontSize())
            control.setFontSize(*now - kSmallFaceStep);
    } else {
        control.setFontSize(*size * factor);
    }
}

void scaleGeometry(platform::Control& control, double xf, double yf)
{
    for (const Scaled& scaled : propertiesOf(control.kind())) {
        const double factor = scaled.axis == Axis::Horizontal ? xf : yf;
        // A property the control lacks reads as nothing and is skipped.
        if (const auto value = control.number(scaled.property))
            control.setNumber(scaled.property, *value * factor);
    }
}

}  // namespace SCREENFONTSMALL
