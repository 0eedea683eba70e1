#pragma once

// Reworks a bitmap-only TrueType face (glyph images in EBLC/EBDT tables).
//
// The font database registers one pixel size per face file, so a file that
// carries several strikes shows only its first. Splitting it into one face
// per strike lets every strike be registered. A bitmap face has no bold
// either: the desktop draws one by overstriking each glyph one pixel to the
// right, and emboldenBitmapStrike() bakes that into a face of its own.
// A bitmap face is not scaled either: outlineBitmapStrike() traces one
// into an outline face for screens that draw at more than one device pixel
// per pixel.

#include <QByteArray>
#include <QList>
#include <QString>

namespace velarin {

// One face per strike of `font`, in the file's order, each carrying only
// that strike. Empty when `font` is not a bitmap face this code can read.
QList<QByteArray> splitBitmapStrikes(const QByteArray &font);

// The face of a split strike with every glyph overstruck one pixel to the
// right (one pixel wider and one pixel more advance), marked bold. Empty
// when `strike` cannot be read.
QByteArray emboldenBitmapStrike(const QByteArray &strike);

// The pixel size (ppem) of a split strike's face; 0 when `strike` cannot
// be read.
int bitmapStrikePixelSize(const QByteArray &strike);

// A scalable face named `family` traced from a split strike: every lit
// pixel becomes a square of the outline, a pixel being a whole number of
// font units at the strike's size. At that size it draws exactly as the
// bitmap; at twice the size (a screen at twice the density) it draws the
// bitmap doubled, crisp, with the same advances and line metrics, where
// the bitmap itself would keep its small glyphs and spread them apart.
// Empty when `strike` cannot be read.
QByteArray outlineBitmapStrike(const QByteArray &strike, const QString &family);

} // namespace velarin
