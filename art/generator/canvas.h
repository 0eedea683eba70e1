#pragma once

// A picture being drawn: an image `scale` times the picture's size with a
// painter that works in the picture's own (1x) units, so one drawing
// function renders the normal picture and its sharper 2x twin.

#include <QImage>
#include <QPainter>
#include <QSize>

namespace velarin::art {

enum class Smoothing {
    Antialiased,  // true-colour pictures
    Hard,  // 16-colour pictures and anything on an exact-match key
};

class Canvas
{
public:
    Canvas(QSize size, int scale, QColor background, Smoothing smoothing, QImage::Format format = QImage::Format_RGB32);
    Q_DISABLE_COPY_MOVE(Canvas)

    QPainter &painter() { return m_painter; }
    int scale() const { return m_scale; }
    // One device pixel in picture units: outlines stay one pixel thin at 2x.
    qreal hairline() const { return 1.0 / m_scale; }

    // Fills `rect` with `colour`, no pen.
    void fill(const QRectF &rect, QColor colour);
    // A frame one device pixel wide just inside `rect`.
    void frame(const QRectF &rect, QColor colour);

    // Ends painting and hands the image over.
    QImage finish();

private:
    QImage m_image;
    int m_scale = 1;
    QPainter m_painter;
};

}  // namespace velarin::art
