#pragma once
// The icon engine behind every "image:url(...)" face of a compiled-in png or
// bmp. The style sheet engine makes a new icon from the file name each time a
// sheet is set, and Qt's own engine decodes the file again for it: a window
// that lights keys on every status decoded its faces a thousand times a
// second, and each new decode filled the global pixmap cache with another
// scaled copy. This engine decodes each image once per process and hands the
// same pixmap to Qt's own engine, so the pixels, scaling and disabled faces
// are Qt's and the scaled copies are found in the cache, not added to it.

#include <QIcon>
#include <QIconEngine>

class FaceIconEngine : public QIconEngine
{
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine *clone() const override;
    void virtual_hook(int id, void *data) override;

private:
    // Qt's pixmap engine, holding the decoded faces.
    QIcon m_face;
};
