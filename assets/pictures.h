#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "engine/stamp_source.h"

namespace crayonix::pictures {

inline constexpr int MainCount = 52; // imlMain: Save Animation (47), Print, New Page, sound on, off
inline constexpr int StampCount = 20;  // imlStamp
inline constexpr int PaletteCount = 3; // imlColor

/// Action icon by its index in the action table (imlMain), 32 x 32 logical, with a
/// 64 x 64 picture for 2x screens. Null outside 0..47.
QIcon mainIcon(int index);
/// Stamp picture (imlStamp), 32 x 32 ARGB32 premultiplied, exact pixels. Null
/// outside 0..19.
QImage stampImage(int index);
/// Stamp picture as a button icon, with a 64 x 64 picture for 2x screens.
QIcon stampIcon(int index);
/// Palette picture (imlColor), 256 x 270 RGB32, exact pixels. Null outside 0..2.
QImage paletteImage(int index);

/// The small pictures of the panels and the about window.
enum class Small {
    MultiColor,          // randomStampsButton, randomColorsButton (50 wide)
    MultiColorIndicator, // multiColorSwatch (24 x 24)
    GrabColor,           // pickColorButton
    ColorSwitch,         // swapColorsButton (10 x 10)
    More,
    Less,
    AboutBackground, // 500 x 250
    AboutClose,      // 16 x 16
};
/// The picture for the screens of this application (2x where any screen is 2x).
QPixmap smallPicture(Small which);
/// The picture for a given device pixel ratio: above 1 the 2x picture, whose
/// logical size is the same.
QPixmap smallPicture(Small which, qreal devicePixelRatio);
/// Sizes of the application icon pictures (also in assets/png/app/ for installers).
inline constexpr int AppIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
/// The application icon at every size.
QIcon appIcon();

/// Stamps from the resources.
class ResourceStampSource : public StampSource {
public:
    QImage stamp(int index) const override { return stampImage(index); }
};

} // namespace crayonix::pictures
