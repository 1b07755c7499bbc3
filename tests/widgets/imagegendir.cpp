/*
 * Writes manifests into the temporary folder, runs the generator on them as a child process and
 * reads back what it made; draw() chains these steps. A manifest that cannot be opened or a run
 * that does not finish ends the test program, while a failed run is handed back to the caller.
 */
#include "imagegendir.h"

#include <QFile>
#include <QProcess>

QString ImagegenDir::writeManifest(const QString &name, const QByteArray &content)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    f.write(content);
    return path;
}

ImagegenDir::Run ImagegenDir::generate(const QString &outName, const QStringList &manifests)
{
    QProcess p;
    p.start(QStringLiteral(KX_IMAGEGEN), QStringList{m_dir.filePath(outName)} + manifests);
    if (!p.waitForFinished(60000))
        qFatal("imagegen did not finish");
    // A crash gives -1, so a caller comparing with 0 sees it as a failure.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError())};
}

// A failed run leaves the images null, for the test to find.
QList<QImage> ImagegenDir::draw(const QStringList &lines)
{
    const QString content = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    // Named by a hash of the content, so different lists drawn in one folder keep apart.
    const QString out = QStringLiteral("drawn-") + QString::number(qHash(content));
    const Run run = generate(out, {writeManifest(out + QStringLiteral(".txt"), content.toUtf8())});
    if (run.exitCode != 0)
        qWarning("%s", qPrintable(run.errors));
    QList<QImage> images;
    for (const QString &line : lines) {
        const QImage image(m_dir.filePath(out + QStringLiteral("/images/") + line.section(QLatin1Char('\t'), 0, 0)));
        images << image.convertToFormat(QImage::Format_ARGB32);
    }
    return images;
}
