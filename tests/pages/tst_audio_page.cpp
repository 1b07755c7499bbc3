// The audio page over its real widgets: what a person's changes send, what a
// status reply shows, and the enable members.
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <functional>

#include "audio_page.h"
#include "echoguardscope.h"
#include "pagefixture.h"

using AudioSetter = std::function<void(AUDIO_PAGE &)>;
// Lets a setter call be stored as a column of a data table and fetched again by its type.
Q_DECLARE_METATYPE(AudioSetter)

class TestAudioPage : public QObject, private PageFixture<AUDIO_PAGE>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void userChangeSends_data();
    void userChangeSends();
    void deviceValueShownWithoutEcho_data();
    void deviceValueShownWithoutEcho();
    void enableMembersGreyTheirRows_data();
    void enableMembersGreyTheirRows();

private:
};

void TestAudioPage::init()
{
    // A failure here keeps the test function from running, so the tests use rig and page without
    // checking them for null.
    QVERIFY(openPage());
}

void TestAudioPage::cleanup()
{
    close();
}

void TestAudioPage::userChangeSends_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<PageRig::Action>("action");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QStringList>("commands");

    using A = PageRig::Action;
    // Line gain goes out in steps of 3, mic volume offset by 18.
    QTest::newRow("line gain typed 5") << 0 << A::Type << "5" << "5" << QStringList{"de0001"};
    // Each key press moves the gain by 3 and sends its own command: 3, 6 and 9 go out as 1, 2 and
    // 3.
    QTest::newRow("line gain stepped up thrice")
        << 0 << A::StepUp << "3" << "9" << QStringList{"de0001", "de0002", "de0003"};
    QTest::newRow("line gain at top") << 0 << A::Pick << "24" << "24" << QStringList{"de0008"};
    // The offset makes the range start at zero: -18 + 18 = 0.
    QTest::newRow("mic volume bottom") << 1 << A::Pick << "-18" << "-18" << QStringList{"de0100"};
    // 32 + 18 = 50, which is 32 in hex; that the digits match the shown value is chance.
    QTest::newRow("mic volume top") << 1 << A::Pick << "32" << "32" << QStringList{"de0132"};
    // From 0 the steps reach -1 and -2, sent as 17 and 16, or 11 and 10 in hex.
    QTest::newRow("mic volume stepped down")
        << 1 << A::StepDown << "2" << "-2" << QStringList{"de0111", "de0110"};
    // The filter sends the item's index, not its frequency: 495 is item 7, and 16 is item 1, next
    // after OFF.
    QTest::newRow("filter 495 picked") << 2 << A::Pick << "495" << "495" << QStringList{"de0207"};
    QTest::newRow("filter stepped from OFF") << 2 << A::StepDown << "1" << "16" << QStringList{"de0201"};
}

void TestAudioPage::userChangeSends()
{
    QFETCH(int, row);
    QFETCH(PageRig::Action, action);
    QFETCH(QString, argument);
    QFETCH(QString, shows);
    QFETCH(QStringList, commands);

    // openRig() dropped what came before the page existed, so this covers the page's construction
    // and showing alone.
    QCOMPARE(rig->takeCommands(0), QStringList()); // building the page sent nothing

    QWidget *input = PageRig::inputAt(page.get(), row);
    QVERIFY(input);
    PageRig::act(input, action, argument);
    QCOMPARE(PageRig::shown(input), shows);
    // Compares the whole list, so a missing, repeated or additional command fails as well as a
    // wrong one.
    QCOMPARE(rig->takeCommands(commands.size()), commands);
}

void TestAudioPage::deviceValueShownWithoutEcho_data()
{
    QTest::addColumn<AudioSetter>("apply");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shows");

    QTest::newRow("line gain 3") << AudioSetter([](AUDIO_PAGE &p) { p.setLineGainFromDevice(3); })
                                 << 0 << "9";
    // The device value is limited first and scaled after: 9 becomes 8, and 8 * 3 = 24.
    QTest::newRow("line gain above 8 clamps")
        << AudioSetter([](AUDIO_PAGE &p) { p.setLineGainFromDevice(9); }) << 0 << "24";
    QTest::newRow("mic volume 0") << AudioSetter([](AUDIO_PAGE &p) { p.setMicVolumeFromDevice(0); })
                                  << 1 << "-18";
    // 60 becomes 50, and 50 - 18 = 32, the top of the range.
    QTest::newRow("mic volume above 50 clamps")
        << AudioSetter([](AUDIO_PAGE &p) { p.setMicVolumeFromDevice(60); }) << 1 << "32";
    QTest::newRow("filter 2") << AudioSetter([](AUDIO_PAGE &p) { p.setMicHpfFromDevice(2); }) << 2
                              << "30";
    // An index past the last item leaves the combo box without a current text, where the two gains
    // clamp instead.
    QTest::newRow("filter beyond the items")
        << AudioSetter([](AUDIO_PAGE &p) { p.setMicHpfFromDevice(8); }) << 2 << "";
}

void TestAudioPage::deviceValueShownWithoutEcho()
{
    QFETCH(AudioSetter, apply);
    QFETCH(int, row);
    QFETCH(QString, shows);

    {
        // The guard is held for the setter call alone and is gone before the checks. The empty
        // command list below shows that the new value was not sent back.
        EchoGuardScope guard;
        apply(*page);
    }
    QCOMPARE(PageRig::shown(PageRig::inputAt(page.get(), row)), shows);
    QCOMPARE(rig->takeCommands(0), QStringList());
}

void TestAudioPage::enableMembersGreyTheirRows_data()
{
    // True calls the microphone member, which governs rows 1 and 2; false calls the line member,
    // which governs row 0. The remaining rows must stay enabled.
    QTest::addColumn<bool>("micMember");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<QVector<bool>>("rowsEnabled"); // line, mic volume, filter

    QTest::newRow("mic off") << true << false << QVector<bool>{true, false, false};
    QTest::newRow("mic back on") << true << true << QVector<bool>{true, true, true};
    QTest::newRow("line off") << false << false << QVector<bool>{false, true, true};
}

void TestAudioPage::enableMembersGreyTheirRows()
{
    QFETCH(bool, micMember);
    QFETCH(bool, enable);
    QFETCH(QVector<bool>, rowsEnabled);

    // Start from the opposite state so that "back on" really restores.
    micMember ? page->setMicControlsEnabled(!enable) : page->setLineControlsEnabled(!enable);
    micMember ? page->setMicControlsEnabled(enable) : page->setLineControlsEnabled(enable);

    for (int row = 0; row < rowsEnabled.size(); ++row) {
        // The colour is searched for within the style sheet, so other rules there do not matter,
        // but its spelling must match exactly.
        const QString colour = rowsEnabled[row] ? "color:#ffffff;" : "color:#787878;";
        QVERIFY2(PageRig::labelAt(page.get(), row)->styleSheet().contains(colour),
                 qPrintable(QString("row %1").arg(row)));
        QCOMPARE(PageRig::inputAt(page.get(), row)->isEnabled(), rowsEnabled[row]);
    }
    QCOMPARE(rig->takeCommands(0), QStringList());
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAudioPage)
#include "tst_audio_page.moc"
