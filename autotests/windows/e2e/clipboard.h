#pragma once

// The clipboard as the test reads what the program copied: emptied first,
// so that a copy that fails reads as none, never as what an earlier copy
// left there.

#include <QString>

#include <functional>
#include <optional>

namespace velarin::testing {

// Empties the clipboard, runs `copy` (keys that make the program copy
// something), waits until the program that `programWindow` belongs to has
// taken the clipboard, and reads what it put there. Nothing when no copy
// came.
std::optional<QString> copiedText(quint64 programWindow, const std::function<bool()> &copy);

}  // namespace velarin::testing
