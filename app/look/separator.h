#pragma once

// A thin engraved box: a 1-pixel lowered outline along the control's
// outermost pixels, nothing filled inside. At 9 pixels high it reads as a
// bar dividing a window.

#include <QWidget>

namespace velarin {

class Separator : public QWidget
{
    Q_OBJECT

public:
    explicit Separator(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawOutline(QPainter &painter) const;
};

}  // namespace velarin
