/*
 * Presents a CheckList to screen readers as a list whose children are check boxes. The list's
 * interface creates a row interface when that row is first asked for, registers it with
 * QAccessible and keeps its id under the row number. Rows copy nothing: they read text, tick and
 * geometry from the list at each query, so after setItems an existing row interface describes the
 * new text at its position. A reader's toggle runs the other way, through doAction into
 * CheckList::flip.
 */
#include "app/look/check_list_accessible.h"

#include "app/look/check_list.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWindow>

namespace velarin {

namespace {

QRect onScreen(const CheckList *list, const QRect &inViewport)
{
    return inViewport.translated(list->viewport()->mapToGlobal(QPoint(0, 0)));
}

// One row: a check box named by its statement, which a reader can flip.
class CheckRowAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    CheckRowAccessible(CheckList *list, int row) : m_list(list), m_row(row) { }

    // The pointer clears itself when the list is destroyed, and a row past a shortened list's end
    // turns invalid until the list grows again. Queries that touch the item check this first,
    // since item() gives null for such a row.
    bool isValid() const override { return m_list && m_row < m_list->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_list.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !isValid())
            return {};
        return m_list->item(m_row)->text();
    }
    void setText(QAccessible::Text, const QString &) override { }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        return onScreen(m_list, m_list->visualItemRect(m_list->item(m_row)));
    }

    QAccessible::Role role() const override { return QAccessible::CheckBox; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.focusable = true;
        state.selectable = true;
        state.checkable = true;
        state.checked = m_list->isChecked(m_row);
        state.selected = m_list->item(m_row)->isSelected();
        state.focused = m_list->currentRow() == m_row;
        state.disabled = !m_list->isEnabled();
        // A row scrolled wholly out is still a child but reports itself unseen: in a viewport 100
        // pixels high (y 0 to 99), a row starting at y 100 is offscreen, while one starting at 99
        // still counts as visible.
        if (!m_list->visualItemRect(m_list->item(m_row)).intersects(m_list->viewport()->rect()))
            state.invisible = state.offscreen = true;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // With two base classes the action part lies at its own address inside the object, so the
        // cast must come before the conversion to void pointer.
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString &action) override
    {
        // A reader's request does not pass through the widget's input events, which a disabled
        // list would not get, so the enabled state is tested here.
        if (action == toggleAction() && isValid() && m_list->isEnabled())
            m_list->flip(m_row);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    const CheckList *list() const { return m_list; }
    int row() const { return m_row; }

private:
    QPointer<CheckList> m_list;
    int m_row;
};

// The list itself, named after its label, with its rows for children
// (the scroll bar is left out, as Qt leaves it out of its own lists).
class CheckListAccessible : public QAccessibleWidget
{
public:
    explicit CheckListAccessible(CheckList *list) : QAccessibleWidget(list, QAccessible::List) { }

    ~CheckListAccessible() override
    {
        // Registration handed the rows to QAccessible, and they have no QObject whose destruction
        // would remove them, so they are deleted here.
        for (const QAccessible::Id id : std::as_const(m_rows))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return list()->count(); }

    // Made when first asked for and kept, so that a row keeps its
    // identity on the bus.
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= list()->count())
            return nullptr;
        // Looked up only after the range check, so an entry kept from a longer list is not handed
        // out.
        if (const auto found = m_rows.constFind(index); found != m_rows.cend())
            return QAccessible::accessibleInterface(*found);
        auto *row = new CheckRowAccessible(list(), index);
        m_rows.insert(index, QAccessible::registerAccessibleInterface(row));
        return row;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // A null or foreign interface fails the cast and gives -1, as does a row of another list.
        const auto *row = dynamic_cast<const CheckRowAccessible *>(child);
        return row && row->list() == list() && row->isValid() ? row->row() : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint inViewport = list()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = list()->indexAt(inViewport);
        return index.isValid() ? child(index.row()) : nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        // With no current row, currentRow() is -1, which child() turns into null.
        return list()->hasFocus() ? child(list()->currentRow()) : nullptr;
    }

private:
    CheckList *list() const { return static_cast<CheckList *>(widget()); }

    mutable QHash<int, QAccessible::Id> m_rows;
};

}  // namespace

QAccessibleInterface *checkListAccessible(CheckList *list)
{
    return new CheckListAccessible(list);
}

}  // namespace velarin
