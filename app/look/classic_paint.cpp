#include "app/look/classic_paint.h"

#include "app/look/colours.h"
#include "app/look/transparent_key.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QRegion>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace velarin {

namespace {

// Picture pixels darker than this take part in the greyed (embossed) copy.
constexpr int kEmbossDarkness = 192;

// Dots sit where x + y is even, so the four sides meet in one unbroken
// checker pattern whatever the rectangle's size.
bool isDot(int x, int y)
{
    return ((x + y) & 1) == 0;
}

// Directions the shape is probed in when it is inset, a sixteenth of a
// turn apart: enough that a round shape keeps its roundness. Written out,
// so that the first focused button does not bring the maths library's
// tables into memory.
constexpr double kSin22 = 0.38268343236508978;  // sin 22.5°
constexpr double kSin45 = 0.70710678118654757;
constexpr double kSin67 = 0.92387953251128674;
constexpr std::array<std::pair<double, double>, 16> kInsetDirections{{
    {1, 0},
    {kSin67, kSin22},
    {kSin45, kSin45},
    {kSin22, kSin67},
    {0, 1},
    {-kSin22, kSin67},
    {-kSin45, kSin45},
    {-kSin67, kSin22},
    {-1, 0},
    {-kSin67, -kSin22},
    {-kSin45, -kSin45},
    {-kSin22, -kSin67},
    {0, -1},
    {kSin22, -kSin67},
    {kSin45, -kSin45},
    {kSin67, -kSin22},
}};

// The pixels of `shape` whose every neighbour up to `by` pixels away, in
// any direction, is inside `shape` too: the shape shrunk by `by` all round.
QRegion shrunk(const QRegion &shape, int by)
{
    QRegion inner = shape;
    for (const auto &[cosine, sine] : kInsetDirections)
        inner &= shape.translated(-qRound(by * cosine), -qRound(by * sine));
    return inner;
}

// Orders points by their angle round the origin, from just past half a
// turn clockwise through to half a turn counter-clockwise (the order of
// atan2), exactly: a point's half of the plane, then the turn from one
// point to the other. Points on one ray from the origin are equal.
bool beforeInTurn(QPoint a, QPoint b)
{
    // 0: below the x axis; 1: on its positive side (the origin too); 2:
    // above it; 3: on its negative side.
    auto half = [](QPoint p) {
        if (p.y() < 0)
            return 0;
        if (p.y() > 0)
            return 2;
        return p.x() >= 0 ? 1 : 3;
    };
    const int halfA = half(a);
    const int halfB = half(b);
    if (halfA != halfB)
        return halfA < halfB;
    return qint64(a.x()) * b.y() - qint64(a.y()) * b.x() > 0;
}

// The pixels of `area` with a side on its outside, in turn round its
// middle.
std::vector<QPoint> outlineInTurn(const QRegion &area)
{
    const QRect bounds = area.boundingRect();
    const int width = bounds.width();
    std::vector<bool> inside(std::size_t(width) * std::size_t(bounds.height()), false);
    for (const QRect &part : area) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x)
                inside[std::size_t(y - bounds.top()) * width + std::size_t(x - bounds.left())] = true;
        }
    }
    auto in = [&](int x, int y) {
        return bounds.contains(x, y) && inside[std::size_t(y - bounds.top()) * width + std::size_t(x - bounds.left())];
    };
    std::vector<QPoint> outline;
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            if (in(x, y) && !(in(x - 1, y) && in(x + 1, y) && in(x, y - 1) && in(x, y + 1)))
                outline.emplace_back(x, y);
        }
    }
    // Seen from the middle, in half pixels so that the middle of an even
    // size is a whole number too.
    const QPoint doubledMiddle(2 * bounds.left() + width - 1, 2 * bounds.top() + bounds.height() - 1);
    auto fromMiddle = [&](QPoint p) { return 2 * p - doubledMiddle; };
    std::stable_sort(outline.begin(), outline.end(),
                     [&](QPoint a, QPoint b) { return beforeInTurn(fromMiddle(a), fromMiddle(b)); });
    return outline;
}

