#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "engine/stamp_source.h"

namespace crayonix::pictures {

inline constexpr int MainCount = 47;   // imlMain
inline constexpr int StampCount = 20;  // imlStamp
inline constexpr int PaletteCount = 3; // imlColor

/// Action icon by its index in the action table (imlMain), 32 x 32 logical.
QIcon mainIcon(int index);
/// Stamp picture (imlStamp), 32 x 32 ARGB32 premultiplied, exact pixels.
QImage stampImage(int index);
/// Palette picture (imlColor), 256 x 270 RGB32, exact pixels.
QImage paletteImage(int index);

/// The small pictures of the panels and the about window.
enum class Small {
    MultiColor,          // imgStampRandom, imgColorRandom (50 wide)
    MultiColorIndicator, // imgColorRandomF (24 x 24)
    GrabColor,           // imgColorGrab
    ColorSwitch,         // imgColorSwitch (10 x 10)
    More,
    Less,
    AboutBackground, // 500 x 250
    AboutClose,      // 16 x 16
};
QPixmap smallPicture(Small which);
/// The application icon at every size.
QIcon appIcon();

/// Stamps from the resources.
class ResourceStampSource : public StampSource {
public:
    QImage stamp(int index) const override { return stampImage(index); }
};

} // namespace crayonix::pictures
