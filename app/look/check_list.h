#pragma once

// A list of one-line texts with a flat check box in a column at the left of
// each row, painted the classic way.
//
// A left press in a row's check column selects the row and flips its box;
// a press on the text only selects it; the space bar flips the selected
// row, or with none selected selects the focused row and flips that.
// Every press flips, so a double click in the column flips twice.
// Boxes are ticked or not, never greyed. The rows are ordinary checkable
// list items, so item-view tools see their check state; screen readers
// meet them as check boxes (check_list_accessible.h).

#include <QListWidget>

namespace velarin {

class CheckList : public QListWidget
{
    Q_OBJECT

public:
    explicit CheckList(QWidget *parent = nullptr);

    // Replaces the rows with `texts`, all unticked.
    void setItems(const QStringList &texts);
    // Rows outside the list read as unticked and ignore setChecked.
    bool isChecked(int row) const;
    void setChecked(int row, bool checked);

    int itemHeight() const { return m_itemHeight; }
    void setItemHeight(int pixels);

    // The check column at the left of every row: the system check box
    // plus 2 pixels.
    static int checkColumnWidth();
    // The check box of `row` in viewport coordinates (empty if no such row).
    QRect checkBoxRect(int row) const;
    // Flips a row's box as the user does (a click in its check column, the
    // space bar, a screen reader's toggle).
    void flip(int row);

Q_SIGNALS:
    // The user flipped a row's box (mouse, space bar or screen reader).
    void checkFlipped(int row, bool checked);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void pressAt(const QPoint &pos);
    void selectRow(int row);
    void announceCheck(int row);

    int m_itemHeight = 20;
    bool m_tracking = false;  // left button held since a press in the list
};

}  // namespace velarin
