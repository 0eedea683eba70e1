#include "app/look/picture_button.h"

#include "app/look/classic_paint.h"
#include "app/look/fonts.h"
#include "app/shell/captions.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QRegion>

namespace velarin {

namespace {

constexpr int kFocusInset = 4;  // dotted focus rectangle, from the bounds (or the shape)
constexpr int kPressedShift = 1;  // content moves right and down while pressed
constexpr QSize kMinimumSize{75, 25};  // the classic button size
constexpr QSize kContentMargins{16, 10};

}  // namespace

PictureButton::PictureButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_modalResult == mrNone)
            return;
        if (auto *dialog = qobject_cast<QDialog *>(window()))
            dialog->done(m_modalResult);
    });
    // Default buttons lose or regain their frame when the focus moves
    // anywhere in their window, not only into or out of themselves.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (!m_isDefault)
            return;
        QWidget *own = window();
        if ((old && old->window() == own) || (now && now->window() == own))
            update();
    });
}

PictureButton::~PictureButton()
{
    // QWidget's destructor, still to come, moves the focus off a focused
    // button, and the handler must not see this button then.
    disconnect(m_focusWatch);
}

void PictureButton::setCaption(const QString &caption)
{
    setText(caption);
    updateGeometry();
    update();
}

void PictureButton::setGlyph(const QPixmap &glyph)
{
    m_glyph = glyph;
    rebuildCells();
}

void PictureButton::setNumGlyphs(int count)
{
    m_numGlyphs = qBound(1, count, 2);
    rebuildCells();
}

void PictureButton::setGlyphLayout(GlyphLayout layout)
{
    m_glyphLayout = layout;
    update();
}

void PictureButton::setSpacing(int pixels)
{
    m_spacing = pixels;
    update();
}

void PictureButton::setDefault(bool isDefault)
{
    m_isDefault = isDefault;
    update();
}

void PictureButton::setFontColour(ColourRef colour)
{
    m_fontColour = colour;
    update();
}

bool PictureButton::showsDefaultFrame() const
{
    if (!isEnabled())
        return false;
    const QWidget *focus = window()->focusWidget();
    if (focus == this)
        return true;
    return m_isDefault && !qobject_cast<const QAbstractButton *>(focus);
}

QSize PictureButton::sizeHint() const
{
    const QSize glyphSize = normalCell().deviceIndependentSize().toSize();
    const QSize textSize = captionSize(captionLines());
    const bool both = !glyphSize.isEmpty() && !textSize.isEmpty();
    const int gap = both ? m_spacing : 0;
    QSize content;
    if (m_glyphLayout == GlyphLayout::GlyphLeft)
        content = QSize(glyphSize.width() + gap + textSize.width(), qMax(glyphSize.height(), textSize.height()));
    else
        content = QSize(qMax(glyphSize.width(), textSize.width()), glyphSize.height() + gap + textSize.height());
    return (content + kContentMargins).expandedTo(kMinimumSize);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), clBtnFace.resolve(palette()));
    QRect inside = rect();
    drawFrame(painter, inside);
    drawContent(painter);
    // Cut to a shape, the button would clip a rectangle to a few dots.
    if (hasFocus() && mask().isEmpty())
        drawFocusRect(painter, rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset));
    else if (hasFocus())
        drawFocusOutline(painter, mask(), kFocusInset);
}

bool PictureButton::hitButton(const QPoint &pos) const
{
    // A button cut to a shape answers only inside it, as it does on a
    // window system that clips input to the shape.
    const QRegion shape = mask();
    return shape.isEmpty() ? rect().contains(pos) : shape.contains(pos);
}

void PictureButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        rebuildCells();
    QAbstractButton::changeEvent(event);
}

// The dark default frame outermost, then the 3-D edge: raised, or while
// pressed a flat shadow line inside the default frame (a pressed button
// always has it, being focused) or a sunken edge without it.
void PictureButton::drawFrame(QPainter &painter, QRect &inside) const
{
    if (showsDefaultFrame()) {
        const QColor black = clBlack.resolve(palette());
        drawFrameRing(painter, inside, black, black);
        inside.adjust(1, 1, -1, -1);
        if (isDown()) {
            const QColor shadow = clBtnShadow.resolve(palette());
            drawFrameRing(painter, inside, shadow, shadow);
            return;
        }
    }
    if (isDown())
        drawSunkenEdge(painter, inside, palette());
    else
        drawRaisedEdge(painter, inside, palette());
}

