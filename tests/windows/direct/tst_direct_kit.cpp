// The direct-link kit's tables and rules: faces as the windows write them,
// code tables, the IPv4 text rule and its validator, the serial-number line.
#include "directcodes.h"
#include "directfaces.h"
#include "ipv4rule.h"
#include "serialnumberline.h"

#include <QRegularExpressionValidator>
#include <QtTest>

// Pins the values that the direct-link windows share, so that a change to a face string, a code
// table or a text rule shows up here before it reaches a window. Most tests take their cases from
// the slot of the same name ending in _data, which Qt Test runs first, and compare a kit
// function's result with a value written out by hand. The table tests instead walk a table by
// position and collect what they find, so order and length are checked together. No state passes
// from one test to the next.
class tst_direct_kit : public QObject
{
    Q_OBJECT

private slots:
    void facesAreTheWindowsLiterals_data();
    void facesAreTheWindowsLiterals();
    void audioSourcesByPosition_data();
    void audioSourcesByPosition();
    void outputFormatsByPosition();
    void wipeDirections();
    void ipv4Rule_data();
    void ipv4Rule();
    void serialNumberLine_data();
    void serialNumberLine();
};

// The expected strings are written out in full rather than built from the kit's own parts, because
// a shared helper would carry the same mistake into both sides. The comparison is exact, down to
// blanks and semicolons.
void tst_direct_kit::facesAreTheWindowsLiterals_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("literal");
    // The idle face ends in "};" while the red one ends in "}", so the two strings can't be folded
    // into one template that differs in colours alone.
    QTest::newRow("panel idle")
        << DirectFaces::panelIdle()
        << "QPushButton{border-radius:5px;background-color:rgb(58,58,58);color:white;}"
           "QPushButton:hover{border:1px solid rgb(189,189,189);border-radius:5px}"
           "QPushButton:pressed{border:1px solid rgb(86,86,86);background-color:rgb(213,213,213);"
           "border-radius:5px;border-style:flat;};";
    QTest::newRow("panel red")
        << DirectFaces::panelRed()
        << "QPushButton{border-radius:5px;background-color:rgb(58,58,58);color:rgb(240,46,0);}"
           "QPushButton:hover{border:1px solid rgb(229,97,97);border-radius:5px}"
           "QPushButton:pressed{border:1px solid rgb(86,86,86);background-color:rgb(205,5,5);"
           "border-radius:5px;border-style:flat;}";
    QTest::newRow("dark green text")
        << DirectFaces::dark(DirectFaces::Text::Green)
        << "QPushButton{border-radius:5px;background-color:rgb(58,58,58);color:rgb(25,232,0);}"
           "QPushButton:hover{border:1px solid rgb(41,129,36);border-radius:5px}"
           "QPushButton:pressed{border:1px solid rgb(86,86,86);background-color:rgb(19,218,0);"
           "border-radius:5px;border-style:flat;}";
    QTest::newRow("silver")
        << DirectFaces::gradient(DirectFaces::Gradient::Silver)
        << "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,  stop: 0 #dadbde,stop: 0.4 "
           "#E4DBE8,stop: 0.6 #f6f7fa,stop: 1 #D0D1D4);;color: rgb(0,0,0);border-radius: 7px;border: "
           "2px groove gray;border-style: outset;";
    QTest::newRow("red")
        << DirectFaces::gradient(DirectFaces::Gradient::Red)
        << "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,  stop: 0 #D22E00,stop: 0.4 "
           "#DC380A,stop: 0.6 #EE4A1C,stop: 1 #C82400);;color: rgb(0,0,0);border-radius: 7px;border: "
           "2px groove gray;border-style: outset;";
    // Grey differs from silver in one place, the stop at 0.6, which is #808080 instead of #f6f7fa.
    QTest::newRow("grey")
        << DirectFaces::gradient(DirectFaces::Gradient::Grey)
        << "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,  stop: 0 #dadbde,stop: 0.4 "
           "#E4DBE8,stop: 0.6 #808080,stop: 1 #D0D1D4);;color: rgb(0,0,0);border-radius: 7px;border: "
           "2px groove gray;border-style: outset;";
    QTest::newRow("frame") << DirectFaces::frame(2, QStringLiteral("rgb(25,232,0)"))
                           << "QGroupBox{border:2px solid rgb(25,232,0);}";
}

void tst_direct_kit::facesAreTheWindowsLiterals()
{
    QFETCH(QString, face);
    QFETCH(QString, literal);
    QCOMPARE(face, literal);
}

void tst_direct_kit::audioSourcesByPosition_data()
{
    QTest::addColumn<bool>("hollin");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("Hollin") << true
                            << QStringList{"PHONE_IN", "IN1", "IN2", "IN3", "IN4", "MIC_IN1", "MIC_IN2"};
    QTest::newRow("Ivrel") << false << QStringList{"IN1", "IN2", "MIC_IN1", "MIC_IN2"};
}

// Goes from position to code and back to position, which fails if a code occurs twice in a table
// or if the lookup and the table disagree.
void tst_direct_kit::audioSourcesByPosition()
{
    QFETCH(bool, hollin);
    QFETCH(QStringList, texts);
    const CodeTable &table = hollin ? DirectCodes::hollinAudioSources : DirectCodes::ivrelAudioSources;
    QStringList seen;
    for (int position = 0; position < table.count; ++position) {
        seen << DirectCodes::audioSourceText(table.codes[position]);
        QCOMPARE(DirectCodes::position(table, table.codes[position]), position);
    }
    // Since the loop ran to table.count, this also fixes the length: seven sources for Hollin and
    // four for Ivrel.
    QCOMPARE(seen, texts);
    // Codes 1 and 2 name no source of these switchers.
    QVERIFY(DirectCodes::audioSourceText(1).isNull());
    // A code that is in neither table gives -1, which a caller has to test before using it as an
    // index.
    QCOMPARE(DirectCodes::position(table, 2), -1);
}

