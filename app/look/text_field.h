#pragma once

// A one-line text field that may carry a design colour for its text. The
// field keeps the design colour and gives its palette the colour that
// reads on the scheme's field background (readableTextColour), and a
// selected-text colour that reads on the scheme's selection, again
// whenever the application's colour scheme changes.

#include "app/look/colours.h"

#include <QLineEdit>

#include <optional>

namespace velarin {

class TextField : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextField(QWidget *parent = nullptr);

    // Without a design colour the field shows the scheme's own text colour.
    std::optional<ColourRef> fontColour() const { return m_fontColour; }
    void setFontColour(ColourRef colour);

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyColours();

    std::optional<ColourRef> m_fontColour;
};

}  // namespace velarin
