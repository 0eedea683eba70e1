#include "app/look/gradient_background.h"

#include <QEvent>
#include <QPainter>
#include <QResizeEvent>

namespace velarin {

namespace {

// Division rounding toward minus infinity (C++ `/` rounds toward zero,
// which would lift every falling channel by one step).
int floorDiv(int numerator, int denominator)
{
    const int quotient = numerator / denominator;
    const bool inexact = quotient * denominator != numerator;
    return (inexact && ((numerator < 0) != (denominator < 0))) ? quotient - 1 : quotient;
}

int bandChannel(int start, int stop, int band, int bandCount)
{
    return start + floorDiv((stop - start) * band, bandCount);
}

}  // namespace

QList<GradientBand> gradientBands(const QColor &start, const QColor &stop, int height)
{
    QList<GradientBand> bands;
    if (height <= 0)
        return bands;
    const int count = (height + kGradientBandHeight - 1) / kGradientBandHeight;
    bands.reserve(count);
    for (int e = 0; e < count; ++e) {
        const int top = e * kGradientBandHeight;
        const QColor colour(bandChannel(start.red(), stop.red(), e, count),
                            bandChannel(start.green(), stop.green(), e, count),
                            bandChannel(start.blue(), stop.blue(), e, count));
        bands.append({top, qMin(kGradientBandHeight, height - top), colour});
    }
    return bands;
}

GradientBackground::GradientBackground(QWidget *parent) : QWidget(parent)
{
    // The bands cover every pixel: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    followParent();
}

void GradientBackground::setStartColour(ColourRef colour)
{
    m_startColour = colour;
    update();
}

void GradientBackground::setStopColour(ColourRef colour)
{
    m_stopColour = colour;
    update();
}

// The bands are drawn straight onto the window's backing store, which
// already holds the whole window off-screen and puts it on the screen in
// one piece: a buffer of its own would be a second window-sized copy.
void GradientBackground::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawBands(painter);
}

bool GradientBackground::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        followParent();
    return QWidget::event(event);
}

bool GradientBackground::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_followed && event->type() == QEvent::Resize)
        setGeometry(m_followed->rect());
    return QWidget::eventFilter(watched, event);
}

void GradientBackground::followParent()
{
    if (m_followed)
        m_followed->removeEventFilter(this);
    m_followed = parentWidget();
    if (!m_followed)
        return;
    m_followed->installEventFilter(this);
    setGeometry(m_followed->rect());
    lower();
}

void GradientBackground::drawBands(QPainter &painter) const
{
    const QPalette &colours = palette();
    const auto bands = gradientBands(m_startColour.resolve(colours), m_stopColour.resolve(colours), height());
    for (const GradientBand &band : bands)
        painter.fillRect(0, band.top, width(), band.height, band.colour);
}

}  // namespace velarin
