#pragma once

// The sixteen colours of the classic VGA palette, which the button pictures,
// the switch pictures and the small icon keep to, and the key colours that
// the picture buttons and the switch treat as transparent.

#include <QImage>
#include <QRgb>

namespace velarin::art {

namespace vga {
inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kMaroon = qRgb(128, 0, 0);
inline constexpr QRgb kGreen = qRgb(0, 128, 0);
inline constexpr QRgb kOlive = qRgb(128, 128, 0);
inline constexpr QRgb kNavy = qRgb(0, 0, 128);
inline constexpr QRgb kPurple = qRgb(128, 0, 128);
inline constexpr QRgb kTeal = qRgb(0, 128, 128);
inline constexpr QRgb kGrey = qRgb(128, 128, 128);
inline constexpr QRgb kSilver = qRgb(192, 192, 192);
inline constexpr QRgb kRed = qRgb(255, 0, 0);
inline constexpr QRgb kLime = qRgb(0, 255, 0);
inline constexpr QRgb kYellow = qRgb(255, 255, 0);
inline constexpr QRgb kBlue = qRgb(0, 0, 255);
inline constexpr QRgb kFuchsia = qRgb(255, 0, 255);
inline constexpr QRgb kAqua = qRgb(0, 255, 255);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
}  // namespace vga

// Transparent keys: the picture's bottom-left pixel carries one of these.
namespace key {
inline constexpr QRgb kButtonGlyph = vga::kOlive;  // standard button pictures
inline constexpr QRgb kSwitch = vga::kFuchsia;  // exit switch pictures
inline constexpr QRgb kAdvert = vga::kFuchsia;  // advert cards' 1-px margin
inline constexpr QRgb kDisc = vga::kWhite;  // round button pictures
}  // namespace key

// True when every opaque pixel of `image` is one of the sixteen colours.
bool usesOnlyVgaColours(const QImage &image);

}  // namespace velarin::art
