// Runs the image generator on small manifests and looks at what it draws:
// the kinds without a label on their grounds, plain backgrounds, arrows and
// lamps.
#include "imagegendir.h"
#include "pixellooks.h"

#include <QImage>
#include <QtTest>

namespace {
// Counts the pixels of the strip whose alpha is above 127, so faint edge pixels are left out.
// QRect::bottom() and right() are the last row and column inside the rectangle, hence the <= in
// both loops. The strip has to lie within the image, because pixelColor() has no valid colour to
// give outside it.
int inkIn(const QImage &image, const QRect &strip)
{
    int count = 0;
    for (int y = strip.top(); y <= strip.bottom(); ++y) {
        for (int x = strip.left(); x <= strip.right(); ++x)
            count += image.pixelColor(x, y).alpha() > 127 ? 1 : 0;
    }
    return count;
}
} // namespace

class tst_imagegen_looks : public QObject
{
    Q_OBJECT

private:
    // QtTest runs every slot and data row on the same object, so this one directory serves all the
    // draws, whether made directly or through drawOne().
    ImagegenDir m_dir;

    // Draws a manifest of one line and hands back its image by value, since the list it comes from
    // is a temporary. Callers test isNull() before they read pixels.
    QImage drawOne(const QString &line) { return m_dir.draw({line}).constFirst(); }

private slots:
    void unlabelledKindStandsOut_data();
    void unlabelledKindStandsOut();
    void backgroundIsAPlainFill();
    void arrowPointsItsWay_data();
    void arrowPointsItsWay();
    void arrowTakesItsFolderColour_data();
    void arrowTakesItsFolderColour();
    void lampShowsItsState_data();
    void lampShowsItsState();
};

// Each kind at a size the windows use, on the ground it is drawn on there:
// the window's grey (a background line), a panel, a groove, the grey of the
// classic spin boxes' buttons. A ground line is drawn in the image's run.
void tst_imagegen_looks::unlabelledKindStandsOut_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("groundLine");
    // Manifest fields are separated by tabs: path, size, a field left empty here, then the look.
    // This line stops before the look, which makes it a plain background.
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
    // This ground is given by the colour at the end of its line; the '#' tells the test to read it
    // from the text instead of drawing it.
    QTest::newRow("arrow on a spin button") << "StyleSheet/toleft.png\t12x20\t\tarrow-left"
                                            << "StyleSheet/spin.png\t12x20\t\tface #535353";
    QTest::newRow("logo") << "4k/default/logo.png\t30x22\t\tlogo" << window;
    QTest::newRow("panel") << "StyleSheet/PGM.png\t591x140\t\tpanel" << window;
    QTest::newRow("blank key") << "Estrin/white/NULL.bmp\t36x36\t\tface" << window;
}

void tst_imagegen_looks::unlabelledKindStandsOut()
{
    QFETCH(QString, line);
    QFETCH(QString, groundLine);
    // With a colour in the ground line only one image is drawn, so drawn.at(1) exists only in the
    // other case.
    const bool groundIsAColour = groundLine.contains(QLatin1Char('#'));
    const QList<QImage> drawn = m_dir.draw(groundIsAColour ? QStringList{line} : QStringList{line, groundLine});
    const QImage &image = drawn.at(0);
    QVERIFY(!image.isNull());
    QColor ground;
    if (groundIsAColour) {
        // Takes what follows the last blank: "...face #535353" gives "#535353".
        ground = QColor(groundLine.section(QLatin1Char(' '), -1));
    } else {
        const QImage &below = drawn.at(1);
        QVERIFY(!below.isNull());
        // The middle pixel stands for the whole ground, clear of any edge: (20, 20) for the 40x40
        // window, (12, 141) for the 25x282 groove.
        ground = below.pixelColor(below.width() / 2, below.height() / 2);
    }
    QVERIFY2(standsOut(image, ground), qPrintable(standingOutText(image, ground)));
}

void tst_imagegen_looks::backgroundIsAPlainFill()
{
    const QImage image = drawOne(QStringLiteral("4k/default/Defoult bg.png\t300x200\t"));
    QVERIFY(!image.isNull());
    // The corner pixel is the reference for all others. QRgb includes alpha, so a change in
    // opacity fails the comparison as well.
    const QRgb fill = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixel(x, y), fill);
    }
    // Lightness runs from 0 to 255 and for a grey equals its channel value: 79 (#4f4f4f) still
    // passes, 80 does not.
    QVERIFY(QColor(fill).lightness() < 80);
}

