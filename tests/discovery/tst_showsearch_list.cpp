// The device list's lines: labels, families, order, and what a double-click
// on a line does. Records come in through the link's own reply handling.
#include "devicelistprobe.h"
#include "grabsaver.h"
#include "privatenetwork.h"

#include "groupbox_right.h"
#include "programwide.h"
#include "showsearch.h"
#include "switcher_data.h"
#include "testswitcher.h"

#include <QListWidget>
#include <QRadioButton>

using namespace DeviceListProbe;

namespace {

// A device list whose window openers only record their calls.
class RecordingList : public showsearch
{
public:
    // One recorded call: modelId is the key the opener was registered under, the other fields are
    // the arguments the list passed, in their order.
    struct Opened
    {
        uint8_t modelId;
        QString ip;
        uint8_t addressByte1, addressByte2;
        QString secondIp;
        uint8_t secondByte1, secondByte2;
    };

    // Puts a recording opener into the inherited windowOpeners for each given model. A
    // double-click on a model left out of `models` adds nothing to `opened`.
    explicit RecordingList(std::initializer_list<uint8_t> models)
    {
        for (uint8_t model : models) {
            // The model is captured by value because the loop variable is gone by the time of the
            // call; `this` stays valid because the openers live in the same object.
            windowOpeners.insert(model, [this, model](const QString &ip, uint8_t a1, uint8_t a2,
                                                      const QString &secondIp, uint8_t b1, uint8_t b2) {
                opened.append({model, ip, a1, a2, secondIp, b1, b2});
            });
        }
    }

    // Calls in the order they were made, oldest first.
    QVector<Opened> opened;
};

// Goes by the exact button text. If no button matches, nothing is clicked and the list keeps its
// previous filter.
void clickRadio(showsearch &list, const QString &text)
{
    for (QRadioButton *button : list.findChildren<QRadioButton *>()) {
        if (button->text() == text)
            button->click();
    }
}

// One device of each kind the labels tell apart.
const QVector<Reply> mixedTable{
    {0x33, "KX", "10.77.0.1"},
    {0x69, "KX-Travix-4K", "10.77.0.3"},
    {0x28, "KX-Kel", "10.77.0.4"},
    {0x27, "KX-Kel", "10.77.0.5"},
    {0x21, "KXB", "10.77.0.6"},
    {0x24, "KXB", "10.77.0.7"},
    {0x25, "KXB", "10.77.0.8"},
    {0x26, "KXB", "10.77.0.9"},
    {0x22, "KXC", "10.77.0.10"},
};

} // namespace

Q_DECLARE_METATYPE(QVector<Reply>)

class TestShowsearchList : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared, with init() before each test function and
    // each data row; a slot ending in _data supplies the rows for its namesake.
    void init();
    void labelsBySelectedList_data();
    void labelsBySelectedList();
    void tableOrderDoesNotChangeTheList();
    void newRecordRebuildsTheAllModelsList();
    void doubleClickHandsTheRecordToItsOpener();
    void doubleClickOnModelWithoutWindowOnlySetsModel();
    void doubleClickActsOnTheClickedRecordNotItsLabel();
    void switcherAnsweringTwiceIsListedOnce();
    void searchClearsListAndTable();
    void grabWithTwoSwitchers();
};

// currentModelId is shared by the whole program and a double-click sets it, so a value left by an
// earlier test could satisfy a later comparison.
void TestShowsearchList::init()
{
    currentModelId = 0;
}

void TestShowsearchList::labelsBySelectedList_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QStringList>("expected");

    // The lines are in character order, so "KX-" comes before "KX:" and "KXB" after both. Models
    // 0x28 and 0x27 report "KX-Kel" but are listed as "KX-Travix-Kel".
    QTest::newRow("all models") << "all"
                                << QStringList{"KX-Travix-4K: 10.77.0.3", "KX-Travix-Kel: 10.77.0.4",
                                               "KX-Travix-Kel: 10.77.0.5", "KX: 10.77.0.1", "KXB: 10.77.0.6",
                                               "KXB: 10.77.0.7", "KXB: 10.77.0.8", "KXB: 10.77.0.9",
                                               "KXC: 10.77.0.10"};
    // All four devices report the name "KXB", so the label has to come from the model id: 0x25 at
    // .8 gives "Belmic(2021)", 0x21 at .6 "Belmic", 0x26 at .9 "BelmicP" and 0x24 at .7 "BelmicS".
    // '(' sorts before ':', and ':' before the letters.
    QTest::newRow("family 1") << "Belmic"
                              << QStringList{"Belmic(2021): 10.77.0.8", "Belmic: 10.77.0.6", "BelmicP: 10.77.0.9",
                                             "BelmicS: 10.77.0.7"};
    QTest::newRow("family 2") << "Culvar" << QStringList{"Culvar: 10.77.0.10"};
}

