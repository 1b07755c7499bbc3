// Runs the image generator on small manifests: what it draws, what it lists
// for rcc, and how it rejects bad lines; and looks at the program's own
// images, drawn from its manifests, where they sit.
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

// The colours a state look names: light, green, red, yellow, dark, grey.
bool hasLook(const QColor &c, const QString &look)
{
    const int r = c.red(), g = c.green(), b = c.blue();
    if (look == QLatin1String("light"))
        return r > 200 && g > 200 && b > 200;
    if (look == QLatin1String("green"))
        return g > r + 50 && g > b + 50;
    if (look == QLatin1String("red"))
        return r > g + 80 && r > b + 80;
    if (look == QLatin1String("yellow"))
        return r > 150 && g > 150 && b < 100;
    if (look == QLatin1String("dark"))
        return r < 80 && g < 80 && b < 80;
    return qAbs(r - g) < 10 && qAbs(g - b) < 10 && r >= 80 && r <= 200;
}

// What a person sees of a pixel laid over its ground.
QColor over(const QColor &pixel, const QColor &ground)
{
    const double a = pixel.alphaF();
    return QColor::fromRgbF(pixel.redF() * a + ground.redF() * (1 - a),
                            pixel.greenF() * a + ground.greenF() * (1 - a),
                            pixel.blueF() * a + ground.blueF() * (1 - a));
}

// Pixels that a person tells apart from the ground at a glance.
int pixelsStandingOut(const QImage &image, const QColor &ground)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAbs(over(image.pixelColor(x, y), ground).lightness() - ground.lightness()) >= 60)
                ++count;
        }
    }
    return count;
}

// An image stands out when at least half an outline's worth of it does.
bool standsOut(const QImage &image, const QColor &ground)
{
    return pixelsStandingOut(image, ground) >= image.width() + image.height();
}

int inkIn(const QImage &image, const QRect &strip)
{
    int count = 0;
    for (int y = strip.top(); y <= strip.bottom(); ++y) {
        for (int x = strip.left(); x <= strip.right(); ++x)
            count += image.pixelColor(x, y).alpha() > 127 ? 1 : 0;
    }
    return count;
}

// Share of the positions at which two images of one size show other colours.
double shareDiffering(const QImage &a, const QImage &b, const QColor &ground)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = over(a.pixelColor(x, y), ground);
            const QColor q = over(b.pixelColor(x, y), ground);
            if (qAbs(p.red() - q.red()) + qAbs(p.green() - q.green()) + qAbs(p.blue() - q.blue()) >= 60)
                ++differing;
        }
    }
    return double(differing) / (a.width() * a.height());
}

// A ground is an image of the tree (its centre is what lies under the image
// drawn on it) or a colour the style sheets give.
QColor groundColour(const QString &ground)
{
    if (ground.startsWith(QLatin1Char('#')))
        return QColor(ground);
    const QImage image(QStringLiteral(":/images/") + ground);
    return image.pixelColor(image.width() / 2, image.height() / 2);
}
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
    void unlabelledKindStandsOut_data();
    void unlabelledKindStandsOut();
    void backgroundIsAPlainFill();
    void arrowPointsItsWay_data();
    void arrowPointsItsWay();
    void arrowTakesItsFolderColour_data();
    void arrowTakesItsFolderColour();
    void lampShowsItsState_data();
    void lampShowsItsState();
    void programImagesStandOutWhereTheySit_data();
    void programImagesStandOutWhereTheySit();
    void programStatesOfOneControlDiffer_data();
    void programStatesOfOneControlDiffer();

private:
    QImage drawOne(const QString &line);
};

// Draws the image of one manifest line and reads it back.
QImage tst_imagegen::drawOne(const QString &line)
{
    const QString out = QStringLiteral("one-") + QString::number(qHash(line));
    const Run run = generate(out, {writeManifest(out + QStringLiteral(".txt"), line.toUtf8() + '\n')});
    if (run.exitCode != 0)
        qWarning("%s", qPrintable(run.errors));
    return QImage(m_dir.filePath(out + QStringLiteral("/images/") + line.section(QLatin1Char('\t'), 0, 0)))
        .convertToFormat(QImage::Format_ARGB32);
}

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
    QVERIFY(hasLook(image.pixelColor(2, 2), look));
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
    QTest::newRow("unknown look") << QByteArray("4k/default/A.png\t80x50\t\tknob");
    QTest::newRow("two kinds") << QByteArray("4k/default/A.png\t80x50\t\thandle groove");
    QTest::newRow("two states") << QByteArray("4k/default/A.png\t80x50\tA\tgreen red");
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

