#include "app/look/classic_paint.h"

#include "app/look/colours.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRect>

namespace velarin {

namespace {

// Dots sit where x + y is even, so the four sides meet in one unbroken
// checker pattern whatever the rectangle's size.
bool IsDot(int x, int y)
{
    return ((x + y) & 1) == 0;
}

}  // namespace

void DrawFocusRect(QPainter &painter, const QRect &rect)
{
    if (rect.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const QColor invert(Qt::white);
    auto dot = [&](int x, int y) {
        if (IsDot(x, y))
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

void DrawFrameRing(QPainter &painter, const QRect &rect, const QColor &topLeft, const QColor &bottomRight)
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
void DrawRaisedEdge(QPainter &painter, const QRect &rect, const QPalette &palette)
{
    DrawFrameRing(painter, rect, clBtnHighlight.resolve(palette), cl3DDkShadow.resolve(palette));
    DrawFrameRing(painter, rect.adjusted(1, 1, -1, -1), cl3DLight.resolve(palette), clBtnShadow.resolve(palette));
}

void DrawSunkenEdge(QPainter &painter, const QRect &rect, const QPalette &palette)
{
    DrawFrameRing(painter, rect, clBtnShadow.resolve(palette), clBtnHighlight.resolve(palette));
    DrawFrameRing(painter, rect.adjusted(1, 1, -1, -1), cl3DDkShadow.resolve(palette), cl3DLight.resolve(palette));
}

QPixmap WithTransparentKey(const QPixmap &picture)
{
    if (picture.isNull())
        return picture;
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, image.height() - 1) | 0xff000000u;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] | 0xff000000u) == key)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return QPixmap::fromImage(image);
}

}  // namespace velarin
