#include "app/look/check_list.h"

#include "app/look/classic_paint.h"
#include "app/look/colours.h"
#include "app/look/fonts.h"

#include <QAbstractItemDelegate>
#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace velarin {

namespace {

constexpr int kSystemCheckBoxSize = 13;
constexpr int kCheckColumnExtra = 2;
constexpr int kTextIndent = 2;  // from the check column to the text
constexpr int kEdgeWidth = 2;  // the sunken 3-D edge round the list
constexpr int kTickLeft = 3;  // tick strokes, from the box's corner
constexpr int kTickTop = 5;
constexpr int kTickStrokeLength = 3;

// Paints a row: the check column with its flat box, then the text part.
class CheckRowDelegate : public QAbstractItemDelegate
{
public:
    explicit CheckRowDelegate(CheckList *list) : QAbstractItemDelegate(list), m_list(list) { }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return QSize(option.rect.width(), m_list->itemHeight());
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect row = option.rect;
        const int column = CheckList::checkColumnWidth();
        const QRect checkColumn(row.left(), row.top(), column, row.height());
        const QRect textPart(row.left() + column, row.top(), row.width() - column, row.height());
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;

        painter->save();
        painter->fillRect(checkColumn, option.palette.color(QPalette::Base));
        drawBox(*painter, checkColumn, checked, option.palette);
        drawText(*painter, textPart, index.data(Qt::DisplayRole).toString(), option);
        if (option.state & QStyle::State_HasFocus)
            drawFocusRect(*painter, textPart);
        painter->restore();
    }

private:
    // Flat box: a shadow-coloured square one pixel inside the box's bounds
    // around a white face, with the classic tick when checked.
    static void drawBox(QPainter &painter, const QRect &column, bool checked, const QPalette &palette)
    {
        const QRect box(column.left() + (column.width() - kSystemCheckBoxSize) / 2,
                        column.top() + (column.height() - kSystemCheckBoxSize) / 2, kSystemCheckBoxSize,
                        kSystemCheckBoxSize);
        const QRect outline = box.adjusted(1, 1, -1, -1);
        painter.fillRect(outline.adjusted(1, 1, -1, -1), Qt::white);
        const QColor shadow = clBtnShadow.resolve(palette);
        drawFrameRing(painter, outline, shadow, shadow);
        if (!checked)
            return;
        // Three short strokes down, then four up: a tick 7 pixels wide.
        const QColor ink = clBlack.resolve(palette);
        int x = box.left() + kTickLeft;
        int y = box.top() + kTickTop;
        for (int i = 0; i < 3; ++i, ++x, ++y)
            painter.fillRect(x, y, 1, kTickStrokeLength, ink);
        y -= 2;
        for (int i = 0; i < 4; ++i, ++x, --y)
            painter.fillRect(x, y, 1, kTickStrokeLength, ink);
    }

    // One line, vertically centred, no mnemonics, clipped (not elided) at
    // the row's right edge; selection colours only behind the text part,
    // the selected text kept at least as readable as the light scheme has it.
    static void drawText(QPainter &painter, const QRect &part, const QString &text, const QStyleOptionViewItem &option)
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette &palette = option.palette;
        painter.fillRect(part, selected ? clHighlight.resolve(palette) : palette.color(QPalette::Base));
        painter.setPen(selected ? readableTextColour(clHighlightText, clHighlight, QPalette::HighlightedText, palette)
                                : palette.color(QPalette::Active, QPalette::Text));
        painter.setFont(option.font);
        // Drawn whole from a point, so nothing wraps or elides; the clip
        // cuts it at the edge. One desktop text cell, centred down the row.
        const TextCell cell = textCell(option.font);
        painter.setClipRect(part);
        painter.drawText(part.left() + kTextIndent, part.top() + (part.height() - cell.height()) / 2 + cell.ascent,
                         text);
        painter.setClipping(false);
    }

    CheckList *m_list;
};

}  // namespace

CheckList::CheckList(QWidget *parent) : QListWidget(parent)
{
    // The edge is painted in event(); the frame settings give it its room.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kEdgeWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new CheckRowDelegate(this));
}

void CheckList::setItems(const QStringList &texts)
{
    clear();
    for (const QString &text : texts) {
        auto *item = new QListWidgetItem(text, this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

bool CheckList::isChecked(int row) const
{
    const QListWidgetItem *entry = item(row);
    return entry && entry->checkState() == Qt::Checked;
}

void CheckList::setChecked(int row, bool checked)
{
    QListWidgetItem *entry = item(row);
    if (!entry || isChecked(row) == checked)
        return;
    entry->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    announceCheck(row);
}

void CheckList::setItemHeight(int pixels)
{
    m_itemHeight = qMax(1, pixels);
    doItemsLayout();
    viewport()->update();
}

int CheckList::checkColumnWidth()
{
    return kSystemCheckBoxSize + kCheckColumnExtra;
}

QRect CheckList::checkBoxRect(int row) const
{
    const QListWidgetItem *entry = item(row);
    if (!entry)
        return {};
    const QRect rowRect = visualItemRect(entry);
    const int column = checkColumnWidth();
    return QRect(rowRect.left() + (column - kSystemCheckBoxSize) / 2,
                 rowRect.top() + (rowRect.height() - kSystemCheckBoxSize) / 2, kSystemCheckBoxSize,
                 kSystemCheckBoxSize);
}

bool CheckList::event(QEvent *event)
{
    // The list's own paint event only ever covers the frame around the
    // viewport and scroll bar: draw the classic sunken edge there.
    if (event->type() == QEvent::Paint) {
        QPainter painter(this);
        drawSunkenEdge(painter, rect(), palette());
        return true;
    }
    return QListWidget::event(event);
}

// The list handles the mouse itself: a press acts at once (the stock item
// view would toggle only on release inside the style's indicator).
void CheckList::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    m_tracking = true;
    pressAt(event->position().toPoint());
    event->accept();
}

void CheckList::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

// Dragging with the button held moves the selection, as a list box does;
// it never flips a box.
void CheckList::mouseMoveEvent(QMouseEvent *event)
{
    if (m_tracking && (event->buttons() & Qt::LeftButton)) {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid() && index.row() != currentRow())
            selectRow(index.row());
    }
    event->accept();
}

void CheckList::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_tracking = false;
    event->accept();
}

void CheckList::keyPressEvent(QKeyEvent *event)
{
    // Space only ever flips: with a modifier it does nothing rather than
    // the item view's deselecting. With no row selected yet (the list
    // opens with the focus rectangle on its first row and nothing
    // selected), it selects the row the focus rectangle is on first.
    if (event->key() == Qt::Key_Space) {
        if (event->modifiers() == Qt::NoModifier) {
            const QList<QListWidgetItem *> selected = selectedItems();
            if (!selected.isEmpty()) {
                flip(row(selected.first()));
            } else if (currentRow() >= 0) {
                selectRow(currentRow());
                flip(currentRow());
            }
        }
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void CheckList::pressAt(const QPoint &pos)
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return;
    selectRow(index.row());
    const QRect rowRect = visualRect(index);
    if (pos.x() - rowRect.left() < checkColumnWidth())
        flip(index.row());
}

void CheckList::selectRow(int row)
{
    selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

void CheckList::flip(int row)
{
    QListWidgetItem *entry = item(row);
    if (!entry)
        return;
    const bool checked = entry->checkState() != Qt::Checked;
    setChecked(row, checked);
    Q_EMIT checkFlipped(row, checked);
}

// Screen readers announce the row's new state. Qt's item views send no
// event when a check state changes.
void CheckList::announceCheck(int row)
{
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

}  // namespace velarin
