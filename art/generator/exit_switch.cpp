// The exit switch's two pictures: a front view of a white rocker switch on
// a white wall plate, on magenta (the switch's transparent key). Off: the
// lower half of the rocker stands out and the mark above it is empty. On:
// the upper half stands out and the mark is a small lit red lamp. Drawn
// without antialiasing in the 16 classic colours so the key stays clean.

#include "art/generator/canvas.h"
#include "art/generator/palette.h"
#include "art/generator/pictures.h"

#include <QPainterPath>

namespace velarin::art {

namespace {

constexpr QRectF kPlate{2, 1, 28, 46};
constexpr qreal kPlateCornerRadius = 3;
constexpr QRectF kMark{13, 5, 6, 4};
constexpr QRectF kBezel{8, 12, 16, 32};  // the rocker's opening, frame included
constexpr qreal kBezelFrame = 1;
constexpr qreal kEndFaceDepth = 3;  // visible end of the half that stands out
constexpr qreal kSunkShadeDepth = 4;  // darker far end of the half that is sunk

enum class Position { Off, On };

void roundedFill(QPainter &p, const QRectF &rect, QRgb colour)
{
    QPainterPath path;
    path.addRoundedRect(rect, kPlateCornerRadius, kPlateCornerRadius);
    p.fillPath(path, QColor(colour));
}

// A white plate with a black edge, shaded grey on its right and bottom.
void drawPlate(Canvas &canvas)
{
    QPainter &p = canvas.painter();
    const qreal h = canvas.hairline();
    roundedFill(p, kPlate, vga::kBlack);
    roundedFill(p, kPlate.adjusted(h, h, -h, -h), vga::kGrey);
    roundedFill(p, kPlate.adjusted(h, h, -1 - h, -1 - h), vga::kWhite);
}

void drawMark(Canvas &canvas, Position position)
{
    const qreal h = canvas.hairline();
    if (position == Position::Off) {
        canvas.fill(kMark, QColor(vga::kWhite));
        canvas.frame(kMark, QColor(vga::kGrey));
        return;
    }
    canvas.fill(kMark, QColor(vga::kRed));
    canvas.frame(kMark, QColor(vga::kMaroon));
    // A glint in the lamp's upper left.
    canvas.fill(QRectF(kMark.left() + 1, kMark.top() + 1, 1, h), QColor(vga::kWhite));
}

// One half of the rocker. The half that stands out is white, its far end
// (nearest the eye) showing as a shaded band, with a silver side; the sunk
// half is silver, darkening towards its far end. `farEndAtTop` tells which
// end of `half` is away from the pivot.
void drawRockerHalf(Canvas &canvas, const QRectF &half, bool standsOut, bool farEndAtTop)
{
    const qreal h = canvas.hairline();
    const qreal band = standsOut ? kEndFaceDepth : kSunkShadeDepth;
    const QRectF farEnd = farEndAtTop ? QRectF(half.left(), half.top(), half.width(), band)
                                      : QRectF(half.left(), half.bottom() - band, half.width(), band);
    if (standsOut) {
        canvas.fill(half, QColor(vga::kWhite));
        canvas.fill(QRectF(half.right() - 1, half.top(), 1, half.height()), QColor(vga::kSilver));
        // The end face: lit from above when it faces up, in shadow when down.
        canvas.fill(farEnd, QColor(farEndAtTop ? vga::kSilver : vga::kGrey));
    } else {
        canvas.fill(half, QColor(vga::kSilver));
        canvas.fill(farEnd, QColor(vga::kGrey));
    }
    // The seam at the far end.
    const qreal seamY = farEndAtTop ? half.top() : half.bottom() - h;
    canvas.fill(QRectF(half.left(), seamY, half.width(), h), QColor(vga::kBlack));
}

void drawRocker(Canvas &canvas, Position position)
{
    canvas.fill(kBezel, QColor(vga::kGrey));
    canvas.frame(kBezel, QColor(vga::kBlack));
    const QRectF opening = kBezel.adjusted(kBezelFrame, kBezelFrame, -kBezelFrame, -kBezelFrame);
    const qreal pivotY = opening.center().y();
    const QRectF upper(opening.left(), opening.top(), opening.width(), pivotY - opening.top());
    const QRectF lower(opening.left(), pivotY, opening.width(), opening.bottom() - pivotY);
    drawRockerHalf(canvas, upper, position == Position::On, true);
    drawRockerHalf(canvas, lower, position == Position::Off, false);
    // The pivot line across the middle.
    canvas.fill(QRectF(opening.left(), pivotY - canvas.hairline(), opening.width(), canvas.hairline()),
                QColor(vga::kGrey));
}

QImage drawSwitch(Position position, int scale)
{
    Canvas canvas(kSwitchSize, scale, QColor(key::kSwitch), Smoothing::Hard);
    drawPlate(canvas);
    drawMark(canvas, position);
    drawRocker(canvas, position);
    return canvas.finish();
}

}  // namespace

QImage drawSwitchOff(int scale)
{
    return drawSwitch(Position::Off, scale);
}

QImage drawSwitchOn(int scale)
{
    return drawSwitch(Position::On, scale);
}

}  // namespace velarin::art
