#pragma once

#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>

#include "imagelook.h"

// One image the program names: where it lives under "images/", its size, the
// text drawn on it (empty for all but keys and badges) and what it shows.
struct ImageEntry {
    QString path;   // as the resource lookup finds it: doubled slashes collapsed
    QSize size;
    QString label;
    QString lookField; // as the manifest spells it
    ImageLook look;
    QString origin; // "file:line" of the line that declared it
};

// Reads manifest lines "path<TAB>WIDTHxHEIGHT<TAB>label<TAB>look" from any
// number of files; label and look may be left off. The look names the kind
// where the path and label cannot tell it (a labelled image is a key face, an
// unlabelled one a background) and a state where the folder does not give it.
// A path may appear in several files only with the same size, label and look.
// Paths are written as the program spells them; a doubled slash inside one
// ("green//png/1.png") names the same image as the single slash, since the
// resource lookup collapses it, so both spellings are one entry.
class Manifest
{
public:
    bool addFile(const QString &fileName);
    bool addLine(const QString &line, const QString &origin);

    QList<ImageEntry> entries() const { return m_entries.values(); }
    QString error() const { return m_error; }

    static bool isValidPath(const QString &path);
    // The path with every run of slashes collapsed to one.
    static QString treePath(const QString &path);

private:
    bool fail(const QString &origin, const QString &what);

    QMap<QString, ImageEntry> m_entries; // sorted by path, so output is stable
    QString m_error;
};
