// Style-sheet image URLs with blanks, written unquoted as the program's
// style texts are, must resolve in the style-sheet parser and paint.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

class tst_stylesheet_urls : public QObject
{
    Q_OBJECT

private:
    // Removed with its contents when the test object is destroyed, so the image stays available
    // for all rows.
    QTemporaryDir m_dir;

private slots:
    void initTestCase();
    void urlWithBlanksPaints_data();
    void urlWithBlanksPaints();
};

void tst_stylesheet_urls::initTestCase()
{
    // The same size as the labels below, so the picture covers them exactly.
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Both the folder and the file name hold a blank, so each part of the path is put to the test.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("search dir")));
    QVERIFY(red.save(m_dir.filePath(QStringLiteral("search dir/Settings BG.png"))));
}

void tst_stylesheet_urls::urlWithBlanksPaints_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("style");
    const QString file = m_dir.filePath(QStringLiteral("search dir/Settings BG.png"));
    const QString tree = QStringLiteral(":/images/4k/default/search/Settings BG.png");
    QTest::newRow("file, border-image") << file << "QLabel{border-image:url(%1);}";
    QTest::newRow("file, background-image") << file << "QLabel{background-image:url(%1);}";
    QTest::newRow("tree, border-image") << tree << "QLabel{border-image:url(%1);}";
    // Bare declarations without a selector, which Qt applies to the widget the sheet is set on.
    QTest::newRow("tree, background") << tree << "background-image: url(%1);";
}

void tst_stylesheet_urls::urlWithBlanksPaints()
{
    QFETCH(QString, url);
    QFETCH(QString, style);
    // The device list's images are compiled in: one gone is a fault.
    QVERIFY2(QFile::exists(url), qPrintable(url + QStringLiteral(" is missing")));

    QLabel plain;
    plain.resize(40, 20);
    const QColor unstyled = plain.grab().toImage().pixelColor(20, 10);
    const QColor image = QImage(url).pixelColor(20, 10);
    // If the image matched a plain label at this point, the last comparison would pass even with
    // the URL ignored. This rules that out first.
    QVERIFY(image != unstyled);

    QLabel styled;
    styled.resize(40, 20);
    styled.setStyleSheet(style.arg(url));
    // grab() renders the label without showing it, so no window has to be exposed.
    const QColor painted = styled.grab().toImage().pixelColor(20, 10);
    QCOMPARE(painted, image);
}

QTEST_MAIN(tst_stylesheet_urls)
#include "tst_stylesheet_urls.moc"
