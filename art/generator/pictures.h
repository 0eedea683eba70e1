#pragma once

// One function per picture. Each draws the picture at `scale` times its
// size (1 for the normal file, 2 for the @2x twin) from the same geometry.

#include <QImage>
#include <QSize>

namespace velarin::art {

// Main window.
inline constexpr QSize kMainPictureSize{538, 380};
inline constexpr QSize kInfoDiscSize{121, 116};
inline constexpr QSize kStartDiscSize{121, 124};
inline constexpr QSize kSwitchSize{32, 48};
QImage drawMainPicture(int scale);
QImage drawInfoDisc(int scale);
QImage drawStartDisc(int scale);
QImage drawSwitchOff(int scale);
QImage drawSwitchOn(int scale);

// Test window's advert cards.
inline constexpr QSize kDetectorAdvertSize{156, 85};
inline constexpr QSize kSiteAdvertSize{174, 79};
QImage drawDetectorAdvert(int scale);
QImage drawSiteAdvert(int scale);

// Standard button pictures: two cells side by side, normal then disabled.
inline constexpr QSize kGlyphStripSize{36, 18};
inline constexpr QSize kAllGlyphStripSize{36, 19};
QImage drawOkGlyph(int scale);
QImage drawAllGlyph(int scale);
QImage drawCloseGlyph(int scale);
QImage drawCancelGlyph(int scale);
QImage drawHelpGlyph(int scale);

// The heart icon: the 16-colour 32 x 32 original, and a smooth full-colour
// rendering for larger sizes (desktop icon theme, high-DPI).
inline constexpr int kClassicIconSize = 32;
QImage drawClassicIcon();
QImage drawSmoothIcon(int size);

}  // namespace velarin::art