// Picture and caption as one block centred on the whole button; a picture
// larger than the button is drawn unscaled over the face and frame.
void PictureButton::drawContent(QPainter &painter) const
{
    const QPixmap cell = currentCell();
    const QStringList lines = captionLines();
    const QSize glyphSize = cellSize();
    const QSize textSize = captionSize(lines);
    const bool both = !glyphSize.isEmpty() && !textSize.isEmpty();
    const int gap = both ? m_spacing : 0;

    QPoint glyphAt;
    QPoint textAt;
    if (m_glyphLayout == GlyphLayout::GlyphLeft) {
        const int left = (width() - (glyphSize.width() + gap + textSize.width())) / 2;
        glyphAt = QPoint(left, (height() - glyphSize.height()) / 2);
        textAt = QPoint(left + glyphSize.width() + gap, (height() - textSize.height()) / 2);
    } else {
        const int top = (height() - (glyphSize.height() + gap + textSize.height())) / 2;
        glyphAt = QPoint((width() - glyphSize.width()) / 2, top);
        textAt = QPoint((width() - textSize.width()) / 2, top + glyphSize.height() + gap);
    }
    if (isDown()) {
        glyphAt += QPoint(kPressedShift, kPressedShift);
        textAt += QPoint(kPressedShift, kPressedShift);
    }
    if (!cell.isNull())
        painter.drawPixmap(glyphAt, cell);
    if (!textSize.isEmpty())
        drawCaption(painter, QRect(textAt, textSize), lines);
}

// Each line centred within the caption block, one desktop text cell high;
// a disabled caption embossed.
void PictureButton::drawCaption(QPainter &painter, const QRect &block, const QStringList &lines) const
{
    const TextCell cell = textCell(font());
    const QFontMetrics metrics = fontMetrics();
    auto drawLines = [&](const QPoint &shift, const QColor &colour) {
        painter.setPen(colour);
        for (int i = 0; i < lines.size(); ++i) {
            const QString &line = lines.at(i);
            const int left = block.left() + (block.width() - metrics.horizontalAdvance(line)) / 2;
            painter.drawText(QPoint(left, block.top() + i * cell.height() + cell.ascent) + shift, line);
        }
    };
    painter.setFont(font());
    if (isEnabled()) {
        drawLines(QPoint(0, 0), readableTextColour(m_fontColour, clBtnFace, QPalette::ButtonText, palette()));
    } else {
        drawLines(QPoint(1, 1), clBtnHighlight.resolve(palette()));
        drawLines(QPoint(0, 0), embossedShadowColour(palette()));
    }
}

QPixmap PictureButton::normalCell() const
{
    if (!m_cellsReady)
        makeCells();
    return m_normalCell;
}

QPixmap PictureButton::currentCell() const
{
    const QPixmap normal = normalCell();
    if (isEnabled())
        return normal;
    // A strip without a disabled cell is greyed the first time the button
    // shows disabled: most never do.
    if (m_disabledCell.isNull() && !normal.isNull())
        m_disabledCell = embossedCopy(normal, palette());
    return m_disabledCell;
}

QStringList PictureButton::captionLines() const
{
    if (text().isEmpty())
        return {};
    return splitCaptionLines(text());
}

QSize PictureButton::captionSize(const QStringList &lines) const
{
    if (lines.isEmpty())
        return QSize(0, 0);  // not QSize(): its -1 extent would shift a lone picture
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (const QString &line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return QSize(widest, static_cast<int>(lines.size()) * textCell(font()).height());
}

QSize PictureButton::cellSize() const
{
    return currentCell().deviceIndependentSize().toSize();
}

// The cells are cut from the strip when first drawn or measured.
void PictureButton::rebuildCells()
{
    m_cellsReady = false;
    m_normalCell = {};
    m_disabledCell = {};
    updateGeometry();
    update();
}

void PictureButton::makeCells() const
{
    m_cellsReady = true;
    if (m_glyph.isNull())
        return;
    // The key colour is that of the whole strip's bottom-left pixel.
    // (Cells are cut in device pixels: a high-DPI twin has twice as many.)
    const QPixmap keyed = withTransparentKey(m_glyph);
    if (m_numGlyphs == 1) {
        m_normalCell = keyed;
        return;
    }
    const int cellWidth = keyed.width() / m_numGlyphs;
    m_normalCell = keyed.copy(0, 0, cellWidth, keyed.height());
    m_disabledCell = keyed.copy(cellWidth, 0, cellWidth, keyed.height());
}

}  // namespace velarin