void TestShowsearchList::labelsBySelectedList()
{
    QFETCH(QString, radio);
    QFETCH(QStringList, expected);

    showsearch list;
    // The records are in before the radio is clicked, so the click has to refilter what the table
    // already holds.
    feed(list, mixedTable);
    clickRadio(list, radio);
    QCOMPARE(lines(list), expected);
    for (int row = 0; row < listWidget(list)->count(); ++row)
        QCOMPARE(listWidget(list)->item(row)->textAlignment(), int(Qt::AlignCenter));

    // The fourth radio filters nothing: the list stays as it is.
    clickRadio(list, QStringLiteral("Hollin"));
    QCOMPARE(lines(list), expected);
}

void TestShowsearchList::tableOrderDoesNotChangeTheList()
{
    QVector<Reply> reversed(mixedTable.rbegin(), mixedTable.rend());
    showsearch inOrder;
    showsearch backwards;
    feed(inOrder, mixedTable);
    feed(backwards, reversed);
    QCOMPARE(lines(backwards), lines(inOrder));
    // Two empty lists would also be equal; the size shows that all nine records got a line.
    QCOMPARE(lines(inOrder).size(), mixedTable.size());
}

void TestShowsearchList::newRecordRebuildsTheAllModelsList()
{
    showsearch list;
    feed(list, {{0x22, "KXC", "10.77.0.10"}});
    clickRadio(list, QStringLiteral("Culvar"));
    QCOMPARE(lines(list), QStringList{"Culvar: 10.77.0.10"});
    // This reply adds to the first one. The "KXC" label expected next, in place of "Culvar", shows
    // that the list has left the family view.
    feed(list, {{0x69, "KX-Travix-4K", "10.77.0.3"}});
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(lines(list), (QStringList{"KX-Travix-4K: 10.77.0.3", "KXC: 10.77.0.10"}));
}

void TestShowsearchList::doubleClickHandsTheRecordToItsOpener()
{
    RecordingList list{0x69, 0x28};
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    feed(list, {{0x33, "KX", "10.77.0.1"}, {0x69, "KX-Travix-4K", "10.77.0.3"}, {0x28, "KX-Kel", "10.77.0.4"}});

    doubleClick(list, lineWithText(list, QStringLiteral("KX-Travix-4K: 10.77.0.3")));
    QCOMPARE(currentModelId, 0x69);
    QCOMPARE(list.opened.size(), 1);
    // This reference is good only until the next double-click: the append may move the vector's
    // storage, so the second call is read through at(1).
    const RecordingList::Opened &opened = list.opened.at(0);
    QCOMPARE(opened.modelId, uint8_t(0x69));
    QCOMPARE(opened.ip, QStringLiteral("10.77.0.3"));
    // The replies above spell out only model, name and address, yet the opener must also get these
    // address bytes and an empty second device.
    QCOMPARE(opened.addressByte1, uint8_t(0xA5));
    QCOMPARE(opened.addressByte2, uint8_t(0xFF));
    QCOMPARE(opened.secondIp, QStringLiteral("0.0.0.0"));
    QCOMPARE(opened.secondByte1, uint8_t(0));
    QCOMPARE(opened.secondByte2, uint8_t(0));

    doubleClick(list, lineWithText(list, QStringLiteral("KX-Travix-Kel: 10.77.0.4")));
    QCOMPARE(currentModelId, 0x28);
    QCOMPARE(list.opened.size(), 2);
    QCOMPARE(list.opened.at(1).ip, QStringLiteral("10.77.0.4"));
}

