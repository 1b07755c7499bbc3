#pragma once

#include <QList>
#include <QString>

struct ImageEntry;

// Writes the resource collection that lists every image under prefix "/",
// so that the program reads them as ":/images/<path>".
class QrcWriter
{
public:
    static bool write(const QString &fileName, const QList<ImageEntry> &entries, QString *error);
};