void tst_direct_kit::outputFormatsByPosition()
{
    const CodeTable &formats = DirectCodes::outputFormats();
    QStringList texts;
    QList<int> codes;
    for (int position = 0; position < formats.count; ++position) {
        codes << formats.codes[position];
        texts << DirectCodes::formatText(formats.codes[position]);
    }
    // Position and code are different numbers: position 1 holds code 11, which reads 1080P50.
    // Reordering the table would change what a stored position means.
    QCOMPARE(codes, (QList<int>{7, 11, 9, 1, 3, 13, 5}));
    QCOMPARE(texts, (QStringList{"1080P60", "1080P50", "1080I60", "1080I50", "1080P30", "1080P25",
                                 "1080P24"}));
    QVERIFY(DirectCodes::formatText(2).isEmpty());
}

void tst_direct_kit::wipeDirections()
{
    QStringList texts;
    QList<int> types;
    for (const DirectCodes::WipeDirection &d : DirectCodes::wipeDirections) {
        texts << QString::fromLatin1(d.text);
        types << d.type;
    }
    QCOMPARE(texts, (QStringList{"WIPE-L", "WIPE-U", "WIPE-R", "WIPE-D"}));
    QCOMPARE(types, (QList<int>{5, 3, 6, 4}));
    // The wire values differ between the two switchers, 4 for Hollin and 1 for Ivrel, yet both sit
    // at position 2, where the list above has WIPE-R.
    QCOMPARE(DirectCodes::position(DirectCodes::hollinWipeValues, 4), 2);
    QCOMPARE(DirectCodes::position(DirectCodes::ivrelWipeValues, 1), 2);
}

void tst_direct_kit::ipv4Rule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("typing"); // QValidator::State

    // An empty array stands for "no address", so the rows with it expect isComplete to be false.
    const QByteArray none;
    QTest::newRow("complete") << "192.168.1.20" << QByteArray::fromHex("c0a80114") << int(QValidator::Acceptable);
    // Four zero bytes are not an empty array. The size constructor is used because a string
    // literal would end at its first zero byte.
    QTest::newRow("all zeros is an address") << "0.0.0.0" << QByteArray(4, '\0') << int(QValidator::Acceptable);
    QTest::newRow("edge numbers") << "255.0.249.9" << QByteArray::fromHex("ff00f909") << int(QValidator::Acceptable);
    // Intermediate means that more typing can still complete the text, as here with one number to
    // go. Invalid means that it can't, as with 256 or a fifth number.
    QTest::newRow("trailing dot") << "192.168.1." << none << int(QValidator::Intermediate);
    QTest::newRow("three numbers") << "192.168.1" << none << int(QValidator::Intermediate);
    QTest::newRow("five numbers") << "1.2.3.4.5" << none << int(QValidator::Invalid);
    QTest::newRow("number above 255") << "256.1.1.1" << none << int(QValidator::Invalid);
    QTest::newRow("empty") << "" << none << int(QValidator::Intermediate);
    QTest::newRow("blank before") << " 1.2.3.4" << none << int(QValidator::Invalid);
    QTest::newRow("letters") << "a.b.c.d" << none << int(QValidator::Invalid);
    QTest::newRow("empty part") << "1..3.4" << none << int(QValidator::Invalid);
}

// Puts one text through the three entry points of the rule, so that the completeness test, the
// conversion and the validator can't drift apart.
void tst_direct_kit::ipv4Rule()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(int, typing);
    QCOMPARE(Ipv4Rule::isComplete(text), !bytes.isEmpty());
    QCOMPARE(Ipv4Rule::bytes(text), bytes);

    QObject owner;
    QValidator *validator = Ipv4Rule::validator(&owner);
    // validate takes both arguments by non-const reference, so the cursor needs a variable. It
    // stands at the end, as after typing the last character.
    int cursor = text.size();
    QCOMPARE(int(validator->validate(text, cursor)), typing);
}

// Bytes that are not zero are written as lower-case hex, each followed by a blank, so 00 04 a5 00
// becomes "4 a5 " with the blank kept at the end.
void tst_direct_kit::serialNumberLine_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("line");
    QTest::newRow("zeros skipped, no leading zeros") << QByteArray::fromHex("0004a500") << "SN:4 a5 ";
    QTest::newRow("all zero") << QByteArray(20, '\0') << "SN:";
    // Bytes from 80 up are negative where char is signed, and 80 would then print as a long run of
    // f digits if it were widened without a cast. The 10 shows that a zero digit inside a byte
    // stays.
    QTest::newRow("high bytes") << QByteArray::fromHex("80ff10") << "SN:80 ff 10 ";
    QTest::newRow("empty") << QByteArray() << "SN:";
}

void tst_direct_kit::serialNumberLine()
{
    QFETCH(QByteArray, status);
    QFETCH(QString, line);
    QCOMPARE(SerialNumberLine::text(status), line);
}

// Strings, tables and a validator need no window, so this runs without a GUI application.
QTEST_GUILESS_MAIN(tst_direct_kit)
#include "tst_direct_kit.moc"
