// The faces of "image:url(...)" sheets with the program's icon plugin as
// built beside it: each compiled-in image is decoded once
// however often a sheet names it, and it shows the pixels Qt's own engine
// shows (as the program does without the plugin), at its size, scaled down
// and disabled.

#include <QDirIterator>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QSet>
#include <QPixmapCache>
#include <QPushButton>
#include <QTest>

#include "plainfaces.h"
#include "builtplugins.h"

namespace {

QImage grabbed(const QString &sheet, const QSize &size, bool enabled)
{
    QPushButton button;
    button.setStyleSheet(sheet);
    button.setEnabled(enabled);
    button.resize(size);
    return button.grab().toImage();
}

} // namespace

class TestFaceIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useBuiltPlugins(); }

    // The style sheet engine makes a new icon from the file name for every
    // sheet it is given: the faces of two such icons are one decoded
    // pixmap, so its scaled copies are found in the pixmap cache, not added.
    void decodedOnce_data()
    {
        QTest::addColumn<QString>("image");
        QTest::newRow("png") << QStringLiteral(":/images/red/png/2.png");
        QTest::newRow("bmp") << QStringLiteral(":/images/green/FADE.bmp");
    }
    void decodedOnce()
    {
        QFETCH(QString, image);
        const QSize half = QIcon(image).actualSize(QSize(1000, 1000)) / 2;
        QVERIFY(!half.isEmpty());
        const QPixmap first = QIcon(image).pixmap(half);
        const QPixmap again = QIcon(image).pixmap(half);
        QCOMPARE(again.cacheKey(), first.cacheKey());
    }

    // Alternating between two faces a thousand times leaves the cache as it
    // was after the first two: a pixmap put in before is still there with a
    // limit that holds only it and the two faces' copies.
    void cacheNotFilled()
    {
        const QString sheets[] = {QStringLiteral("image:url(:/images/red/png/2.png);"),
                                  QStringLiteral("image:url(:/images/green/FADE.bmp);")};
        const int previousLimit = QPixmapCache::cacheLimit();
        QPixmapCache::clear();
        QPushButton button;
        button.resize(40, 30);
        for (const QString &sheet : sheets) {
            button.setStyleSheet(sheet);
            button.grab();
        }
        QPixmap kept(64, 64);
        kept.fill(Qt::blue);
        const QPixmapCache::Key key = QPixmapCache::insert(kept);
        QPixmapCache::setCacheLimit(64);
        for (int i = 0; i < 1000; ++i) {
            button.setStyleSheet(sheets[i % 2]);
            button.grab();
        }
        QPixmap found;
        const bool stillThere = QPixmapCache::find(key, &found);
        QPixmapCache::setCacheLimit(previousLimit);
        QVERIFY(stillThere);
    }

    // The plugin treats every file alike: it reads it as Qt's engine reads
    // a file and keeps the pixmaps. What can make two files draw apart is
    // how they decode, so one image of each folder, file format and pixel
    // format is drawn, which is every kind of image the tree holds.
    void samePixels_data()
    {
        QTest::addColumn<QString>("image");
        QStringList images;
        QDirIterator found(QStringLiteral(":/images/"), {"*.png", "*.bmp"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (found.hasNext())
            images << found.next();
        images.sort();
        QSet<QString> kinds;
        for (const QString &image : images) {
            const QFileInfo file(image);
            const QString kind = QStringLiteral("%1 %2 %3")
                                     .arg(file.path(), file.suffix())
                                     .arg(int(QImageReader(image).imageFormat()));
            if (!kinds.contains(kind)) {
                kinds.insert(kind);
                QTest::newRow(qPrintable(image)) << image;
            }
        }
    }
    void samePixels()
    {
        QFETCH(QString, image);
        static const PlainFaces plain;
        QVERIFY(plain.isValid());
        const QString sheet = QStringLiteral("QPushButton { image: url(\"%1\"); }").arg(image);
        const QSize natural = QIcon(image).actualSize(QSize(4000, 4000));
        for (const QSize &size : {natural, natural / 2 + QSize(1, 0), natural * 2})
            for (bool enabled : {true, false})
                QCOMPARE(grabbed(sheet, size, enabled), grabbed(plain.plainSheet(sheet), size, enabled));
    }
};

QTEST_MAIN(TestFaceIcons)
#include "tst_faceicons.moc"
