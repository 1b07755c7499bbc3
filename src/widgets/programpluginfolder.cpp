/*
 * Adds the plugins folder beside the executable to Qt's library paths if it exists at the time of
 * the call.
 */
#include "programpluginfolder.h"

#include <QCoreApplication>
#include <QDir>

void addProgramPluginFolder()
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/plugins");
    if (QDir(folder).exists())
        QCoreApplication::addLibraryPath(folder);
}
