// Runs the image generator on small manifests: what it draws, what it lists
// for rcc, and how it rejects bad lines.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
struct Run {
    int exitCode;
    QString errors;
};
} // namespace

class tst_imagegen : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString writeManifest(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        f.write(content);
        return path;
    }

    Run generate(const QString &outName, const QStringList &manifests)
    {
        QProcess p;
        p.start(QStringLiteral(KX_IMAGEGEN), QStringList{m_dir.filePath(outName)} + manifests);
        if (!p.waitForFinished(60000))
            qFatal("imagegen did not finish");
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardError())};
    }

private slots:
    void drawsEveryListedImage();
    void stateFolderSetsTheFaceColour_data();
    void stateFolderSetsTheFaceColour();
    void rejectsBadLines_data();
    void rejectsBadLines();
    void conflictingDuplicateNamesBothLines();
    void doubledSlashIsTheSingleSlashImage();
};

// Two manifests with comments, blanks, a path with blanks, an identical
// duplicate and both formats: every image exists at its size and format,
// and the collection lists each once under its alias.
void tst_imagegen::drawsEveryListedImage()
{
    const QString a = writeManifest(QStringLiteral("a.txt"),
                                    "# faces\n"
                                    "\n"
                                    "4k/default/CUT.png\t80x50\tCUT\n"
                                    "4k/default/search/Settings BG.png\t300x120\t\r\n"
                                    "green/AUTO.bmp\t60x30\tAUTO\n");
    const QString b = writeManifest(QStringLiteral("b.txt"),
                                    "   # indented comment\n"
                                    "4k/default/CUT.png\t80x50\tCUT\n"
                                    "StyleSheet/min.png\t30x21\n");
    const Run run = generate(QStringLiteral("ok"), {a, b});
    QCOMPARE(run.exitCode, 0);

    const struct {
        const char *path;
        QSize size;
        const char *format;
    } expected[] = {
        {"4k/default/CUT.png", {80, 50}, "png"},
        {"4k/default/search/Settings BG.png", {300, 120}, "png"},
        {"green/AUTO.bmp", {60, 30}, "bmp"},
        {"StyleSheet/min.png", {30, 21}, "png"},
    };
    QFile qrc(m_dir.filePath(QStringLiteral("ok/images.qrc")));
    QVERIFY(qrc.open(QIODevice::ReadOnly));
    const QString collection = QString::fromUtf8(qrc.readAll());
    QVERIFY(collection.contains(QLatin1String("<qresource prefix=\"/\">")));
    QCOMPARE(collection.count(QLatin1String("<file ")), 4);
    for (const auto &e : expected) {
        const QString rel = QStringLiteral("images/") + QLatin1String(e.path);
        QImageReader reader(m_dir.filePath(QStringLiteral("ok/") + rel));
        QVERIFY2(reader.canRead(), e.path);
        QCOMPARE(reader.format(), QByteArray(e.format));
        QCOMPARE(reader.size(), e.size);
        QVERIFY2(collection.contains(QStringLiteral("<file alias=\"%1\">%1</file>").arg(rel)), e.path);
    }
    // Small files: a face is a few hundred bytes, not width x height x 4.
    QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("ok/images/4k/default/search/Settings BG.png"))).size() < 2000);
}

void tst_imagegen::stateFolderSetsTheFaceColour_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("look");
    QTest::newRow("default") << "4k/default/A.png\t40x20\tA" << "light";
    QTest::newRow("white") << "Orvane/white/A.bmp\t40x20\tA" << "light";
    QTest::newRow("green") << "Kel/green/A.png\t40x20\tA" << "green";
    QTest::newRow("red") << "red/png/A.png\t40x20\tA" << "red";
    QTest::newRow("yellow") << "Nolvix/yellow/A.bmp\t40x20\tA" << "yellow";
    QTest::newRow("first state wins") << "green/red/A.png\t40x20\tA" << "green";
    QTest::newRow("no label is dark") << "4k/green/bg.png\t40x20\t" << "dark";
    QTest::newRow("state only as a whole segment") << "StyleSheet/greenish.png\t40x20\tA" << "grey";
}

// Sampled inside the border, away from the centred label.
void tst_imagegen::stateFolderSetsTheFaceColour()
{
    QFETCH(QString, line);
    QFETCH(QString, look);
    const QString out = QStringLiteral("colour-") + QTest::currentDataTag();
    const Run run = generate(out, {writeManifest(out + QStringLiteral(".txt"), line.toUtf8() + '\n')});
    QCOMPARE(run.exitCode, 0);
    const QImage image(m_dir.filePath(out + QStringLiteral("/images/") + line.section(QLatin1Char('\t'), 0, 0)));
    QVERIFY(!image.isNull());
    const QColor c = image.pixelColor(2, 2);
    const int r = c.red(), g = c.green(), b = c.blue();
    if (look == QLatin1String("light"))
        QVERIFY(r > 200 && g > 200 && b > 200);
    else if (look == QLatin1String("green"))
        QVERIFY(g > r + 50 && g > b + 50);
    else if (look == QLatin1String("red"))
        QVERIFY(r > g + 80 && r > b + 80);
    else if (look == QLatin1String("yellow"))
        QVERIFY(r > 150 && g > 150 && b < 100);
    else if (look == QLatin1String("dark"))
        QVERIFY(r < 80 && g < 80 && b < 80);
    else
        QVERIFY(qAbs(r - g) < 10 && qAbs(g - b) < 10 && r >= 80 && r <= 200);
}

