#pragma once

// The font engine thickens a glyph for a synthetic bold by moving each of
// its contours outward; which side is out it takes from the glyph as a
// whole (the sign of its contours' summed area). A glyph one of whose
// contours runs the other way from the rest is therefore thinned there:
// the desktop's bold Tahoma draws its "Ы" with a right stroke that is
// narrower than in the regular face (and "Й", whose breve runs against its
// letter). Run the TrueType way, every contour grows as it should.

#include <QByteArray>

namespace velarin {

// `face` with the contours of each of its simple glyphs run the TrueType
// way: outer contours clockwise, holes counter-clockwise, islands in holes
// clockwise again. Left as they are: composite glyphs (built of glyphs
// that this turns), glyphs with hinting instructions (which name points
// by their order), and glyphs whose contours cross or touch, where inside
// and outside are not plain. `face` itself when it has no glyph table this
// can read, or more glyph data than a text face.
QByteArray orientContours(const QByteArray &face);

}  // namespace velarin
