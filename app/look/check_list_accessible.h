#pragma once

// What screen readers learn of the check list: a list whose rows are
// check boxes, each named by its text and ticked or not.
//
// Qt describes an item view's rows as list items whatever their flags,
// and its bridge to AT-SPI passes no "checkable" state, so a reader
// would neither say that a row can be ticked nor announce a tick; a row
// that reports the check-box role is read the way a check box is ("TEXT
// check box not checked", then "checked" when its box flips).

class QAccessibleInterface;

namespace velarin {

class CheckList;

// The list's interface, with its rows as children in row order.
QAccessibleInterface *checkListAccessible(CheckList *list);

}  // namespace velarin
