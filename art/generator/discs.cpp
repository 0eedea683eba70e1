// The main window's two round button pictures. White is their transparent
// key, so pure white appears only outside the disc. Each picture is larger
// than its 105 x 97 button and is seen through an ellipse about 92 x 87
// around its centre: the dashed rim runs inside that ellipse.

#include "art/generator/canvas.h"
#include "art/generator/fonts.h"
#include "art/generator/palette.h"
#include "art/generator/pictures.h"

#include <QPainterPath>
#include <QRadialGradient>

namespace velarin::art {

namespace {

constexpr qreal kDiscDiameter = 95;
const QColor kDiscCentre(255, 250, 60);  // yellow
const QColor kDiscMiddle(255, 200, 20);
const QColor kDiscEdge(255, 128, 0);  // orange
// The glow's brightest point sits a little up and left, as if lit from there.
constexpr QPointF kHighlightOffset{-8, -10};

constexpr qreal kRimRadius = 40.5;
constexpr qreal kRimWidth = 3;
const QColor kRimColour(80, 0, 120);  // dark violet
// Dash and gap lengths in rim widths.
const QList<qreal> kRimDashes{3.0, 1.6};

constexpr int kWordPixelSize = 16;  // ЗАПУСК fits inside the rim
const QColor kWordColour = Qt::black;

void drawDisc(QPainter &p, QPointF centre)
{
    const qreal radius = kDiscDiameter / 2;
    QRadialGradient glow(centre, radius, centre + kHighlightOffset);
    glow.setColorAt(0.0, kDiscCentre);
    glow.setColorAt(0.55, kDiscMiddle);
    glow.setColorAt(1.0, kDiscEdge);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius, radius);
}

void drawRim(QPainter &p, QPointF centre)
{
    QPen pen(kRimColour, kRimWidth);
    pen.setDashPattern(kRimDashes);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, kRimRadius, kRimRadius);
}

void drawWord(QPainter &p, QPointF centre, const QString &word)
{
    const QFont font = pictureFont(face::kSans, kWordPixelSize, true, true);
    QPainterPath path;
    path.addText(QPointF(0, 0), font, word);
    // Centre the capitals' ink, not the font's line box.
    path.translate(centre - path.boundingRect().center());
    p.setPen(Qt::NoPen);
    p.setBrush(kWordColour);
    p.drawPath(path);
}

QImage drawDiscPicture(QSize size, const QString &word, int scale)
{
    Canvas canvas(size, scale, QColor(key::kDisc), Smoothing::Antialiased);
    QPainter &p = canvas.painter();
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    drawDisc(p, centre);
    drawRim(p, centre);
    drawWord(p, centre, word);
    return canvas.finish();
}

}  // namespace

QImage drawInfoDisc(int scale)
{
    return drawDiscPicture(kInfoDiscSize, QStringLiteral("ИНФО"), scale);
}

QImage drawStartDisc(int scale)
{
    return drawDiscPicture(kStartDiscSize, QStringLiteral("ЗАПУСК"), scale);
}

}  // namespace velarin::art