void tst_imagegen::rejectsBadLines_data()
{
    QTest::addColumn<QByteArray>("badLine");
    QTest::newRow("no size") << QByteArray("4k/default/A.png");
    QTest::newRow("blanks for tabs") << QByteArray("4k/default/A.png 80x50 A");
    QTest::newRow("too many fields") << QByteArray("4k/default/A.png\t80x50\tA\tB");
    QTest::newRow("size without x") << QByteArray("4k/default/A.png\t80*50\tA");
    QTest::newRow("zero width") << QByteArray("4k/default/A.png\t0x50\tA");
    QTest::newRow("huge") << QByteArray("4k/default/A.png\t90000x50\tA");
    QTest::newRow("other format") << QByteArray("4k/default/A.jpg\t80x50\tA");
    QTest::newRow("absolute path") << QByteArray("/tmp/A.png\t80x50\tA");
    QTest::newRow("climbs out") << QByteArray("4k/../../A.png\t80x50\tA");
    QTest::newRow("empty first segment") << QByteArray("//4k/A.png\t80x50\tA");
    QTest::newRow("empty last segment") << QByteArray("4k/A.png/\t80x50\tA");
}

// The error names the manifest and the line, and nothing is listed for rcc.
void tst_imagegen::rejectsBadLines()
{
    QFETCH(QByteArray, badLine);
    const QString out = QStringLiteral("bad-") + QString::number(qHash(badLine));
    const QString manifest = writeManifest(out + QStringLiteral(".txt"),
                                           "# ok so far\n4k/default/B.png\t80x50\tB\n" + badLine + '\n');
    const Run run = generate(out, {manifest});
    QVERIFY(run.exitCode != 0);
    QVERIFY2(run.errors.contains(manifest + QStringLiteral(":3")), qPrintable(run.errors));
    QVERIFY(!QFile::exists(m_dir.filePath(out + QStringLiteral("/images.qrc"))));
}

void tst_imagegen::conflictingDuplicateNamesBothLines()
{
    const QString a = writeManifest(QStringLiteral("dup-a.txt"), "4k/default/CUT.png\t80x50\tCUT\n");
    const QString b = writeManifest(QStringLiteral("dup-b.txt"), "\n4k/default/CUT.png\t80x40\tCUT\n");
    const Run run = generate(QStringLiteral("dup"), {a, b});
    QVERIFY(run.exitCode != 0);
    QVERIFY2(run.errors.contains(b + QStringLiteral(":2")), qPrintable(run.errors));
    QVERIFY2(run.errors.contains(a + QStringLiteral(":1")), qPrintable(run.errors));
}

// The program spells some faces with a doubled slash; the resource lookup
// collapses it, so the image is drawn and listed once under the single-slash
// path, and the two spellings must agree like any duplicate.
void tst_imagegen::doubledSlashIsTheSingleSlashImage()
{
    const QString a = writeManifest(QStringLiteral("slash-a.txt"), "green//png/1.png\t56x56\t1\n");
    const QString b = writeManifest(QStringLiteral("slash-b.txt"), "green/png/1.png\t56x56\t1\n");
    const Run run = generate(QStringLiteral("slash"), {a, b});
    QCOMPARE(run.exitCode, 0);
    QFile qrc(m_dir.filePath(QStringLiteral("slash/images.qrc")));
    QVERIFY(qrc.open(QIODevice::ReadOnly));
    const QString collection = QString::fromUtf8(qrc.readAll());
    QCOMPARE(collection.count(QLatin1String("<file ")), 1);
    QVERIFY(collection.contains(
        QLatin1String("<file alias=\"images/green/png/1.png\">images/green/png/1.png</file>")));
    QCOMPARE(QImageReader(m_dir.filePath(QStringLiteral("slash/images/green/png/1.png"))).size(),
             QSize(56, 56));

    const QString c = writeManifest(QStringLiteral("slash-c.txt"), "red//png/1.png\t56x56\t1\n");
    const QString d = writeManifest(QStringLiteral("slash-d.txt"), "red/png/1.png\t40x40\t1\n");
    const Run conflict = generate(QStringLiteral("slash-conflict"), {c, d});
    QVERIFY(conflict.exitCode != 0);
    QVERIFY2(conflict.errors.contains(d + QStringLiteral(":1")), qPrintable(conflict.errors));
    QVERIFY2(conflict.errors.contains(c + QStringLiteral(":1")), qPrintable(conflict.errors));
}

QTEST_GUILESS_MAIN(tst_imagegen)
#include "tst_imagegen.moc"
