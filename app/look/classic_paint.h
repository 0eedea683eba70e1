#pragma once

// Small drawing steps of the classic desktop look that several controls
// share: the dotted focus rectangle and the 2-pixel 3-D edges.

#include <QPalette>
#include <QPixmap>

class QPainter;
class QRect;

namespace velarin {

// Inverts every other pixel along the outermost pixels of `rect`, so the
// dots show on any background. Needs a raster paint device (widgets,
// images, pixmaps), which is all the controls paint on.
void DrawFocusRect(QPainter &painter, const QRect &rect);

// The raised 2-pixel edge of a button: highlight and 3-D light on the top
// and left, 3-D dark shadow and shadow on the bottom and right.
void DrawRaisedEdge(QPainter &painter, const QRect &rect, const QPalette &palette);

// The sunken 2-pixel edge of a list or text field: shadow and 3-D dark
// shadow on the top and left, highlight and 3-D light on the bottom and right.
void DrawSunkenEdge(QPainter &painter, const QRect &rect, const QPalette &palette);

// A copy of `picture` in which every pixel of the colour of its bottom-left
// pixel is fully transparent: how bitmap pictures mark what shows the
// control's own face.
QPixmap WithTransparentKey(const QPixmap &picture);

// A 1-pixel outline along the outermost pixels of `rect`.
void DrawOutline(QPainter &painter, const QRect &rect, const QColor &colour);

}  // namespace velarin
