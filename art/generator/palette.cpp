/*
 * Scans an image pixel by pixel against a table of the sixteen colours, stopping at the first
 * mismatch.
 */
#include "art/generator/palette.h"

#include <algorithm>
#include <array>

namespace velarin::art {

namespace {
constexpr std::array kVgaColours{
    vga::kBlack,  vga::kMaroon, vga::kGreen, vga::kOlive,  vga::kNavy, vga::kPurple,  vga::kTeal, vga::kGrey,
    vga::kSilver, vga::kRed,    vga::kLime,  vga::kYellow, vga::kBlue, vga::kFuchsia, vga::kAqua, vga::kWhite,
};
}  // namespace

bool usesOnlyVgaColours(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Fully transparent pixels pass whatever red, green and blue they hold.
            if (qAlpha(pixel) == 0)
                continue;
            // Partial alpha, such as 128 on an antialiased edge, fails even with a palette colour.
            if (qAlpha(pixel) != 255)
                return false;
            if (std::find(kVgaColours.begin(), kVgaColours.end(), pixel | 0xff000000u) == kVgaColours.end())
                return false;
        }
    }
    return true;
}

}  // namespace velarin::art
