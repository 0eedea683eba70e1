#pragma once

// What assistive technologies (screen readers, through Qt's accessibility
// bridge; on Linux AT-SPI) learn about the look kit's controls.
//
// Stock Qt widgets describe themselves. The look kit's own controls paint
// everything themselves, so Qt alone would report them as nameless
// containers; the interfaces installed here give each its role, a name
// taken from its caption and its state: picture buttons are buttons, the
// exit switch a check box that is on or off, the check list's rows check
// boxes, shadowed labels static text, plain labels text or (when they
// answer clicks) links, the framed panel a group, and the gradient
// background and the separators decoration that readers pass over. The
// information message reads as an alert with its text.

#include <QString>

class QLabel;
class QWidget;

namespace velarin {

// Registers the interfaces with Qt's accessibility. Call once at start-up,
// before the windows are created; later calls do nothing.
void installAccessibility();

// The accessible name of a caption: one line, its line breaks and runs of
// blanks as single blanks, no blanks at either end.
QString accessibleCaption(const QString &caption);

// Names a window without a title bar after the title painted across it:
// its caption shows nowhere, so a reader announces the window by what a
// sighted user reads there.
void nameAfterTitle(QWidget *window, const QString &title);

// Names `control` (a text field or a list that has no caption of its own)
// after the label that captions it on the window, and makes the label its
// buddy, so readers announce the two together.
void nameAfterLabel(QWidget *control, QLabel *label);

}  // namespace velarin
