/*
 * Adds two candidate plugin folders to Qt's library paths, skipping one that does not exist.
 */
#include "pluginfolders.h"

#include <QCoreApplication>
#include <QDir>

void addPluginFolders()
{
    const QString folders[] = {QCoreApplication::applicationDirPath() + QStringLiteral("/plugins"),
                               QStringLiteral(KX_PLUGIN_DIR)};
    // Qt puts an added path first, so the later folder is searched before the earlier one.
    for (const QString &folder : folders) {
        if (QDir(folder).exists())
            QCoreApplication::addLibraryPath(folder);
    }
}
