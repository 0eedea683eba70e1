#pragma once

// Small drawing steps of the classic desktop look that several controls
// share: the dotted focus rectangle (and the focus ring of shaped ones),
// 1-pixel frame rings and the 2-pixel 3-D edges, and the transparent colour
// key of bitmap pictures.

#include <QPixmap>

class QColor;
class QPainter;
class QPalette;
class QRect;
class QRegion;

namespace velarin {

// Inverts every other pixel along the outermost pixels of `rect`, so the
// dots show on any background. Needs a raster paint device (widgets,
// images, pixmaps), which is all the controls paint on.
void drawFocusRect(QPainter &painter, const QRect &rect);

// The focus of a control cut to a shape (a button cut to an ellipse, whose
// rectangle would be clipped to a few dots): a ring along the outline of
// the shape's pixels at least `inset` pixels inside it, its pixels black
// and white by turns round the shape, so it shows on any picture and keeps
// its dotting on curves. Meant for convex shapes, which is what controls
// are cut to.
void drawFocusOutline(QPainter &painter, const QRegion &shape, int inset);

// One 1-pixel ring along the outermost pixels of `rect`: the left and top
// edges in `topLeft`, the right and bottom edges (with the bottom-left and
// top-right corners) in `bottomRight`, as the desktop draws 3-D frames.
void drawFrameRing(QPainter &painter, const QRect &rect, const QColor &topLeft, const QColor &bottomRight);

// The raised 2-pixel edge of a button and the sunken one of a list, a
// text field or a pressed button, in the system colours as an active
// window shows them.
void drawRaisedEdge(QPainter &painter, const QRect &rect, const QPalette &palette);
void drawSunkenEdge(QPainter &painter, const QRect &rect, const QPalette &palette);

// A copy of `picture` in which every pixel of the colour of its bottom-left
// pixel is fully transparent: how bitmap pictures mark what shows the
// control's own face (transparent_key.h). A picture with an alpha channel,
// keyed already, is taken as it is.
QPixmap withTransparentKey(const QPixmap &picture);

// The greyed look of a picture that has no disabled cell of its own: its
// dark pixels embossed, highlight one pixel down and right beneath shadow
// (the shadow as embossedShadowColour keeps it readable on the face).
QPixmap embossedCopy(const QPixmap &cell, const QPalette &palette);

}  // namespace velarin
