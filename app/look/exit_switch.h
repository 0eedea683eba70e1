#pragma once

// The two-state picture switch that ends the program: a caption strip over
// a bottom-centred picture of a rocker switch, off or on.
//
// A left press gives it the focus and flips it; releasing inside is the
// click, releasing outside leaves it flipped. No key flips or clicks it.

#include "app/look/colours.h"

#include <QPixmap>
#include <QWidget>

namespace velarin {

class ExitSwitch : public QWidget
{
    Q_OBJECT

public:
    explicit ExitSwitch(QWidget *parent = nullptr);

    ColourRef backgroundColour() const { return m_backgroundColour; }
    void setBackgroundColour(ColourRef colour);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    ColourRef fontColour() const { return m_fontColour; }
    void setFontColour(ColourRef colour);
    // Pictures whose bottom-left pixel colour is transparent.
    QPixmap offPicture() const { return m_offPicture; }
    void setOffPicture(const QPixmap &picture);
    QPixmap onPicture() const { return m_onPicture; }
    void setOnPicture(const QPixmap &picture);
    bool isOn() const { return m_on; }
    void setOn(bool on);

    // What a left click does: flips the switch, then clicks. For assistive
    // technologies, which press a control without the mouse.
    void click();

    // Where the picture stands: centred across, at the bottom.
    QRect pictureRect() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    // A left press released inside the switch.
    void clicked();
    void toggled(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void drawCaption(QPainter &painter) const;
    void drawPicture(QPainter &painter) const;
    QPixmap currentPicture() const { return m_on ? m_onKeyed : m_offKeyed; }

    ColourRef m_backgroundColour = clHighlight;
    QString m_caption;
    ColourRef m_fontColour = clYellow;
    QPixmap m_offPicture;
    QPixmap m_onPicture;
    QPixmap m_offKeyed;
    QPixmap m_onKeyed;
    bool m_on = false;
    bool m_held = false;  // a left press is in progress
};

}  // namespace velarin