// The ink lies at the base, away from the point: a minus key cannot be taken
// for a plus key.
void tst_imagegen_looks::arrowPointsItsWay_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("base");
    // A downward arrow is widest at the top, so the base is named as the side opposite to the
    // point.
    QTest::newRow("down") << "arrow-down" << QSize(16, 10) << "top";
    QTest::newRow("up") << "arrow-up" << QSize(16, 10) << "bottom";
    QTest::newRow("left") << "arrow-left" << QSize(10, 16) << "right";
    QTest::newRow("right") << "arrow-right" << QSize(10, 16) << "left";
}

void tst_imagegen_looks::arrowPointsItsWay()
{
    QFETCH(QString, look);
    QFETCH(QSize, size);
    QFETCH(QString, base);
    const QImage image = drawOne(QStringLiteral("4k/default/setting/A.png\t%1x%2\t\t%3")
                                     .arg(size.width()).arg(size.height()).arg(look));
    QVERIFY(!image.isNull());
    const int w = image.width(), h = image.height();
    // Integer division keeps opposite strips the same size, so their counts compare fairly. At
    // height 10 each is 3 rows: 0 to 2 at the top, 7 to 9 at the bottom.
    const QRect top(0, 0, w, h / 3), bottom(0, h - h / 3, w, h / 3);
    const QRect left(0, 0, w / 3, h), right(w - w / 3, 0, w / 3, h);
    const struct {
        const char *side;
        QRect strip, opposite;
    } sides[] = {{"top", top, bottom}, {"bottom", bottom, top}, {"left", left, right}, {"right", right, left}};
    // Only the entry named by base is checked, so a data row must use one of these four names. The
    // comparison is strict: 6 inked pixels opposite call for at least 13 at the base, and an empty
    // image fails because 0 is not more than 0.
    for (const auto &side : sides) {
        if (base == QLatin1String(side.side))
            QVERIFY2(inkIn(image, side.strip) > 2 * inkIn(image, side.opposite),
                     qPrintable(QStringLiteral("%1 against %2").arg(inkIn(image, side.strip))
                                    .arg(inkIn(image, side.opposite))));
    }
}

void tst_imagegen_looks::arrowTakesItsFolderColour_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QColor>("ink");
    QTest::newRow("idle folder") << "4k/default/setting/A.png" << QColor(0xe6, 0xe6, 0xe6);
    // Same look and file name as the idle row; only the state folder differs, so the colour can
    // only come from the path.
    QTest::newRow("grey folder") << "4k/grey/setting/A.png" << QColor(0x78, 0x78, 0x78);
    QTest::newRow("no state folder") << "StyleSheet/A.png" << QColor(0xe6, 0xe6, 0xe6);
}

// Grey is the settings pages' colour for what cannot be changed: the arrows
// of a fixed field are drawn in it.
void tst_imagegen_looks::arrowTakesItsFolderColour()
{
    QFETCH(QString, path);
    QFETCH(QColor, ink);
    const QImage image = drawOne(path + QStringLiteral("\t10x16\t\tarrow-right"));
    QVERIFY(!image.isNull());
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Only fully transparent pixels are skipped. The expected colours are opaque and
            // QColor compares alpha too, so a half-transparent edge pixel would fail below.
            if (c.alpha() == 0)
                continue;
            ++inked;
            QCOMPARE(c, ink);
        }
    }
    // Without this an empty image would pass, as the loop would have compared nothing. More than
    // 10 of the 160 pixels must be inked.
    QVERIFY(inked > 10);
}

void tst_imagegen_looks::lampShowsItsState_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("look");
    QTest::newRow("off") << "4k/default/off.png\t16x16\t\tlamp" << "grey";
    QTest::newRow("green") << "4k/green/on.png\t16x16\t\tlamp" << "green";
    QTest::newRow("red") << "4k/red/on.png\t16x16\t\tlamp" << "red";
    // No folder in this path names a state; the word after "lamp" does.
    QTest::newRow("state in the look") << "Mavrel/StyleSheet/KX_S.png\t128x128\t\tlamp green" << "green";
}

// The centre shows the state; the corners stay see-through, so the disc is
// round on any ground.
void tst_imagegen_looks::lampShowsItsState()
{
    QFETCH(QString, line);
    QFETCH(QString, look);
    const QImage image = drawOne(line);
    QVERIFY(!image.isNull());
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QVERIFY(hasLook(image.pixelColor(image.width() / 2, image.height() / 2), look));
}

// QImage and QColor work without a QGuiApplication, so the test needs no display.
QTEST_GUILESS_MAIN(tst_imagegen_looks)
#include "tst_imagegen_looks.moc"