// Dark and light by turns: a dotted ring that shows on any picture, where
// inverted dots would read as part of a busy one.
void drawDarkLightDots(QPainter &painter, const std::vector<QPoint> &pixels)
{
    const QColor dark = clBlack.resolve();
    const QColor light = clWhite.resolve();
    for (std::size_t i = 0; i < pixels.size(); ++i)
        painter.fillRect(pixels[i].x(), pixels[i].y(), 1, 1, i % 2 == 0 ? dark : light);
}

}  // namespace

void drawFocusOutline(QPainter &painter, const QRegion &shape, int inset)
{
    const QRegion area = shrunk(shape, inset);
    if (area.isEmpty())
        return;
    drawDarkLightDots(painter, outlineInTurn(area));
}

void drawFocusRect(QPainter &painter, const QRect &rect)
{
    if (rect.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const QColor invert(Qt::white);
    auto dot = [&](int x, int y) {
        if (isDot(x, y))
            painter.fillRect(x, y, 1, 1, invert);
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        if (rect.bottom() != rect.top())
            dot(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        if (rect.right() != rect.left())
            dot(rect.right(), y);
    }
    painter.restore();
}

void drawFrameRing(QPainter &painter, const QRect &rect, const QColor &topLeft, const QColor &bottomRight)
{
    if (rect.isEmpty())
        return;
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width() - 1, 1), topLeft);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height() - 1), topLeft);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
}

// Qt's qDrawWinPanel draws the same rings at one device pixel per pixel,
// but with cosmetic 1-device-pixel lines on a denser screen, where the
// edges must scale with the rest of the control.
void drawRaisedEdge(QPainter &painter, const QRect &rect, const QPalette &palette)
{
    drawFrameRing(painter, rect, clBtnHighlight.resolve(palette), cl3DDkShadow.resolve(palette));
    drawFrameRing(painter, rect.adjusted(1, 1, -1, -1), cl3DLight.resolve(palette), clBtnShadow.resolve(palette));
}

void drawSunkenEdge(QPainter &painter, const QRect &rect, const QPalette &palette)
{
    drawFrameRing(painter, rect, clBtnShadow.resolve(palette), clBtnHighlight.resolve(palette));
    drawFrameRing(painter, rect.adjusted(1, 1, -1, -1), cl3DDkShadow.resolve(palette), cl3DLight.resolve(palette));
}

QPixmap withTransparentKey(const QPixmap &picture)
{
    if (picture.isNull() || picture.hasAlphaChannel())
        return picture;
    return QPixmap::fromImage(withTransparentKey(picture.toImage()));
}

// The greyed look of a picture without a disabled cell: its dark pixels
// embossed, highlight one pixel down and right beneath shadow.
QPixmap embossedCopy(const QPixmap &cell, const QPalette &palette)
{
    const QImage source = cell.toImage().convertToFormat(QImage::Format_ARGB32);
    QImage shape(source.size(), QImage::Format_ARGB32);
    shape.fill(Qt::transparent);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = source.pixel(x, y);
            if (qAlpha(pixel) != 0 && qGray(pixel) < kEmbossDarkness)
                shape.setPixel(x, y, qRgba(0, 0, 0, 255));
        }
    }
    auto tinted = [&](const QColor &colour) {
        QImage copy = shape;
        QPainter painter(&copy);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(copy.rect(), colour);
        return copy;
    };
    QImage result(source.size(), QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    const qreal scale = source.devicePixelRatio();
    QPainter painter(&result);
    // One logical pixel down and right, whatever the picture's scale.
    const int shift = qRound(scale);
    painter.drawImage(shift, shift, tinted(clBtnHighlight.resolve(palette)));
    painter.drawImage(0, 0, tinted(embossedShadowColour(palette)));
    painter.end();
    result.setDevicePixelRatio(scale);
    return QPixmap::fromImage(result);
}

}  // namespace velarin
