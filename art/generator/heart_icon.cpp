// The program's icon: a red heart with the name "Velarin" across it in
// green outline letters. The 32 x 32 original keeps to the 16 classic
// colours, its letters set in a 3 x 5 pixel alphabet (no typeface is legible
// at that size); larger sizes are drawn smooth and in full colour.

#include "art/generator/canvas.h"
#include "art/generator/fonts.h"
#include "art/generator/palette.h"
#include "art/generator/pictures.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <vector>

namespace velarin::art {

namespace {

const QString kName = QStringLiteral("Velarin");

// The heart fills the icon, its lobes touching the top.
constexpr QRectF kHeartBox{0.5, 2, 31, 29};  // in 32-pixel units

QPainterPath heartPath(const QRectF &box)
{
    const qreal x = box.left(), y = box.top(), w = box.width(), h = box.height();
    QPainterPath path;
    path.moveTo(x + w / 2, y + 0.22 * h);
    path.cubicTo(x + 0.40 * w, y - 0.04 * h, x, y - 0.02 * h, x, y + 0.30 * h);
    path.cubicTo(x, y + 0.58 * h, x + 0.36 * w, y + 0.76 * h, x + w / 2, y + h);
    path.cubicTo(x + 0.64 * w, y + 0.76 * h, x + w, y + 0.58 * h, x + w, y + 0.30 * h);
    path.cubicTo(x + w, y - 0.02 * h, x + 0.60 * w, y - 0.04 * h, x + w / 2, y + 0.22 * h);
    path.closeSubpath();
    return path;
}

// --- The 16-colour original -------------------------------------------

// A 3 x 5 alphabet, just the letters of the name: '#' is ink.
using Glyph = std::array<const char *, 5>;
const std::map<QChar, Glyph> kPixelLetters{
    {u'V', {"#.#", "#.#", "#.#", "#.#", ".#."}}, {u'e', {"...", ".#.", "###", "#..", ".##"}},
    {u'l', {"#", "#", "#", "#", "#"}},           {u'a', {"...", "##.", "..#", "#.#", ".##"}},
    {u'r', {"...", "#.#", "##.", "#..", "#.."}}, {u'i', {"#", ".", "#", "#", "#"}},
    {u'n', {"...", "##.", "#.#", "#.#", "#.#"}},
};
constexpr int kLetterGap = 1;
constexpr int kPixelNameTop = 11;

// The ink pixels of the name in the pixel alphabet, from (0, 0).
std::vector<QPoint> pixelNameInk()
{
    std::vector<QPoint> ink;
    int left = 0;
    for (const QChar letter : kName) {
        const Glyph &glyph = kPixelLetters.at(letter);
        const int width = int(std::strlen(glyph[0]));
        for (int row = 0; row < int(glyph.size()); ++row) {
            for (int column = 0; column < width; ++column) {
                if (glyph[row][column] == '#')
                    ink.emplace_back(left + column, row);
            }
        }
        left += width + kLetterGap;
    }
    return ink;
}

void drawPixelName(QImage &image)
{
    const std::vector<QPoint> ink = pixelNameInk();
    int right = 0;
    for (const QPoint &point : ink)
        right = std::max(right, point.x());
    const QPoint origin((kClassicIconSize - (right + 1)) / 2, kPixelNameTop);
    // The outline: every pixel around the ink, then the ink over it.
    for (const QPoint &point : ink) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx)
                image.setPixel(origin + point + QPoint(dx, dy), vga::kGreen);
        }
    }
    for (const QPoint &point : ink)
        image.setPixel(origin + point, vga::kLime);
}

// --- The smooth rendering ------------------------------------------------

const QColor kHeartLight(255, 96, 96);
const QColor kHeartDeep(178, 0, 16);
const QColor kHeartEdge(110, 0, 10);
constexpr qreal kHeartEdgeWidth = 0.6;  // in 32-pixel units
const QColor kShine(255, 255, 255, 150);
const QColor kNameFill(70, 235, 70);
const QColor kNameOutline(0, 100, 0);
constexpr qreal kNameOutlineWidth = 1.1;  // in 32-pixel units
constexpr qreal kNameWidth = 27;  // in 32-pixel units
constexpr qreal kNameCentreY = 14;

void drawSmoothHeart(QPainter &p)
{
    const QPainterPath heart = heartPath(kHeartBox);
    QRadialGradient body(QPointF(11, 9), 22);
    body.setColorAt(0.0, kHeartLight);
    body.setColorAt(1.0, kHeartDeep);
    p.setPen(QPen(kHeartEdge, kHeartEdgeWidth));
    p.setBrush(body);
    p.drawPath(heart);
    // A soft shine on the left lobe.
    p.setPen(Qt::NoPen);
    p.setBrush(kShine);
    p.save();
    p.translate(8, 8);
    p.rotate(-35);
    p.drawEllipse(QPointF(0, 0), 3.2, 1.6);
    p.restore();
}

void drawSmoothName(QPainter &p)
{
    QPainterPath name;
    name.addText(QPointF(0, 0), pictureFont(face::kSans, 100, true, false), kName);
    const QRectF bounds = name.boundingRect();
    const qreal factor = kNameWidth / bounds.width();
    QTransform fit;
    fit.translate(16, kNameCentreY);
    fit.scale(factor, factor);
    fit.translate(-bounds.center().x(), -bounds.center().y());
    name = fit.map(name);
    p.setPen(QPen(kNameOutline, 2 * kNameOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(name);
    p.setPen(Qt::NoPen);
    p.setBrush(kNameFill);
    p.drawPath(name);
}

}  // namespace

QImage drawClassicIcon()
{
    Canvas canvas(QSize(kClassicIconSize, kClassicIconSize), 1, Qt::transparent, Smoothing::Hard,
                  QImage::Format_ARGB32);
    QPainter &p = canvas.painter();
    p.fillPath(heartPath(kHeartBox), QColor(vga::kMaroon));
    p.fillPath(heartPath(kHeartBox.adjusted(1, 1, -1, -1.5)), QColor(vga::kRed));
    canvas.fill(QRectF(6, 6, 2, 1), QColor(vga::kWhite));  // shine on the left lobe
    canvas.fill(QRectF(5, 7, 1, 2), QColor(vga::kWhite));
    QImage image = canvas.finish();
    drawPixelName(image);
    return image;
}

QImage drawSmoothIcon(int size)
{
    const qreal units = qreal(size) / kClassicIconSize;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(units, units);
        drawSmoothHeart(p);
        drawSmoothName(p);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace velarin::art