// Each kind at a size the windows use, on the ground it is drawn on there:
// the window's grey (a background line), a panel, a groove, the grey of the
// classic spin boxes' buttons.
void tst_imagegen::unlabelledKindStandsOut_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("groundLine");
    const QString window = QStringLiteral("4k/default/bg.png\t40x40\t");
    QTest::newRow("fader handle") << "4k/default/Component 1.png\t38x40\t\thandle"
                                  << "4k/default/Rectangle 46.png\t25x282\t\tgroove";
    QTest::newRow("lever handle") << "4k/default/Component 2.png\t200x53\t\thandle" << window;
    QTest::newRow("groove") << "4k/default/Rectangle 46.png\t25x282\t\tgroove" << window;
    QTest::newRow("hairline groove") << "StyleSheet/limit.png\t2x200\t\tgroove" << window;
    QTest::newRow("flat groove") << "StyleSheet/limit2.png\t240x4\t\tgroove" << window;
    QTest::newRow("lamp off") << "4k/default/off.png\t16x16\t\tlamp" << window;
    QTest::newRow("lamp on") << "4k/green/on.png\t16x16\t\tlamp" << window;
    QTest::newRow("arrow on the window") << "4k/default/setting/Vector 1.png\t16x10\t\tarrow-down" << window;
    QTest::newRow("arrow on a spin button") << "StyleSheet/toleft.png\t12x20\t\tarrow-left"
                                            << "StyleSheet/spin.png\t12x20\t\tface #535353";
    QTest::newRow("logo") << "4k/default/logo.png\t30x22\t\tlogo" << window;
    QTest::newRow("panel") << "StyleSheet/PGM.png\t591x140\t\tpanel" << window;
    QTest::newRow("blank key") << "Estrin/white/NULL.bmp\t36x36\t\tface" << window;
}

void tst_imagegen::unlabelledKindStandsOut()
{
    QFETCH(QString, line);
    QFETCH(QString, groundLine);
    const QImage image = drawOne(line);
    QVERIFY(!image.isNull());
    QColor ground;
    if (groundLine.contains(QLatin1Char('#'))) {
        ground = QColor(groundLine.section(QLatin1Char(' '), -1));
    } else {
        const QImage below = drawOne(groundLine);
        QVERIFY(!below.isNull());
        ground = below.pixelColor(below.width() / 2, below.height() / 2);
    }
    QVERIFY2(standsOut(image, ground), qPrintable(QStringLiteral("%1 of %2 pixels stand out")
                                                      .arg(pixelsStandingOut(image, ground))
                                                      .arg(image.width() * image.height())));
}

void tst_imagegen::backgroundIsAPlainFill()
{
    const QImage image = drawOne(QStringLiteral("4k/default/Defoult bg.png\t300x200\t"));
    QVERIFY(!image.isNull());
    const QRgb fill = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixel(x, y), fill);
    }
    QVERIFY(QColor(fill).lightness() < 80);
}

// The ink lies at the base, away from the point: a minus key cannot be taken
// for a plus key.
void tst_imagegen::arrowPointsItsWay_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("base");
    QTest::newRow("down") << "arrow-down" << QSize(16, 10) << "top";
    QTest::newRow("up") << "arrow-up" << QSize(16, 10) << "bottom";
    QTest::newRow("left") << "arrow-left" << QSize(10, 16) << "right";
    QTest::newRow("right") << "arrow-right" << QSize(10, 16) << "left";
}

