/*
 * Builds a path under the grabs folder and writes the image there; the widget overload grabs
 * first, then takes the same way.
 */
#include "grabsaver.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

QString GrabSaver::folder()
{
    return qEnvironmentVariable("KX_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/grabs");
}

bool GrabSaver::save(const QImage &image, const QString &relativePath)
{
    const QString file = folder() + QLatin1Char('/') + relativePath;
    // mkpath() also succeeds for an existing folder; the file name's suffix chooses the image
    // format.
    return QDir().mkpath(QFileInfo(file).absolutePath()) && image.save(file);
}

bool GrabSaver::save(QWidget *widget, const QString &relativePath)
{
    return save(widget->grab().toImage(), relativePath);
}
