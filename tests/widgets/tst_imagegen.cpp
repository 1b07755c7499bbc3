// Runs the image generator on small manifests: what it draws, in the face
// colour its state folder sets, what it lists for rcc, and how it rejects bad
// lines; and looks at the program's own images, drawn from its manifests,
// where they sit. The other looks it draws are tested in tst_imagegen_looks.
#include "imagegendir.h"
#include "pixellooks.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtTest>

namespace {
// Share of the positions at which two images of one size show other colours.
double shareDiffering(const QImage &a, const QImage &b, const QColor &ground)
{
    // Both images must have the same size and hold pixels, since b is read at the positions of a
    // and the count is divided by the area. The caller checks both first.
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // Blended before comparing, so that fully transparent pixels count as equal whatever
            // colour they carry.
            const QColor p = over(a.pixelColor(x, y), ground);
            const QColor q = over(b.pixelColor(x, y), ground);
            // The differences of the three channels are added up: 20 in each reaches the limit,
            // and so does 60 in one alone.
            if (qAbs(p.red() - q.red()) + qAbs(p.green() - q.green()) + qAbs(p.blue() - q.blue()) >= 60)
                ++differing;
        }
    }
    // The cast comes before the division, which would otherwise drop the fraction and give 0 for
    // nearly every pair.
    return double(differing) / (a.width() * a.height());
}

// A ground is an image of the tree (its centre is what lies under the image
// drawn on it) or a colour the style sheets give.
QColor groundColour(const QString &ground)
{
    // The leading # is what tells a colour from an image path, so no ground image may have a path
    // starting with it.
    if (ground.startsWith(QLatin1Char('#')))
        return QColor(ground);
    const QImage image(QStringLiteral(":/images/") + ground);
    // Integer halves stay inside the image: 30x21 is sampled at (15, 10).
    return image.pixelColor(image.width() / 2, image.height() / 2);
}
} // namespace

// Two groups of tests share this class. The first writes manifests, runs the generator through
// m_dir and inspects the output folder and exit code. The second, the tests whose names start with
// "program", runs nothing: it reads the images compiled in under ":/images/" and judges them with
// the helpers above and those of pixellooks.h.
class tst_imagegen : public QObject
{
    Q_OBJECT

private:
    // One folder serves all tests and data rows, so every run needs a manifest name and an output
    // name of its own; otherwise files left by one run could be taken for the result of another.
    ImagegenDir m_dir;

private slots:
    void drawsEveryListedImage();
    void stateFolderSetsTheFaceColour_data();
    void stateFolderSetsTheFaceColour();
    void rejectsBadLines_data();
    void rejectsBadLines();
    void conflictingDuplicateNamesBothLines();
    void doubledSlashIsTheSingleSlashImage();
    void programImagesStandOutWhereTheySit_data();
    void programImagesStandOutWhereTheySit();
    void programStatesOfOneControlDiffer_data();
    void programStatesOfOneControlDiffer();
};

