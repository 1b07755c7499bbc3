#pragma once

class QWidget;

// Qt makes every push button of a dialog a default key: Return and Enter
// press the focused one, or, with none focused, the first in the focus
// chain. In a control dialog that sends a command, or minimises it, at a
// stray key; its keys are for the mouse alone.
void removeDefaultKeys(QWidget *dialog);
