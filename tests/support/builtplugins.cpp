/*
 * Adds the compiled-in KX_PLUGIN_DIR to the paths Qt searches for plugins.
 */
#include "builtplugins.h"

#include <QCoreApplication>

void useBuiltPlugins()
{
    QCoreApplication::addLibraryPath(QStringLiteral(KX_PLUGIN_DIR));
}
