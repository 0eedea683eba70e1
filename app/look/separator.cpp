#include "app/look/separator.h"

#include "app/look/colours.h"

#include <QPainter>

namespace velarin {

Separator::Separator(QWidget *parent) : QWidget(parent) { }

void Separator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawOutline(painter);
}

// Left and top in the shadow colour (with the bottom-left corner), right
// and bottom in the highlight (with the top-right corner).
void Separator::drawOutline(QPainter &painter) const
{
    const QColor shadow = clBtnShadow.resolve(palette());
    const QColor highlight = clBtnHighlight.resolve(palette());
    const QRect box = rect();
    if (box.isEmpty())
        return;
    painter.fillRect(box.left(), box.top(), 1, box.height(), shadow);
    painter.fillRect(box.left(), box.top(), box.width() - 1, 1, shadow);
    painter.fillRect(box.right(), box.top(), 1, box.height(), highlight);
    painter.fillRect(box.left() + 1, box.bottom(), box.width() - 1, 1, highlight);
}

}  // namespace velarin