// Two manifests with comments, blanks, a path with blanks, an identical
// duplicate and both formats: every image exists at its size and format,
// and the collection lists each once under its alias.
void tst_imagegen::drawsEveryListedImage()
{
    // The "Settings BG" line ends in an empty label and a carriage return, and must still be drawn
    // like the others.
    const QString a = m_dir.writeManifest(QStringLiteral("a.txt"),
                                    "# faces\n"
                                    "\n"
                                    "4k/default/CUT.png\t80x50\tCUT\n"
                                    "4k/default/search/Settings BG.png\t300x120\t\r\n"
                                    "green/AUTO.bmp\t60x30\tAUTO\n");
    // The first image repeats the one in a.txt field for field, which is allowed. The last line
    // has only two fields, so the label may be missing altogether.
    const QString b = m_dir.writeManifest(QStringLiteral("b.txt"),
                                    "   # indented comment\n"
                                    "4k/default/CUT.png\t80x50\tCUT\n"
                                    "StyleSheet/min.png\t30x21\n");
    const ImagegenDir::Run run = m_dir.generate(QStringLiteral("ok"), {a, b});
    QCOMPARE(run.exitCode, 0);

    // Five image lines in the two manifests make four images, because CUT.png is listed twice.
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
    // The blank after "file" keeps the closing tags out of the count. Together with the alias
    // checks below, a count of 4 means that nothing is listed twice and nothing extra is listed.
    QCOMPARE(collection.count(QLatin1String("<file ")), 4);
    for (const auto &e : expected) {
        // The collection sits in the output folder itself and names its files relative to it, so
        // the same path serves as alias and as file name.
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

// The state folder stands at different depths in these rows, first in "red/png" and second in
// "4k/default", since its place in the path must not matter.
void tst_imagegen::stateFolderSetsTheFaceColour_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("look");
    QTest::newRow("default") << "4k/default/A.png\t40x20\tA" << "light";
    // The white folder gives the same look as the default one.
    QTest::newRow("white") << "Orvane/white/A.bmp\t40x20\tA" << "light";
    QTest::newRow("green") << "Kel/green/A.png\t40x20\tA" << "green";
    QTest::newRow("red") << "red/png/A.png\t40x20\tA" << "red";
    QTest::newRow("yellow") << "Nolvix/yellow/A.bmp\t40x20\tA" << "yellow";
    // Two state folders in one path: the one further left decides, so the face is green and not
    // red.
    QTest::newRow("first state wins") << "green/red/A.png\t40x20\tA" << "green";
    // An empty label overrules the folder: the path holds "green", yet the image is dark.
    QTest::newRow("no label is dark") << "4k/green/bg.png\t40x20\t" << "dark";
    // "greenish" only begins with a state's name, so it sets no state and the face stays grey.
    QTest::newRow("state only as a whole segment") << "StyleSheet/greenish.png\t40x20\tA" << "grey";
}

// Sampled inside the border, away from the centred label.
void tst_imagegen::stateFolderSetsTheFaceColour()
{
    QFETCH(QString, line);
    QFETCH(QString, look);
    // The tag keeps the rows apart in the shared folder; blanks in it, as in "colour-first state
    // wins", become part of the file names.
    const QString out = QStringLiteral("colour-") + QTest::currentDataTag();
    const QString manifest = m_dir.writeManifest(out + QStringLiteral(".txt"), line.toUtf8() + '\n');
    const ImagegenDir::Run run = m_dir.generate(out, {manifest});
    QCOMPARE(run.exitCode, 0);
    // The first field of the line is also the path of the image below "images".
    const QImage image(m_dir.filePath(out + QStringLiteral("/images/") + line.section(QLatin1Char('\t'), 0, 0)));
    QVERIFY(!image.isNull());
    QVERIFY(hasLook(image.pixelColor(2, 2), look));
}

// Each row is a single line with one thing wrong in its fields, size, path or look words. The test
// puts it behind good lines, so a rejection can only come from this line.
void tst_imagegen::rejectsBadLines_data()
{
    QTest::addColumn<QByteArray>("badLine");
    QTest::newRow("no size") << QByteArray("4k/default/A.png");
    QTest::newRow("blanks for tabs") << QByteArray("4k/default/A.png 80x50 A");
    QTest::newRow("too many fields") << QByteArray("4k/default/A.png\t80x50\tA\tB");
    QTest::newRow("size without x") << QByteArray("4k/default/A.png\t80*50\tA");
    // A size needs both sides above zero, and the next row shows that it has an upper limit too.
    QTest::newRow("zero width") << QByteArray("4k/default/A.png\t0x50\tA");
    QTest::newRow("huge") << QByteArray("4k/default/A.png\t90000x50\tA");
    QTest::newRow("other format") << QByteArray("4k/default/A.jpg\t80x50\tA");
    QTest::newRow("absolute path") << QByteArray("/tmp/A.png\t80x50\tA");
    // The first ".." only undoes "4k"; the second would put the image outside the folder of
    // images.
    QTest::newRow("climbs out") << QByteArray("4k/../../A.png\t80x50\tA");
    // Empty segments are refused at the start and at the end of a path. Between two names a
    // doubled slash is accepted, as doubledSlashIsTheSingleSlashImage() shows.
    QTest::newRow("empty first segment") << QByteArray("//4k/A.png\t80x50\tA");
    QTest::newRow("empty last segment") << QByteArray("4k/A.png/\t80x50\tA");
    QTest::newRow("unknown look") << QByteArray("4k/default/A.png\t80x50\t\tknob");
    // The fourth field holds words parted by blanks, and it may name no more than one kind and, as
    // the next row shows, one state.
    QTest::newRow("two kinds") << QByteArray("4k/default/A.png\t80x50\t\thandle groove");
    QTest::newRow("two states") << QByteArray("4k/default/A.png\t80x50\tA\tgreen red");
}

// The error names the manifest and the line, and nothing is listed for rcc.
void tst_imagegen::rejectsBadLines()
{
    QFETCH(QByteArray, badLine);
    // The bad lines hold slashes and tabs, which do not suit a file name, so a hash of the line
    // names the manifest and the folder. A fresh folder also matters for the last check, which
    // looks for a file that must not exist.
    const QString out = QStringLiteral("bad-") + QString::number(qHash(badLine));
    const QString manifest = m_dir.writeManifest(out + QStringLiteral(".txt"),
                                           "# ok so far\n4k/default/B.png\t80x50\tB\n" + badLine + '\n');
    const ImagegenDir::Run run = m_dir.generate(out, {manifest});
    // generate() reports a crash as -1, which passes here as well; it is the check of the message
    // that tells a proper rejection from a crash.
    QVERIFY(run.exitCode != 0);
    QVERIFY2(run.errors.contains(manifest + QStringLiteral(":3")), qPrintable(run.errors));
    // The good second line must not be listed either: one bad line leaves the whole run without a
    // collection.
    QVERIFY(!QFile::exists(m_dir.filePath(out + QStringLiteral("/images.qrc"))));
}

void tst_imagegen::conflictingDuplicateNamesBothLines()
{
    const QString a = m_dir.writeManifest(QStringLiteral("dup-a.txt"), "4k/default/CUT.png\t80x50\tCUT\n");
    const QString b = m_dir.writeManifest(QStringLiteral("dup-b.txt"), "\n4k/default/CUT.png\t80x40\tCUT\n");
    const ImagegenDir::Run run = m_dir.generate(QStringLiteral("dup"), {a, b});
    QVERIFY(run.exitCode != 0);
    QVERIFY2(run.errors.contains(b + QStringLiteral(":2")), qPrintable(run.errors));
    // The error also has to point back to the first listing, in the other manifest, so that both
    // sides of the conflict can be found.
    QVERIFY2(run.errors.contains(a + QStringLiteral(":1")), qPrintable(run.errors));
}

// The program spells some faces with a doubled slash; the resource lookup
// collapses it, so the image is drawn and listed once under the single-slash
// path, and the two spellings must agree like any duplicate.
void tst_imagegen::doubledSlashIsTheSingleSlashImage()
{
    // Apart from the slashes the two lines are equal, so they count as an identical duplicate and
    // the run succeeds.
    const QString a = m_dir.writeManifest(QStringLiteral("slash-a.txt"), "green//png/1.png\t56x56\t1\n");
    const QString b = m_dir.writeManifest(QStringLiteral("slash-b.txt"), "green/png/1.png\t56x56\t1\n");
    const ImagegenDir::Run run = m_dir.generate(QStringLiteral("slash"), {a, b});
    QCOMPARE(run.exitCode, 0);
    QFile qrc(m_dir.filePath(QStringLiteral("slash/images.qrc")));
    QVERIFY(qrc.open(QIODevice::ReadOnly));
    const QString collection = QString::fromUtf8(qrc.readAll());
    // One entry for two lines shows that the spellings were made equal before duplicates were
    // looked for.
    QCOMPARE(collection.count(QLatin1String("<file ")), 1);
    QVERIFY(collection.contains(
        QLatin1String("<file alias=\"images/green/png/1.png\">images/green/png/1.png</file>")));
    QCOMPARE(QImageReader(m_dir.filePath(QStringLiteral("slash/images/green/png/1.png"))).size(),
             QSize(56, 56));

    // Now the sizes differ, 56x56 against 40x40. This is a conflict only if both spellings are
    // taken as one path; compared as written, they would pass as two images.
    const QString c = m_dir.writeManifest(QStringLiteral("slash-c.txt"), "red//png/1.png\t56x56\t1\n");
    const QString d = m_dir.writeManifest(QStringLiteral("slash-d.txt"), "red/png/1.png\t40x40\t1\n");
    const ImagegenDir::Run conflict = m_dir.generate(QStringLiteral("slash-conflict"), {c, d});
    QVERIFY(conflict.exitCode != 0);
    QVERIFY2(conflict.errors.contains(d + QStringLiteral(":1")), qPrintable(conflict.errors));
    QVERIFY2(conflict.errors.contains(c + QStringLiteral(":1")), qPrintable(conflict.errors));
}

// The program's own images, as its manifests have them drawn, on what lies
// under them in the windows.
void tst_imagegen::programImagesStandOutWhereTheySit_data()
{
    // A ground can be a row of its own: "Component 1.png" is checked on "Rectangle 46.png", which
    // is itself checked on "Defoult bg.png". The whole stack is covered one layer at a time.
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("ground");
    const struct {
        const char *image;
        const char *ground;
    } rows[] = {
        {"4k/default/Component 1.png", "4k/default/Rectangle 46.png"},
        {"4k/default/Component 2.png", "4k/default/Rectangle 46.png"},
        {"4k/default/Rectangle 46.png", "4k/default/Defoult bg.png"},
        {"Kel/default/Component 1.png", "Kel/default/Rectangle 44.png"},
        {"Kel/default/Component 2.png", "Kel/default/Rectangle 44.png"},
        {"Kel/default/Rectangle 44.png", "Kel/default/Defoult BG.png"},
        {"4k/default/off.png", "4k/default/Defoult bg.png"},
        {"4k/green/on.png", "4k/default/Defoult bg.png"},
        {"4k/default/logo.png", "#2b2b2b"},
        {"4k/default/setting/Vector 1.png", "4k/default/childer_bk.png"},
        {"4k/default/setting/Vector 2.png", "4k/default/childer_bk.png"},
        {"4k/default/setting/VectorLeft.png", "4k/default/childer_bk.png"},
        {"4k/default/setting/VectorRight.png", "4k/default/childer_bk.png"},
        {"StyleSheet/toleft.png", "#535353"},
        {"StyleSheet/toright.png", "#535353"},
        {"StyleSheet/vslider.png", "StyleSheet/vsliderbg.png"},
        {"StyleSheet/vslider_2.png", "StyleSheet/vsliderbg.png"},
        {"StyleSheet/vsliderbg.png", "StyleSheet/bottom_label_2.png"},
        {"StyleSheet/PGM.png", "#2b2b2b"},
        {"StyleSheet/limit.png", "#2b2b2b"},
        {"StyleSheet/limit2.png", "#3a3a3a"},
        {"4k/default/search/Subtract.png", "4k/default/search/Settings BG.png"},
        {"4k/default/search/Rectangle 71.png", "4k/default/search/Subtract.png"},
        {"Mavrel/StyleSheet/KX.png", "4k/default/childer_bk.png"},
        {"Estrin/white/NULL.bmp", "#3a3a3a"},
        {"StyleSheet/set_1.png", "StyleSheet/bottom_label_2.png"},
        {"StyleSheet/read.png", "StyleSheet/bottom_label_2.png"},
        {"StyleSheet/getBack.png", "StyleSheet/bottom_label_2.png"},
    };
    // The image path serves as the row's name, so a failure names the image. Each image is listed
    // once; a second ground for one of them would give two rows of the same name.
    for (const auto &row : rows)
        QTest::newRow(row.image) << row.image << row.ground;
}

void tst_imagegen::programImagesStandOutWhereTheySit()
{
    QFETCH(QString, image);
    QFETCH(QString, ground);
    // Converting a null image gives a null image again, so the check below still catches a path
    // that is not among the resources.
    const QImage drawn = QImage(QStringLiteral(":/images/") + image).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!drawn.isNull());
    const QColor under = groundColour(ground);
    // The text gives the number of pixels that stand out and the total, which shows how far a
    // failing image is from the limit.
    QVERIFY2(standsOut(drawn, under), qPrintable(standingOutText(drawn, under)));
}

