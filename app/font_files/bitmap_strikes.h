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

// A bitmap face checked whole, whose strikes are split out one at a time,
// each when it is first wanted: decoding and writing a strike takes time,
// and a program that starts with one size seldom needs the others soon.
class BitmapStrikes
{
public:
    // Holds no strike when `font` is not a bitmap face this code can read.
    explicit BitmapStrikes(const QByteArray &font = {});

    // The strikes' pixel sizes (ppem), in the file's order.
    const QList<int> &pixelSizes() const { return m_pixelSizes; }
    // The face carrying only the strike at `strike` in that order; empty
    // when there is no such strike.
    QByteArray face(int strike) const;
    // That face emboldened, as emboldenBitmapStrike(face(strike)) gives it,
    // made without writing the regular face first.
    QByteArray boldFace(int strike) const;

private:
    QByteArray written(int strike, bool bold) const;

    QByteArray m_font;
    QList<int> m_pixelSizes;
};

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
