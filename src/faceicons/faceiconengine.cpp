#include "faceiconengine.h"

#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

namespace {

// Every image of the file, read as Qt's pixmap engine reads a file it is
// given, into the icon. Added as pixmaps: adding the file would come back to
// this engine.
void addDecoded(QIcon &icon, const QString &fileName, QIcon::Mode mode, QIcon::State state)
{
    QImageReader reader(fileName);
    QImage image;
    while (reader.read(&image)) {
        icon.addPixmap(QPixmap::fromImage(image), mode, state);
        if (!reader.jumpToNextImage())
            break;
    }
}

// The compiled-in images never change while the program runs.
QIcon decodedOnce(const QString &fileName)
{
    static QHash<QString, QIcon> faces;
    auto found = faces.constFind(fileName);
    if (found == faces.constEnd()) {
        QIcon face;
        addDecoded(face, fileName, QIcon::Normal, QIcon::Off);
        found = faces.insert(fileName, face);
    }
    return found.value();
}

bool isCompiledIn(const QString &fileName)
{
    return fileName.startsWith(QLatin1Char(':'));
}

} // namespace

// As Qt's pixmap engine paints: the pixmap for the rectangle's device pixels.
void FaceIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal ratio =
        qApp->testAttribute(Qt::AA_UseHighDpiPixmaps) ? painter->device()->devicePixelRatioF() : qreal(1.0);
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QPixmap FaceIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return m_face.pixmap(size, mode, state);
}

QSize FaceIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return m_face.actualSize(size, mode, state);
}

void FaceIconEngine::addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state)
{
    m_face.addPixmap(pixmap, mode, state);
}

// A sheet's face comes as the one file for every size and mode; anything
// else is decoded as it comes.
void FaceIconEngine::addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    if (m_face.isNull() && isCompiledIn(fileName) && !size.isValid() && mode == QIcon::Normal
        && state == QIcon::Off)
        m_face = decodedOnce(fileName);
    else
        addDecoded(m_face, fileName, mode, state);
}

QString FaceIconEngine::key() const
{
    return QStringLiteral("FaceIconEngine");
}

QIconEngine *FaceIconEngine::clone() const
{
    auto *engine = new FaceIconEngine;
    engine->m_face = m_face;
    return engine;
}

void FaceIconEngine::virtual_hook(int id, void *data)
{
    switch (id) {
    case AvailableSizesHook: {
        auto &argument = *static_cast<AvailableSizesArgument *>(data);
        argument.sizes = m_face.availableSizes(argument.mode, argument.state);
        break;
    }
    case IsNullHook:
        *static_cast<bool *>(data) = m_face.isNull();
        break;
    default:
        QIconEngine::virtual_hook(id, data);
    }
}
