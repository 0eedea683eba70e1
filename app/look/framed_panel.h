#pragma once

// A panel that frames a group of controls and hides the gradient behind
// them. From the outside in: a 2-pixel sunken edge, a 1-pixel outer bevel,
// a 1-pixel inner bevel and the face in the button-face colour.
//
// Controls in the panel are placed relative to the area inside the sunken
// edge, as the window designs give them: make them children of client(),
// a transparent widget that covers exactly that area. A control at (72, 16)
// in client() stands at (74, 18) in the panel.

#include <QWidget>

namespace velarin {

class FramedPanel : public QWidget
{
    Q_OBJECT

public:
    enum class Bevel { None, Lowered, Raised };

    static constexpr int kEdgeWidth = 2;

    explicit FramedPanel(QWidget *parent = nullptr);

    Bevel outerBevel() const { return m_outerBevel; }
    void setOuterBevel(Bevel bevel);
    Bevel innerBevel() const { return m_innerBevel; }
    void setInnerBevel(Bevel bevel);

    // The parent for the panel's controls: the area inside the sunken edge.
    QWidget *client() const { return m_client; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void drawFace(QPainter &painter, const QRect &area) const;
    void drawBevel(QPainter &painter, QRect &area, Bevel bevel) const;

    Bevel m_outerBevel = Bevel::Raised;
    Bevel m_innerBevel = Bevel::None;
    QWidget *m_client = nullptr;
};

}  // namespace velarin
