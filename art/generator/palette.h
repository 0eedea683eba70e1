#pragma once

// The sixteen colours of the classic VGA palette, which the button pictures,
// the switch pictures and the small icon keep to, and the key colours that
// the picture buttons and the switch treat as transparent.

#include <QImage>
#include <QRgb>

namespace velarin::art {

namespace vga {
inline constexpr QRgb Black = qRgb(0, 0, 0);
inline constexpr QRgb Maroon = qRgb(128, 0, 0);
inline constexpr QRgb Green = qRgb(0, 128, 0);
inline constexpr QRgb Olive = qRgb(128, 128, 0);
inline constexpr QRgb Navy = qRgb(0, 0, 128);
inline constexpr QRgb Purple = qRgb(128, 0, 128);
inline constexpr QRgb Teal = qRgb(0, 128, 128);
inline constexpr QRgb Grey = qRgb(128, 128, 128);
inline constexpr QRgb Silver = qRgb(192, 192, 192);
inline constexpr QRgb Red = qRgb(255, 0, 0);
inline constexpr QRgb Lime = qRgb(0, 255, 0);
inline constexpr QRgb Yellow = qRgb(255, 255, 0);
inline constexpr QRgb Blue = qRgb(0, 0, 255);
inline constexpr QRgb Fuchsia = qRgb(255, 0, 255);
inline constexpr QRgb Aqua = qRgb(0, 255, 255);
inline constexpr QRgb White = qRgb(255, 255, 255);
}  // namespace vga

// Transparent keys: the picture's bottom-left pixel carries one of these.
namespace key {
inline constexpr QRgb ButtonGlyph = vga::Olive;  // standard button pictures
inline constexpr QRgb Switch = vga::Fuchsia;  // exit switch pictures
inline constexpr QRgb Advert = vga::Fuchsia;  // advert cards' 1-px margin
inline constexpr QRgb Disc = vga::White;  // round button pictures
}  // namespace key

// True when every opaque pixel of `image` is one of the sixteen colours.
bool usesOnlyVgaColours(const QImage &image);

}  // namespace velarin::art
