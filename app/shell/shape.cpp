#include "app/shell/shape.h"

#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace velarin {

namespace {

// Keeps the 64-bit error terms of the walk below far from overflow.
constexpr int kMaxEllipseSide = 16384;

// The ellipse's scanlines, as the GDI region builder makes them.
//
// An ellipse w x h pixels has a = w - 1 and b = h - 1 between the centres
// of its outermost pixels. The walk starts on the middle row (h / 2) at the
// outer edge and follows the outline down to the bottom tip with the integer
// midpoint error of A. Zingl's ellipse rasteriser: each step moves one pixel
// inward, one row down, or both, keeping
//     4 (b^2 x^2 + a^2 y^2 - a^2 b^2 / 4)
// (x, y measured from the centre; half-row offsets when h is even, the
// b % 2 terms) as close to zero as it can. A row's span starts at the first
// outline pixel the walk reaches on it, the outermost one, so every pixel
// the curve touches on that row is inside. The upper half mirrors the lower
// half (row i takes the span of row h - 1 - i) and the right side mirrors
// the left, which makes the shape symmetric both ways. On a pixel grid the
// tips come out flat: a 111 x 111 ellipse's top row is 15 pixels wide.
//
// Returns, for rows h / 2 .. h - 1, how many pixels are cut off each side.
std::vector<int> lowerHalfInsets(int w, int h)
{
    const qint64 a = w - 1;
    const qint64 b = h - 1;
    const qint64 bOdd = b % 2;
    const qint64 inwardGrowth = 8 * b * b;
    const qint64 downwardGrowth = 8 * a * a;
    qint64 inwardStep = 4 * b * b * (1 - a);
    qint64 downwardStep = 4 * a * a * (1 + bOdd);
    qint64 error = inwardStep + downwardStep + a * a * bOdd;

    std::vector<int> insets(static_cast<std::size_t>(h - h / 2), -1);
    insets[0] = 0;
    int inset = 0;
    std::size_t row = 0;
    while (inset <= w / 2) {
        const qint64 doubled = 2 * error;
        if (doubled >= inwardStep) {
            ++inset;
            inwardStep += inwardGrowth;
            error += inwardStep;
        }
        if (doubled <= downwardStep) {
            ++row;
            downwardStep += downwardGrowth;
            error += downwardStep;
            if (row < insets.size())
                insets[row] = inset;
        }
    }
    // Very tall, narrow ellipses end the walk just above the tip; the rows
    // left carry the tip straight down.
    for (std::size_t i = 1; i < insets.size(); ++i) {
        if (insets[i] < 0)
            insets[i] = insets[i - 1];
    }
    return insets;
}

}  // namespace

QRegion roundRectRegion(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    const int ew = std::min({std::abs(ellipseWidth), right - left, kMaxEllipseSide});
    const int eh = std::min({std::abs(ellipseHeight), bottom - top, kMaxEllipseSide});
    if (ew < 2 || eh < 2)
        return QRegion(left, top, right - left, bottom - top);

    const std::vector<int> lower = lowerHalfInsets(ew, eh);
    const int upperRows = eh / 2;
    const int lowerRows = eh - upperRows;

    QRegion region;
    const auto addRows = [&](int y, int rows, int inset) {
        const int width = right - left - 2 * inset;
        if (width > 0)
            region += QRect(left + inset, y, width, rows);
    };
    for (int i = 0; i < upperRows; ++i)
        addRows(top + i, 1, lower[static_cast<std::size_t>(eh - 1 - i - upperRows)]);
    // The straight sides: from the middle row of the upper corners down to
    // the middle row of the lower ones.
    const int sidesTop = top + upperRows;
    const int sidesBottom = bottom - lowerRows + 1;
    addRows(sidesTop, sidesBottom - sidesTop, 0);
    for (int k = 1; k < lowerRows; ++k)
        addRows(bottom - lowerRows + k, 1, lower[static_cast<std::size_t>(k)]);
    return region;
}

QRegion ellipticRegion(int left, int top, int right, int bottom)
{
    return roundRectRegion(left, top, right, bottom, right - left, bottom - top);
}

void ShapeWindow(QWidget *window, int a, int b)
{
    if (!window)
        return;
    // Shaped windows are frameless: their outer size is the widget's size.
    const int width = window->width();
    const int height = window->height();
    window->setMask(roundRectRegion(0, 0, width - kShapeEdgeStrip, height - kShapeEdgeStrip, width - a, height - b));
}

void ShapeEllipse(QWidget *control, int left, int top, int right, int bottom)
{
    if (!control)
        return;
    control->setMask(ellipticRegion(left, top, right, bottom));
}

}  // namespace velarin