void TestShowsearchList::doubleClickOnModelWithoutWindowOnlySetsModel()
{
    // The other listed device does have an opener, so an empty `opened` also rules out a click
    // that landed on the wrong record.
    RecordingList list{0x69};
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    feed(list, {{0x69, "KX-Travix-4K", "10.77.0.3"}, {0x33, "KX", "10.77.0.1"}});
    doubleClick(list, lineWithText(list, QStringLiteral("KX: 10.77.0.1")));
    QCOMPARE(currentModelId, 0x33);
    QVERIFY(list.opened.isEmpty());
}

void TestShowsearchList::doubleClickActsOnTheClickedRecordNotItsLabel()
{
    // The name comes from the network and may look like an address: read
    // back from the label it would pick the other device.
    RecordingList list{0x69};
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    feed(list, {{0x33, "KX: 10.77.0.9 z", "10.77.0.5"}, {0x69, "KX-Travix-4K", "10.77.0.9"}});
    QListWidgetItem *spoofing = lineWithText(list, QStringLiteral("KX: 10.77.0.9 z: 10.77.0.5"));
    QVERIFY(spoofing);
    doubleClick(list, spoofing);
    QCOMPARE(currentModelId, 0x33);
    QVERIFY(list.opened.isEmpty());

    doubleClick(list, lineWithText(list, QStringLiteral("KX-Travix-4K: 10.77.0.9")));
    QCOMPARE(currentModelId, 0x69);
    QCOMPARE(list.opened.size(), 1);
    QCOMPARE(list.opened.at(0).ip, QStringLiteral("10.77.0.9"));
}

void TestShowsearchList::switcherAnsweringTwiceIsListedOnce()
{
    RecordingList list{0x69, 0x28};
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const Reply twice{0x69, "KX-Travix-4K", "10.77.0.3"};
    // The address identifies a switcher, so three replies from two addresses make two lines.
    feed(list, {twice, {0x33, "KX", "10.77.0.1"}, twice});
    QCOMPARE(lines(list), (QStringList{"KX-Travix-4K: 10.77.0.3", "KX: 10.77.0.1"}));

    // The switcher now reports another model: its line follows, in place.
    feed(list, {{0x28, "KX-Kel", "10.77.0.3"}});
    QCOMPARE(lines(list), (QStringList{"KX-Travix-Kel: 10.77.0.3", "KX: 10.77.0.1"}));
    doubleClick(list, lineWithText(list, QStringLiteral("KX-Travix-Kel: 10.77.0.3")));
    QCOMPARE(list.opened.size(), 1);
    // Both models have openers here, so a stale record would show up as a call for 0x69.
    QCOMPARE(list.opened.at(0).modelId, uint8_t(0x28));
    QCOMPARE(list.opened.at(0).ip, QStringLiteral("10.77.0.3"));
}

void TestShowsearchList::searchClearsListAndTable()
{
    RecordingList list{0x69};
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    feed(list, {{0x69, "KX-Travix-4K", "10.77.0.3"}, {0x33, "KX", "10.77.0.1"}});
    clickRadio(list, QStringLiteral("Belmic"));
    clickSearch(list);
    QVERIFY(lines(list).isEmpty());
    // The family filter alone would empty the list, as neither record belongs to it; the count and
    // the zeroed first slot show that the records themselves are gone.
    QCOMPARE(linkOf(list)->deviceCount(), 0);
    QCOMPARE(linkOf(list)->deviceTable[0].ipv4, 0u);
    // The scan goes back to the all-models list.
    for (QRadioButton *button : list.findChildren<QRadioButton *>())
        QCOMPARE(button->isChecked(), button->text() == QLatin1String("all"));
}

void TestShowsearchList::grabWithTwoSwitchers()
{
    showsearch list;
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    feed(list, {{0x69, "KX-Travix-4K", "10.77.0.3"}, {0x28, "KX-Kel", "10.77.0.4"}});
    // Makes sure the saved picture shows both devices.
    QCOMPARE(lines(list).size(), 2);
    QVERIFY(GrabSaver::save(&list, QStringLiteral("device-list.png")));
}

// The Q_OBJECT class is defined in a .cpp, so its generated moc code has to be included after it.
KX_PRIVATE_NETWORK_TEST_MAIN(TestShowsearchList)
#include "tst_showsearch_list.moc"
