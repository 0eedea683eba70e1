#pragma once

// A plain text label as the window designs place them: left-aligned lines
// from the top, one desktop text cell apart, broken where the caption has
// line breaks ("\r\n" included), cut at the label's edge, no "&" shortcut
// processing. On a panel it fills its background with the button face; set
// transparent, only its text is drawn over whatever lies beneath. It stays
// a QLabel so that assistive tools read it as one.

#include "app/look/colours.h"

#include <QLabel>

namespace velarin {

class TextLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TextLabel(QWidget *parent = nullptr);

    // The caption as the design gives it; text() holds it with "\n" breaks.
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    ColourRef fontColour() const { return m_fontColour; }
    void setFontColour(ColourRef colour);

    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool transparent);

    // True when something answers the label's clicks: it is then a link.
    bool answersClicks() const;
    // What a left click does, for keyboard-less ways of pressing it.
    void click() { Q_EMIT clicked(); }

Q_SIGNALS:
    // A left press released inside the label.
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_caption;
    ColourRef m_fontColour = clWindowText;
    bool m_transparent = false;
    bool m_pressed = false;
};

}  // namespace velarin