void tst_imagegen::arrowPointsItsWay()
{
    QFETCH(QString, look);
    QFETCH(QSize, size);
    QFETCH(QString, base);
    const QImage image = drawOne(QStringLiteral("4k/default/setting/A.png\t%1x%2\t\t%3")
                                     .arg(size.width()).arg(size.height()).arg(look));
    QVERIFY(!image.isNull());
    const int w = image.width(), h = image.height();
    const QRect top(0, 0, w, h / 3), bottom(0, h - h / 3, w, h / 3);
    const QRect left(0, 0, w / 3, h), right(w - w / 3, 0, w / 3, h);
    const struct {
        const char *side;
        QRect strip, opposite;
    } sides[] = {{"top", top, bottom}, {"bottom", bottom, top}, {"left", left, right}, {"right", right, left}};
    for (const auto &side : sides) {
        if (base == QLatin1String(side.side))
            QVERIFY2(inkIn(image, side.strip) > 2 * inkIn(image, side.opposite),
                     qPrintable(QStringLiteral("%1 against %2").arg(inkIn(image, side.strip))
                                    .arg(inkIn(image, side.opposite))));
    }
}

void tst_imagegen::arrowTakesItsFolderColour_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QColor>("ink");
    QTest::newRow("idle folder") << "4k/default/setting/A.png" << QColor(0xe6, 0xe6, 0xe6);
    QTest::newRow("grey folder") << "4k/grey/setting/A.png" << QColor(0x78, 0x78, 0x78);
    QTest::newRow("no state folder") << "StyleSheet/A.png" << QColor(0xe6, 0xe6, 0xe6);
}

// Grey is the settings pages' colour for what cannot be changed: the arrows
// of a fixed field are drawn in it.
void tst_imagegen::arrowTakesItsFolderColour()
{
    QFETCH(QString, path);
    QFETCH(QColor, ink);
    const QImage image = drawOne(path + QStringLiteral("\t10x16\t\tarrow-right"));
    QVERIFY(!image.isNull());
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 0)
                continue;
            ++inked;
            QCOMPARE(c, ink);
        }
    }
    QVERIFY(inked > 10);
}

void tst_imagegen::lampShowsItsState_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("look");
    QTest::newRow("off") << "4k/default/off.png\t16x16\t\tlamp" << "grey";
    QTest::newRow("green") << "4k/green/on.png\t16x16\t\tlamp" << "green";
    QTest::newRow("red") << "4k/red/on.png\t16x16\t\tlamp" << "red";
    QTest::newRow("state in the look") << "Mavrel/StyleSheet/KX_S.png\t128x128\t\tlamp green" << "green";
}

// The centre shows the state; the corners stay see-through, so the disc is
// round on any ground.
void tst_imagegen::lampShowsItsState()
{
    QFETCH(QString, line);
    QFETCH(QString, look);
    const QImage image = drawOne(line);
    QVERIFY(!image.isNull());
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QVERIFY(hasLook(image.pixelColor(image.width() / 2, image.height() / 2), look));
}

// The program's own images, as its manifests have them drawn, on what lies
// under them in the windows.
void tst_imagegen::programImagesStandOutWhereTheySit_data()
{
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
    for (const auto &row : rows)
        QTest::newRow(row.image) << row.image << row.ground;
}

void tst_imagegen::programImagesStandOutWhereTheySit()
{
    QFETCH(QString, image);
    QFETCH(QString, ground);
    const QImage drawn = QImage(QStringLiteral(":/images/") + image).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!drawn.isNull());
    const QColor under = groundColour(ground);
    QVERIFY2(standsOut(drawn, under), qPrintable(QStringLiteral("%1 of %2 pixels stand out")
                                                      .arg(pixelsStandingOut(drawn, under))
                                                      .arg(drawn.width() * drawn.height())));
}

// Idle and lit, idle and pressed, idle and hovered, closed and open: a
// person must see the change.
void tst_imagegen::programStatesOfOneControlDiffer_data()
{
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
    QCOMPARE(a.size(), b.size());
    const double share = shareDiffering(a, b, QColor(0x2b, 0x2b, 0x2b));
    QVERIFY2(share >= 0.2, qPrintable(QString::number(share)));
}

QTEST_GUILESS_MAIN(tst_imagegen)
#include "tst_imagegen.moc"
