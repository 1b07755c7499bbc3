#include "programpluginfolder.h"
#include "showsearch.h"
#include "timezonepin.h"

#include <QApplication>

// The image tree under ":/images/" and the version text are set up by static
// initialisation (kx_resources, kx_hub) before this runs.
int main(int argc, char **argv)
{
    pinTimeZone();
    QApplication app(argc, argv);
    addProgramPluginFolder();
    // Declared after the application so it is destroyed before it.
    showsearch deviceList;
    deviceList.show();
    return app.exec();
}
