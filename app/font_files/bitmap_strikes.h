#pragma once

// Reworks a bitmap-only TrueType face (glyph images in EBLC/EBDT tables).
//
// The font database registers one pixel size per face file, so a file that
// carries several strikes shows only its first. Splitting it into one face
// per strike lets every strike be registered. A bitmap face has no bold
// either: the desktop draws one by overstriking each glyph one pixel to the
// right, and emboldenBitmapStrike() bakes that into a face of its own.
// Tracing a split strike into an outline face is in strike_outlines.h.

#include <QByteArray>
#include <QList>

namespace velarin {

// One face per strike of `font`, in the file's order, each carrying only
// that strike. Empty when `font` is not a bitmap face this code can read.
QList<QByteArray> splitBitmapStrikes(const QByteArray &font);

// The face of a split strike with every glyph overstruck one pixel to the
// right (one pixel wider and one pixel more advance), marked bold. Empty
// when `strike` cannot be read or a glyph has no room to grow.
QByteArray emboldenBitmapStrike(const QByteArray &strike);

// The pixel size (ppem) of a split strike's face; 0 when `strike` cannot
// be read.
int bitmapStrikePixelSize(const QByteArray &strike);

}  // namespace velarin
