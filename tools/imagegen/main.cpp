// imagegen OUTDIR MANIFEST...
// Draws every image the manifests list into OUTDIR/images/ and writes
// OUTDIR/images.qrc for rcc.
#include "facepainter.h"
#include "manifest.h"
#include "qrcwriter.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

namespace {
int failWith(const QString &message)
{
    QTextStream(stderr) << "imagegen: " << message << '\n';
    return 1;
}

bool writeImage(const QDir &imagesDir, const ImageEntry &entry, const QImage &image, QString *error)
{
    const QString fileName = imagesDir.filePath(entry.path);
    // The entry's path may contain folders of its own; mkpath() creates all that are missing and
    // also succeeds when they exist.
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath())) {
        *error = QStringLiteral("%1: cannot create its folder").arg(fileName);
        return false;
    }
    // The format follows the file's suffix, which the manifest has already limited to png or bmp.
    QImageWriter writer(fileName, QFileInfo(fileName).suffix().toLatin1());
    if (!writer.write(image)) {
        *error = QStringLiteral("%1: %2").arg(fileName, writer.errorString());
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    // Runs during the build, where there is no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen when this object is constructed, so the variable must be set first.
    // Drawing labels with fonts needs the object.
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return failWith(QStringLiteral("usage: imagegen OUTDIR MANIFEST..."));

    Manifest manifest;
    // All manifests are read before anything is written, so a bad line stops the run with the
    // output folder untouched.
    for (const QString &file : args.mid(1)) {
        if (!manifest.addFile(file))
            return failWith(manifest.error());
    }

    const QDir outDir(args.at(0));
    const QDir imagesDir(outDir.filePath(QStringLiteral("images")));
    const QList<ImageEntry> entries = manifest.entries();
    const FacePainter painter;
    QString error;
    for (const ImageEntry &entry : entries) {
        if (!writeImage(imagesDir, entry, painter.paint(entry), &error))
            return failWith(error);
    }
    // Comes last, so the list is written only once each image it names has been saved.
    if (!QrcWriter::write(outDir.filePath(QStringLiteral("images.qrc")), entries, &error))
        return failWith(error);
    return 0;
}
