#pragma once

// A classic bitmap push button: a raised 3-D face with an optional picture
// beside or above a (possibly multi-line) caption.
//
// The dialog roles are the button's own settings, not QPushButton's single
// default button: a window may have several default buttons, all framed
// while the focus is not on a button, and installDialogKeys (dialog_keys.h)
// decides which one Enter and Escape press.

#include "app/look/colours.h"

#include <QAbstractButton>
#include <QPixmap>

namespace velarin {

class PictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum class GlyphLayout { GlyphLeft, GlyphTop };

    // Modal results: pressing a button with a result other than mrNone
    // ends its dialog with that result.
    static constexpr int mrNone = 0;
    static constexpr int mrOk = 1;

    explicit PictureButton(QWidget *parent = nullptr);
    ~PictureButton() override;

    // The caption is the button's text(); line breaks split it into
    // centred lines.
    QString caption() const { return text(); }
    void setCaption(const QString &caption);

    // A strip of one cell (normal) or two side by side (normal, disabled);
    // the colour of its bottom-left pixel is transparent.
    QPixmap glyph() const { return m_glyph; }
    void setGlyph(const QPixmap &glyph);
    int numGlyphs() const { return m_numGlyphs; }
    void setNumGlyphs(int count);
    GlyphLayout glyphLayout() const { return m_glyphLayout; }
    void setGlyphLayout(GlyphLayout layout);
    // Pixels between picture and caption.
    int spacing() const { return m_spacing; }
    void setSpacing(int pixels);

    bool isDefault() const { return m_isDefault; }
    void setDefault(bool isDefault);
    bool isCancel() const { return m_isCancel; }
    void setCancel(bool isCancel) { m_isCancel = isCancel; }
    int modalResult() const { return m_modalResult; }
    void setModalResult(int result) { m_modalResult = result; }

    ColourRef fontColour() const { return m_fontColour; }
    void setFontColour(ColourRef colour);

    // True while Enter would press this button: it has its window's focus,
    // or it is a default button and the focus is not on another button.
    // Such a button is drawn with the dark default frame.
    bool showsDefaultFrame() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    void changeEvent(QEvent *event) override;

private:
    void drawFrame(QPainter &painter, QRect &inside) const;
    void drawContent(QPainter &painter) const;
    void drawCaption(QPainter &painter, const QRect &block, const QStringList &lines) const;
    QPixmap normalCell() const;
    QPixmap currentCell() const;
    QSize cellSize() const;  // in logical pixels
    QStringList captionLines() const;
    QSize captionSize(const QStringList &lines) const;
    void rebuildCells();
    void makeCells() const;

    QPixmap m_glyph;
    // Cut from the strip and keyed when first needed.
    mutable bool m_cellsReady = false;
    mutable QPixmap m_normalCell;
    mutable QPixmap m_disabledCell;  // the strip's second cell, or the normal one greyed
    int m_numGlyphs = 1;
    GlyphLayout m_glyphLayout = GlyphLayout::GlyphLeft;
    int m_spacing = 4;
    bool m_isDefault = false;
    bool m_isCancel = false;
    int m_modalResult = mrNone;
    ColourRef m_fontColour = clWindowText;
    QMetaObject::Connection m_focusWatch;
};

}  // namespace velarin
