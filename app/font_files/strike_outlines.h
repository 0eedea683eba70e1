#pragma once

// A bitmap face is not scaled: outlineBitmapStrike() traces one strike of
// it (split out by splitBitmapStrikes()) into an outline face for screens
// that draw at more than one device pixel per pixel.

#include <QByteArray>
#include <QString>

namespace velarin {

// A scalable face named `family` traced from a split strike: every lit
// pixel becomes a square of the outline, a pixel being a whole number of
// font units at the strike's size. At that size it draws exactly as the
// bitmap; at twice the size (a screen at twice the density) it draws the
// bitmap doubled, crisp, with the same advances and line metrics, where
// the bitmap itself would keep its small glyphs and spread them apart.
// Empty when `strike` cannot be read, or a glyph has more separate pixel
// runs than a glyph outline can hold.
QByteArray outlineBitmapStrike(const QByteArray &strike, const QString &family);

}  // namespace velarin
