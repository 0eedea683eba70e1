#pragma once

// Where the windows show up: centred on the screen they open on.

class QWidget;

namespace velarin {

// Moves `window` so that its outer frame stands in the middle of the
// available area of its screen.
void CentreOnScreen(QWidget *window);

}  // namespace velarin