// Idle and lit, idle and pressed, idle and hovered, closed and open: a
// person must see the change.
void tst_imagegen::programStatesOfOneControlDiffer_data()
{
    // Rows have tags of their own because one image can take part in several pairs, as "Vector
    // 1.png" does.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    const struct {
        const char *tag, *first, *second;
    } rows[] = {
        {"lever lights", "4k/default/off.png", "4k/green/on.png"},
        {"SEARCH", "4k/default/search/SEARCH_D.png", "4k/default/search/SEARCH_G.png"},
        {"EXIT", "4k/default/search/EXIT_D.png", "4k/default/search/EXIT_G.png"},
        {"drop-down closed and open", "4k/default/setting/Vector 1.png", "4k/default/setting/Vector 2.png"},
        {"spin box minus and plus", "4k/default/setting/VectorLeft.png", "4k/default/setting/VectorRight.png"},
        {"spin box plus, changeable and fixed", "4k/default/setting/VectorRight.png",
         "4k/grey/setting/VectorRight.png"},
        {"drop-down, changeable and fixed", "4k/default/setting/Vector 1.png", "4k/grey/setting/Vector 1.png"},
        {"classic spin box minus and plus", "StyleSheet/toleft.png", "StyleSheet/toright.png"},
        {"joystick base", "Mavrel/StyleSheet/KX.png", "Mavrel/StyleSheet/KX_S.png"},
        {"bottom bar set key", "StyleSheet/set_1.png", "StyleSheet/set_black.png"},
        {"switcher address dialog keys", "StyleSheet/button.png", "StyleSheet/btn.bmp"},
        {"Kel MIX", "Kel/default/AFV (2).png", "Kel/green/AFV.png"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.tag) << row.first << row.second;
}

void tst_imagegen::programStatesOfOneControlDiffer()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    const QImage a = QImage(QStringLiteral(":/images/") + first).convertToFormat(QImage::Format_ARGB32);
    const QImage b = QImage(QStringLiteral(":/images/") + second).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!a.isNull() && !b.isNull());
    // Has to come before shareDiffering(), which walks over the first image and reads the second
    // at the same positions.
    QCOMPARE(a.size(), b.size());
    // The ground is the dark grey that the rows above write as #2b2b2b. It only affects pixels
    // that are not opaque; opaque ones are compared as they are.
    const double share = shareDiffering(a, b, QColor(0x2b, 0x2b, 0x2b));
    // A fifth of the positions must change: of the 4000 pixels of an 80x50 image, 800. The share
    // itself is printed when there are fewer.
    QVERIFY2(share >= 0.2, qPrintable(QString::number(share)));
}

// Images can be read and compared without a GUI application, so the tests need no display.
QTEST_GUILESS_MAIN(tst_imagegen)
#include "tst_imagegen.moc"
