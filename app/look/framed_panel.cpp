#include "app/look/framed_panel.h"

#include <QPainter>

namespace velarin {

void drawFrameRing(QPainter &painter, const QRect &rect, const QColor &topLeft, const QColor &bottomRight)
{
    if (rect.isEmpty())
        return;
    const int left = rect.left();
    const int top = rect.top();
    const int right = rect.right();
    const int bottom = rect.bottom();
    painter.fillRect(left, top, rect.width() - 1, 1, topLeft);  // top, without the top-right corner
    painter.fillRect(left, top, 1, rect.height() - 1, topLeft);  // left, without the bottom-left corner
    painter.fillRect(right, top, 1, rect.height(), bottomRight);  // right, whole
    painter.fillRect(left, bottom, rect.width(), 1, bottomRight);  // bottom, whole
}

FramedPanel::FramedPanel(QWidget *parent) : QWidget(parent), m_client(new QWidget(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_client->setGeometry(rect().adjusted(kEdgeWidth, kEdgeWidth, -kEdgeWidth, -kEdgeWidth));
}

void FramedPanel::setOuterBevel(Bevel bevel)
{
    m_outerBevel = bevel;
    update();
}

void FramedPanel::setInnerBevel(Bevel bevel)
{
    m_innerBevel = bevel;
    update();
}

void FramedPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect area = rect();
    drawSunkenEdge(painter, area);
    drawFace(painter, area);
    drawBevel(painter, area, m_outerBevel);
    drawBevel(painter, area, m_innerBevel);
}

void FramedPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_client->setGeometry(rect().adjusted(kEdgeWidth, kEdgeWidth, -kEdgeWidth, -kEdgeWidth));
}

// The single border with the 3-D look: shadow over dark shadow at the top
// and left, highlight over light at the bottom and right.
void FramedPanel::drawSunkenEdge(QPainter &painter, QRect &area) const
{
    const QPalette &colours = palette();
    drawFrameRing(painter, area, clBtnShadow.resolve(colours), clBtnHighlight.resolve(colours));
    area.adjust(1, 1, -1, -1);
    drawFrameRing(painter, area, cl3DDkShadow.resolve(colours), cl3DLight.resolve(colours));
    area.adjust(1, 1, -1, -1);
}

void FramedPanel::drawFace(QPainter &painter, const QRect &area) const
{
    painter.fillRect(area, clBtnFace.resolve(palette()));
}

// A bevel set to None takes no room: the next one moves out.
void FramedPanel::drawBevel(QPainter &painter, QRect &area, Bevel bevel) const
{
    if (bevel == Bevel::None)
        return;
    const QColor highlight = clBtnHighlight.resolve(palette());
    const QColor shadow = clBtnShadow.resolve(palette());
    if (bevel == Bevel::Raised)
        drawFrameRing(painter, area, highlight, shadow);
    else
        drawFrameRing(painter, area, shadow, highlight);
    area.adjust(1, 1, -1, -1);
}

}  // namespace velarin
