#pragma once

// Cutting borderless windows and round buttons to shape. The regions are
// built scanline by scanline the way the Windows GDI builds its round
// rectangle and ellipse regions, so the shapes match the artwork pixel for
// pixel; a widget mask then clips painting and mouse input to them.
//
// Bounds are given as left, top, right, bottom with right and bottom
// exclusive: the region never reaches column `right` or row `bottom`.

class QRegion;
class QWidget;

namespace velarin {

// Rectangle [left, right) x [top, bottom) whose four corners are rounded
// with quarters of an ellipse ellipseWidth wide and ellipseHeight high
// (both clipped to the box). Below 2 pixels either way the corners stay
// square.
QRegion roundRectRegion(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);

// The ellipse inscribed in the box [left, right) x [top, bottom).
QRegion ellipticRegion(int left, int top, int right, int bottom);

// The pixels a shaped window loses along its right and bottom edges.
inline constexpr int kShapeEdgeStrip = 20;

// Cuts a borderless window to the round rectangle (0, 0)-(width - 20,
// height - 20) with a corner ellipse (width - a) x (height - b), from the
// window's current size. Shape the window once its size is final.
void ShapeWindow(QWidget *window, int a, int b);

// Cuts a control to the ellipse inscribed in the box, given in the
// control's own coordinates.
void ShapeEllipse(QWidget *control, int left, int top, int right, int bottom);

}  // namespace velarin
