#pragma once
// Sets a spin box's value only when it differs from the one it holds. A spin
// box repaints on every setValue, changed or not, and the status readers set
// every page's boxes on every reply, most of them unchanged. Returns whether
// it was set.

class QSpinBox;

bool setSpinValue(QSpinBox *spin, int value);
