// The program-wide tables: capabilities, format texts, effect numbers and
// transition codes.

#include "programwide.h"

#include <QTest>

class tst_programwide : public QObject
{
    Q_OBJECT

private slots:
    void capabilityRowsAndTheirTables_data();
    void capabilityRowsAndTheirTables();
    void modelWithoutRow();
    void formatTexts_data();
    void formatTexts();
    void effectNumbersOutsideTheirGroup_data();
    void effectNumbersOutsideTheirGroup();
    void transitionCodes_data();
    void transitionCodes();
};

// The expected lists are compared element by element, so the order of the codes matters as well as
// their presence.
void tst_programwide::capabilityRowsAndTheirTables_data()
{
    QTest::addColumn<int>("modelId");
    QTest::addColumn<QVector<int>>("sources");
    QTest::addColumn<QVector<int>>("formats");

    QTest::newRow("4K edition") << 0x69 << QVector<int>{0, 1, 2, 3, 4, 5, 6}
                                << QVector<int>{7, 11, 3, 13, 5};
    QTest::newRow("Kel edition 27") << 0x27 << QVector<int>{0, 3, 4, 5, 6, 7, 8}
                                    << QVector<int>{7, 11, 9, 1, 3, 13, 5};
    // This model has the format list of the Kel row but six more sources, 9 to 14, so it exercises
    // a source table of another length.
    QTest::newRow("model 04") << 0x04
                              << QVector<int>{0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}
                              << QVector<int>{7, 11, 9, 1, 3, 13, 5};
    QTest::newRow("last row 72") << 0x72 << QVector<int>{0, 3, 4, 5, 6, 7, 8}
                                 << QVector<int>{7, 11, 3, 13, 5};
}

// Every row names tables that exist and whose lengths match its counts.
void tst_programwide::capabilityRowsAndTheirTables()
{
    QFETCH(int, modelId);
    QFETCH(QVector<int>, sources);
    QFETCH(QVector<int>, formats);

    // The row count and the last id are fixed here on purpose: adding, removing or reordering rows
    // at the end fails this test until the numbers are brought up to date.
    QCOMPARE(modelCapabilityCount(), 19);
    QCOMPARE(modelCapabilityTable[modelCapabilityCount() - 1].modelId, 0x72);
    // The whole table is walked for each data row. Each lookup is verified before its count is
    // read, since an unknown table number gives a null pointer.
    for (int row = 0; row < modelCapabilityCount(); ++row) {
        const ModelCapability &c = modelCapabilityTable[row];
        QVERIFY(sourceCodeTable(c.sourceTable));
        QCOMPARE(sourceCodeTable(c.sourceTable)->count, c.sourceCount);
        QVERIFY(formatCodeTable(c.formatTable));
        QCOMPARE(formatCodeTable(c.formatTable)->count, c.formatCount);
    }

    const ModelCapability *row = findModelCapability(modelId);
    QVERIFY(row);
    const CodeTable *s = sourceCodeTable(row->sourceTable);
    // Copies the half-open range from codes to codes + count, so exactly count codes take part in
    // the comparison.
    QCOMPARE(QVector<int>(s->codes, s->codes + s->count), sources);
    const CodeTable *f = formatCodeTable(row->formatTable);
    QCOMPARE(QVector<int>(f->codes, f->codes + f->count), formats);
}

void tst_programwide::modelWithoutRow()
{
    // 0x6A lies right next to the known 0x69: the lookup needs an exact id and does not fall back
    // to a neighbouring row.
    QVERIFY(!findModelCapability(0x00));
    QVERIFY(!findModelCapability(0x6A));
    QVERIFY(!sourceCodeTable(0));
    QVERIFY(!sourceCodeTable(5));
    QVERIFY(!formatCodeTable(3));
    // The two Kel ids differ only in whether the network fields are editable.
    QCOMPARE(findModelCapability(0x27)->networkEditable, 0);
    QCOMPARE(findModelCapability(0x28)->networkEditable, 1);
}

void tst_programwide::formatTexts_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("HD") << 1
                        << QStringList{"1080P60", "1080P50", "1080I60", "1080I50", "1080P30",
                                       "1080P25", "1080P24"};
    QTest::newRow("UHD") << 2
                         << QStringList{"2160P60", "2160P50", "2160P30", "2160P25", "2160P24"};
    // A table number without texts gives an empty list and not an error.
    QTest::newRow("unknown table") << 3 << QStringList{};
}

void tst_programwide::formatTexts()
{
    QFETCH(int, table);
    QFETCH(QStringList, texts);
    QCOMPARE(formatTextList(table), texts);
    QCOMPARE(formatCodeText(9, 2), QString()); // 1080I60 has no UHD form
}

// A number that belongs to the group is returned unchanged. Any other is replaced by a number that
// depends on the group asked for: 1 for group 0, 12 for group 1 and 78 for group 7.
void tst_programwide::effectNumbersOutsideTheirGroup_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("taken");

    QTest::newRow("in range") << 0 << 7 << 7;
    QTest::newRow("group ends") << 9 << 102 << 102;
    QTest::newRow("zero byte gives -1") << 0 << -1 << 1;
    QTest::newRow("28 belongs to no group") << 1 << 28 << 12;
    QTest::newRow("another group's number") << 7 << 82 << 78;
}

void tst_programwide::effectNumbersOutsideTheirGroup()
{
    QFETCH(int, group);
    QFETCH(int, number);
    QFETCH(int, taken);
    QCOMPARE(effectNumberInGroup(group, number), taken);
}

// For the 4K model the rows follow button + 114: 2 gives 116 and 11 gives 125. A button beyond the
// model's last one gives -1.
void tst_programwide::transitionCodes_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("code");

    QTest::newRow("4K button 2") << 0x69 << 2 << 116;
    QTest::newRow("4K button 5") << 0x69 << 5 << 119;
    QTest::newRow("4K button 11") << 0x69 << 11 << 125;
    QTest::newRow("Kel button 5") << 0x27 << 5 << 39;
    QTest::newRow("Kel button 6 has none") << 0x27 << 6 << -1;
    QTest::newRow("4K button 12 has none") << 0x69 << 12 << -1;
}

void tst_programwide::transitionCodes()
{
    QFETCH(int, model);
    QFETCH(int, button);
    QFETCH(int, code);
    // The buttons are numbered from 2 while the lookup counts from 0, so button 2 asks for index 0
    // and button 12 for index 10, which has no code on the 4K model.
    QCOMPARE(lookupTransitionCode(model, button - 2), code);
}

QTEST_APPLESS_MAIN(tst_programwide)
#include "tst_programwide.moc"
