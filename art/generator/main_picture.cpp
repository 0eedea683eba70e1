// The main window's picture: a rounded panel glowing from yellow to
// blue-violet, the program's name, its version and the question the test
// answers. The window shows only part of it (columns 16 to 506, rows 24 to
// 364) and lays two round buttons and the exit switch over it, so the
// lettering keeps to the upper-middle band between those.

#include "art/generator/canvas.h"
#include "art/generator/fonts.h"
#include "art/generator/pictures.h"

#include <QPainterPath>
#include <QRadialGradient>

namespace velarin::art {

namespace {

const QColor kSurround = Qt::white;
constexpr QRectF kPanel{15, 20, 500, 350};
constexpr qreal kPanelRadius = 50;

// The glow is an ellipse reaching a little past the panel, so the panel's
// edges are deep blue-violet all round and its corners deepest.
constexpr QPointF kGlowCentre{265, 190};
constexpr qreal kGlowRadiusX = 330;
constexpr qreal kGlowRadiusY = 215;
const QGradientStops kGlowStops{
    {0.00, QColor(255, 255, 150)},  // bright yellow
    {0.30, QColor(255, 236, 40)},  {0.52, QColor(255, 160, 40)},  // orange
    {0.74, QColor(196, 48, 150)},  // violet-rose
    {1.00, QColor(56, 16, 150)},  // deep blue-violet
};

const QString kTitle = QStringLiteral("Velarin");
constexpr int kTitlePixelSize = 84;
constexpr qreal kTitleCentreX = 265;
constexpr qreal kTitleBaseline = 128;
const QColor kTitleColour = Qt::white;
const QColor kTitleShadow(50, 0, 90, 170);
constexpr QPointF kTitleShadowOffset{3, 3};
const QColor kTitleEdge(70, 0, 110);
constexpr qreal kTitleEdgeWidth = 1.2;

const QString kVersion = QStringLiteral("Version 1.0");
constexpr int kVersionPixelSize = 15;
constexpr qreal kVersionBaseline = 150;  // right-aligned under the name's end
const QColor kVersionColour(80, 0, 120);

const QString kQuestionLines[] = {
    QStringLiteral("Насколько Вы понимаете"),
    QStringLiteral("психологию романтических отношений?"),
};
constexpr int kQuestionPixelSize = 19;
constexpr qreal kQuestionFirstBaseline = 185;
constexpr qreal kQuestionPitch = 25;
const QColor kQuestionColour(236, 56, 0);  // orange-red
const QColor kQuestionShadow(120, 20, 0, 90);
constexpr QPointF kQuestionShadowOffset{1, 1};

void drawPanel(QPainter &p)
{
    QRadialGradient glow(QPointF(0, 0), 1.0);
    glow.setStops(kGlowStops);
    QBrush brush(glow);
    brush.setTransform(QTransform::fromTranslate(kGlowCentre.x(), kGlowCentre.y()).scale(kGlowRadiusX, kGlowRadiusY));
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawRoundedRect(kPanel, kPanelRadius, kPanelRadius);
}

QPainterPath textPath(const QString &text, const QFont &font, QPointF baseline)
{
    QPainterPath path;
    path.addText(baseline, font, text);
    return path;
}

// The path of `text` centred on `centreX` with its baseline at `baseline`.
QPainterPath centredTextPath(const QString &text, const QFont &font, qreal centreX, qreal baseline)
{
    const QPainterPath path = textPath(text, font, QPointF(0, baseline));
    return path.translated(centreX - path.boundingRect().center().x(), 0);
}

QRectF drawTitle(QPainter &p)
{
    const QFont font = pictureFont(face::kSerif, kTitlePixelSize, true, true);
    const QPainterPath title = centredTextPath(kTitle, font, kTitleCentreX, kTitleBaseline);
    p.setPen(Qt::NoPen);
    p.setBrush(kTitleShadow);
    p.drawPath(title.translated(kTitleShadowOffset));
    p.setPen(QPen(kTitleEdge, kTitleEdgeWidth));
    p.setBrush(kTitleColour);
    p.drawPath(title);
    return title.boundingRect();
}

void drawVersion(QPainter &p, const QRectF &titleBounds)
{
    const QFont font = pictureFont(face::kSans, kVersionPixelSize, true, false);
    QPainterPath version = textPath(kVersion, font, QPointF(0, kVersionBaseline));
    version.translate(titleBounds.right() - version.boundingRect().right(), 0);
    p.setPen(Qt::NoPen);
    p.setBrush(kVersionColour);
    p.drawPath(version);
}

void drawQuestion(QPainter &p)
{
    const QFont font = pictureFont(face::kSans, kQuestionPixelSize, true, false);
    qreal baseline = kQuestionFirstBaseline;
    for (const QString &line : kQuestionLines) {
        const QPainterPath path = centredTextPath(line, font, kTitleCentreX, baseline);
        p.setPen(Qt::NoPen);
        p.setBrush(kQuestionShadow);
        p.drawPath(path.translated(kQuestionShadowOffset));
        p.setBrush(kQuestionColour);
        p.drawPath(path);
        baseline += kQuestionPitch;
    }
}

}  // namespace

QImage drawMainPicture(int scale)
{
    Canvas canvas(kMainPictureSize, scale, kSurround, Smoothing::Antialiased);
    QPainter &p = canvas.painter();
    drawPanel(p);
    const QRectF titleBounds = drawTitle(p);
    drawVersion(p, titleBounds);
    drawQuestion(p);
    return canvas.finish();
}

}  // namespace velarin::art
