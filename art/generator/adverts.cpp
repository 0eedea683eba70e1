// The test window's two advert cards. Each is centred on a 153 x 49 button
// and is larger than it, so only its middle shows: the three lines of text
// sit inside that middle. The outermost pixel ring is the key colour, which
// the button draws transparent; it is cut off with the rest of the margin.

#include "art/generator/canvas.h"
#include "art/generator/fonts.h"
#include "art/generator/palette.h"
#include "art/generator/pictures.h"

#include <QFontMetricsF>
#include <QRadialGradient>
#include <QStringList>

#include <algorithm>

namespace velarin::art {

namespace {

constexpr QSizeF kVisibleMiddle{153, 49};  // the button the card is centred on
constexpr qreal kKeyMargin = 1;

const QColor kGlowCentre(255, 140, 0);  // orange
const QColor kGlowMiddle(255, 196, 0);
const QColor kGlowEdge(255, 250, 90);  // yellow
// The glow spans the visible middle, reaching a little past its edges.
constexpr qreal kGlowReach = 1.5;

constexpr int kLinePixelSize = 12;
constexpr qreal kLinePitch = 14;
const QColor kLineColour = Qt::black;

QRectF visibleMiddle(QSize size)
{
    return QRectF(QPointF((size.width() - kVisibleMiddle.width()) / 2, (size.height() - kVisibleMiddle.height()) / 2),
                  kVisibleMiddle);
}

void drawGlow(Canvas &canvas, QSize size)
{
    const QRectF middle = visibleMiddle(size);
    QRadialGradient glow(QPointF(0, 0), 1.0);
    glow.setColorAt(0.0, kGlowCentre);
    glow.setColorAt(0.5, kGlowMiddle);
    glow.setColorAt(1.0, kGlowEdge);
    QBrush brush(glow);
    brush.setTransform(QTransform::fromTranslate(middle.center().x(), middle.center().y())
                           .scale(middle.width() / 2 * kGlowReach, middle.height() / 2 * kGlowReach));
    const qreal margin = kKeyMargin * canvas.hairline();
    canvas.painter().fillRect(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(margin, margin, -margin, -margin), brush);
}

// Three left-aligned lines, the block centred in the visible middle.
void drawLines(QPainter &p, QSize size, const QStringList &lines)
{
    const QFont font = pictureFont(face::kSans, kLinePixelSize, true, false);
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const qreal capHeight = metrics.capHeight();
    const qreal blockHeight = (lines.size() - 1) * kLinePitch + capHeight;

    const QRectF middle = visibleMiddle(size);
    const qreal left = middle.center().x() - widest / 2;
    qreal baseline = middle.center().y() - blockHeight / 2 + capHeight;
    p.setFont(font);
    p.setPen(kLineColour);
    for (const QString &line : lines) {
        p.drawText(QPointF(left, baseline), line);
        baseline += kLinePitch;
    }
}

QImage drawAdvert(QSize size, const QStringList &lines, int scale)
{
    Canvas canvas(size, scale, QColor(key::kAdvert), Smoothing::Antialiased);
    drawGlow(canvas, size);
    drawLines(canvas.painter(), size, lines);
    return canvas.finish();
}

}  // namespace

QImage drawDetectorAdvert(int scale)
{
    return drawAdvert(kDetectorAdvertSize,
                      {QStringLiteral("ПРИОБРЕТИТЕ"), QStringLiteral("НАСТОЯЩИЙ"), QStringLiteral("ДЕТЕКТОР ЛЖИ!")},
                      scale);
}

QImage drawSiteAdvert(int scale)
{
    return drawAdvert(
        kSiteAdvertSize,
        {QStringLiteral("УЗНАЙТЕ ВСЁ О"), QStringLiteral("ЛЮБВИ И КРАСОТЕ"), QStringLiteral("НА НАШЕМ САЙТЕ")}, scale);
}

}  // namespace velarin::art
