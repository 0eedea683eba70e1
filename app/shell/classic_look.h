#pragma once

// The toolkit's own parts as the rest of the program looks and speaks: the
// standard controls (text fields, scroll bars, message boxes) drawn by Qt's
// built-in classic "Windows" style, with the 2-pixel sunken edges and
// bevels the look kit's controls draw, and Qt's own texts (the text fields'
// context menus, the action names screen readers hear) in Russian whatever
// the user's locale.

#include <QString>

namespace velarin {

// Where Qt's own translations are looked for.
QString defaultToolkitTranslationFolder();

// Sets the classic style, and takes Qt's Russian texts from `folder` when
// they are first needed (installToolkitTranslation()). Call once the
// application object exists, before the windows are created. Returns false
// when the translation is not there: Qt's texts then stay in English, and
// the rest still works.
bool installClassicLook(const QString &translationFolder = defaultToolkitTranslationFolder());

// Puts in Qt's own texts in Russian unless done. What shows them asks for
// them: a text field (its context menu) when it is made, and a screen
// reader (the controls' action names) when one connects. Put in at
// start-up, the translation would hold its file in memory while nothing
// on the screen shows one of its texts.
void installToolkitTranslation();

}  // namespace velarin
