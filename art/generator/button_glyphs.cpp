// The standard button pictures: 16-colour strips of two cells, the normal
// picture and its disabled (embossed grey) twin, on olive, the key colour
// the buttons draw transparent. Drawn without antialiasing so that the key
// has no fringe; at 2x the same shapes come out finer, not blockier.

#include "art/generator/canvas.h"
#include "art/generator/fonts.h"
#include "art/generator/palette.h"
#include "art/generator/pictures.h"

#include <QPainterPath>
#include <QPainterPathStroker>

#include <functional>

namespace velarin::art {

namespace {

constexpr int kCellWidth = 18;
constexpr qreal kStrokeWidth = 3;

// Pixels darker than this make the disabled picture's shape; lighter ones
// (white, silver, yellow, aqua) drop out, as on the classic desktop.
constexpr int kEmbossLightness = 160;

QPainterPath stroked(const QPainterPath &centreLine, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    return stroker.createStroke(centreLine).simplified();
}

// A tick whose left arm starts at `origin` + (0, 0.45 span) and whose right
// arm ends at `origin` + (span, 0).
QPainterPath tick(QPointF origin, qreal span, qreal width)
{
    QPainterPath line;
    line.moveTo(origin + QPointF(0, 0.45 * span));
    line.lineTo(origin + QPointF(0.32 * span, 0.8 * span));
    line.lineTo(origin + QPointF(span, 0));
    return stroked(line, width);
}

void drawOk(Canvas &canvas)
{
    canvas.painter().fillPath(tick(QPointF(3.5, 4), 11, kStrokeWidth), QColor(vga::kGreen));
}

// Two ticks, the back one higher and to the left.
void drawAll(Canvas &canvas)
{
    QPainter &p = canvas.painter();
    const QPainterPath back = tick(QPointF(1.5, 1), 8.5, 2.5);
    const QPainterPath front = tick(QPointF(7, 7), 9.5, 2.5);
    p.fillPath(back, QColor(vga::kGreen));
    // A thin gap of background where the front tick crosses the back one.
    p.fillPath(stroked(front, 2 * canvas.hairline()), QColor(key::kButtonGlyph));
    p.fillPath(front, QColor(vga::kGreen));
}

// An open door under a green exit lamp, daylight beyond it.
void drawClose(Canvas &canvas)
{
    QPainter &p = canvas.painter();
    const QRectF lamp(10, 1, 6, 3);
    const QRectF doorway(10, 6, 6, 10);
    canvas.fill(lamp, QColor(vga::kLime));
    canvas.frame(lamp, QColor(vga::kGreen));
    canvas.fill(doorway.adjusted(-1, -1, 1, 1), QColor(vga::kBlack));  // the frame
    canvas.fill(doorway, QColor(vga::kWhite));
    // The leaf, hinged on the doorway's left and swung out towards us, so
    // its free edge looks taller than the doorway.
    QPainterPath leaf;
    leaf.moveTo(doorway.left(), doorway.top() - 1);
    leaf.lineTo(3, 2);
    leaf.lineTo(3, 18);
    leaf.lineTo(doorway.left(), doorway.bottom() + 1);
    leaf.closeSubpath();
    p.fillPath(leaf, QColor(vga::kBlack));
    QPainterPath panel;
    panel.moveTo(doorway.left() - 1, doorway.top());
    panel.lineTo(4, 3.7);
    panel.lineTo(4, 17);
    panel.lineTo(doorway.left() - 1, doorway.bottom());
    panel.closeSubpath();
    p.fillPath(panel, QColor(vga::kMaroon));
    canvas.fill(QRectF(5, 10, 1, 2), QColor(vga::kYellow));  // the handle
}

void drawCancel(Canvas &canvas)
{
    QPainter &p = canvas.painter();
    QPainterPath cross;
    cross.moveTo(4.5, 4.5);
    cross.lineTo(12.5, 12.5);
    cross.moveTo(12.5, 4.5);
    cross.lineTo(4.5, 12.5);
    const QPainterPath bars = stroked(cross, kStrokeWidth);
    p.fillPath(bars.translated(1, 1), QColor(vga::kMaroon));
    p.fillPath(bars, QColor(vga::kRed));
}

void drawHelp(Canvas &canvas)
{
    QPainterPath mark;
    mark.addText(QPointF(0, 0), pictureFont(face::kSans, 19, true, false), QStringLiteral("?"));
    const QRectF cell(0, 0, kCellWidth, kCellWidth);
    mark.translate(cell.center() - mark.boundingRect().center());
    canvas.painter().fillPath(mark, QColor(vga::kTeal));
}

// The classic disabled look, made from the normal cell: its dark pixels
// in grey over a white copy one pixel down and right.
QImage embossed(const QImage &cell, int offset)
{
    QImage result(cell.size(), cell.format());
    result.fill(QColor(key::kButtonGlyph));
    const auto isShape = [&cell](int x, int y) {
        const QRgb pixel = cell.pixel(x, y);
        return (pixel | 0xff000000u) != key::kButtonGlyph && qGray(pixel) < kEmbossLightness;
    };
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            if (isShape(x, y) && x + offset < cell.width() && y + offset < cell.height())
                result.setPixel(x + offset, y + offset, vga::kWhite);
        }
    }
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            if (isShape(x, y))
                result.setPixel(x, y, vga::kGrey);
        }
    }
    return result;
}

QImage drawStrip(QSize stripSize, const std::function<void(Canvas &)> &drawCell, int scale)
{
    const QSize cellSize(kCellWidth, stripSize.height());
    Canvas canvas(cellSize, scale, QColor(key::kButtonGlyph), Smoothing::Hard);
    drawCell(canvas);
    const QImage normal = canvas.finish();

    QImage strip(stripSize * scale, QImage::Format_RGB32);
    {
        QPainter p(&strip);
        p.drawImage(0, 0, normal);
        p.drawImage(normal.width(), 0, embossed(normal, scale));
    }
    return strip;
}

}  // namespace

QImage drawOkGlyph(int scale)
{
    return drawStrip(kGlyphStripSize, drawOk, scale);
}

QImage drawAllGlyph(int scale)
{
    return drawStrip(kAllGlyphStripSize, drawAll, scale);
}

QImage drawCloseGlyph(int scale)
{
    return drawStrip(kGlyphStripSize, drawClose, scale);
}

QImage drawCancelGlyph(int scale)
{
    return drawStrip(kGlyphStripSize, drawCancel, scale);
}

QImage drawHelpGlyph(int scale)
{
    return drawStrip(kGlyphStripSize, drawHelp, scale);
}

}  // namespace velarin::art
