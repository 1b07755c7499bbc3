#pragma once
// Gives the compiled-in png and bmp faces to FaceIconEngine. A plugin of its
// own, found in the program's plugin folder (programpluginfolder.h): Qt reads its
// keys once, where it would read a linked-in plugin's keys on every icon.
// Without it Qt's own engine shows the same pixels, only slower.

#include <QIconEnginePlugin>

class FaceIconPlugin : public QIconEnginePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QIconEngineFactoryInterface_iid FILE "faceiconplugin.json")

public:
    QIconEngine *create(const QString &fileName) override;
};
