#pragma once

// The toolkit's own parts as the rest of the program looks and speaks: the
// standard controls (text fields, scroll bars, message boxes) drawn by Qt's
// built-in classic "Windows" style, with the 2-pixel sunken edges and
// bevels the look kit's controls draw, and Qt's own texts (context menus,
// standard buttons) in Russian whatever the user's locale.

#include <QString>

namespace velarin {

// Where Qt's own translations are looked for.
QString defaultToolkitTranslationFolder();

// Sets the classic style and loads Qt's Russian texts from `folder`. Call
// once the application object exists, before the windows are created.
// Returns false when the translation could not be loaded: Qt's texts then
// stay in English, and the rest still works.
bool installClassicLook(const QString &translationFolder = defaultToolkitTranslationFolder());

}  // namespace velarin
