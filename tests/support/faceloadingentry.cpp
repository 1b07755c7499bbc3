// Linked into every test program (kx_add_test): the images of a face are
// loaded as the program loads them, and a window built anew for each row of
// a test loads none of them again. Qt finds the program's icon plugin as
// built (kx-travix finds it beside itself), which decodes each face once.
// The pixmap cache has room for the whole image tree: the 4K window's
// backgrounds alone outgrow Qt's default of 10 MB, so each new window decoded
// them again, most of such a test's time under AddressSanitizer. What a
// window shows is the same either way.
#include <QCoreApplication>
#include <QPixmapCache>

#include "builtplugins.h"

namespace {

// The compiled-in image tree decodes to about 36 MB, scaled copies aside.
constexpr int cacheLimitKb = 128 * 1024;

void loadFacesOnce()
{
    useBuiltPlugins();
    QPixmapCache::setCacheLimit(cacheLimitKb);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(loadFacesOnce)
