#pragma once

#include <QPoint>
#include <QSize>

// Where a window of that size is placed when centred: by the size of the
// primary screen's available area, but the top-left corner never left of or
// above that area, so that on the 800 x 600 test screen a larger window keeps
// its title bar on the screen. The device list places the windows it opens,
// and itself when it comes back, so; the edition windows their menu page.
QPoint screenCentreFor(const QSize &size);
