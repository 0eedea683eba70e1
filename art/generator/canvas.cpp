/*
 * Sets up a painter on an enlarged image, so that drawing code keeps to unscaled coordinates, and
 * hands the image over once painting has ended.
 */
#include "art/generator/canvas.h"

namespace velarin::art {

Canvas::Canvas(QSize size, int scale, QColor background, Smoothing smoothing, QImage::Format format)
    : m_image(size * scale, format), m_scale(scale)
{
    m_image.fill(background);
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing, smoothing == Smoothing::Antialiased);
    m_painter.setRenderHint(QPainter::TextAntialiasing, smoothing == Smoothing::Antialiased);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing == Smoothing::Antialiased);
    m_painter.scale(scale, scale);
}

void Canvas::fill(const QRectF &rect, QColor colour)
{
    m_painter.fillRect(rect, colour);
}

void Canvas::frame(const QRectF &rect, QColor colour)
{
    // At scale 2 this is 0.5 units, which the painter's scaling turns back into one device pixel.
    const qreal h = hairline();
    fill(QRectF(rect.left(), rect.top(), rect.width(), h), colour);
    fill(QRectF(rect.left(), rect.bottom() - h, rect.width(), h), colour);
    fill(QRectF(rect.left(), rect.top(), h, rect.height()), colour);
    fill(QRectF(rect.right() - h, rect.top(), h, rect.height()), colour);
}

QImage Canvas::finish()
{
    // The painter has to let go of the image before it is returned; nothing more can be drawn on
    // this canvas afterwards.
    m_painter.end();
    return m_image;
}

}  // namespace velarin::art
