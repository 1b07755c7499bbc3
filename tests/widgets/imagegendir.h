#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A temporary folder that the image generator draws into: manifests are
// written there, and each run writes its output folder there.
class ImagegenDir
{
public:
    struct Run {
        int exitCode;
        QString errors;
    };

    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    QString writeManifest(const QString &name, const QByteArray &content);
    Run generate(const QString &outName, const QStringList &manifests);
    // The images of manifest lines drawn in one run, in the order of the lines.
    QList<QImage> draw(const QStringList &lines);

private:
    QTemporaryDir m_dir;
};
