#include "faceiconplugin.h"

#include "faceiconengine.h"

// QIcon adds the file to the engine it is given.
QIconEngine *FaceIconPlugin::create(const QString &)
{
    return new FaceIconEngine;
}
