// End to end over two network namespaces: the device list and the edition
// window run in this test (the PC's namespace), the kx-test-switcher program
// in the switcher's. A double-click opens the window; its clicks must reach
// the switcher byte for byte and in order, and the switcher's status must
// show in the window.

#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryFile>
#include <QtTest>

#include <memory>

#include "devicelistprobe.h"
#include "dravon_new.h"
#include "kestiv.h"
#include "modalboxcloser.h"
#include "netnamespace.h"
#include "showsearch.h"
#include "statusreplybuilder.h"
#include "switcheroutput.h"
#include "testswitcher.h"

using namespace DeviceListProbe;

namespace {

const QString pcCidr = QStringLiteral("10.77.42.1/24");
const QString switcherCidr = QStringLiteral("10.77.42.2/24");
const QString switcherAddress = QStringLiteral("10.77.42.2");

QByteArray command(quint8 code, const QByteArray &params = {})
{
    return TestSwitcher::frame(0xA5, 0xFF, code, params);
}

template <class Window>
Window *openWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget))
            return window;
    }
    return nullptr;
}

QString imageOf(QWidget *w)
{
    static const QRegularExpression url(QStringLiteral(R"(url\(:/images/(.*?\.png)\))"));
    return url.match(w->styleSheet()).captured(1);
}

} // namespace

class TestEditionE2e : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<NetNamespace> net;
    std::unique_ptr<SwitcherOutput> output;
    std::unique_ptr<showsearch> list;
    QTemporaryFile statusFile;

    // Starts the switcher with the status it reports, opens the device list
    // in the PC namespace and double-clicks the switcher's line.
    template <class Window>
    Window *openFromList(const char *modelHex, const QString &line, const QByteArray &status)
    {
        net = std::make_unique<NetNamespace>(pcCidr, switcherCidr);
        if (!net->isReady())
            return nullptr;
        statusFile.open();
        statusFile.resize(0);
        statusFile.write(status);
        statusFile.flush();
        QProcess *switcher = net->start(NetNamespace::B, TestSwitcher::programPath(),
                                        {QStringLiteral("--model"), QLatin1String(modelHex),
                                         QStringLiteral("--status-file"), statusFile.fileName()});
        output = std::make_unique<SwitcherOutput>(switcher);
        if (!output->waitUntilListening() || !net->enter(NetNamespace::A))
            return nullptr;
        list = std::make_unique<showsearch>();
        list->show();
        if (!QTest::qWaitForWindowExposed(list.get())
            || !QTest::qWaitFor([&] { return lines(*list) == QStringList{line}; }, 5000))
            return nullptr;
        // The scan the list was answered on is printed by now: nothing before
        // the window can pass for its frames.
        PrintedFrame scan;
        if (!output->waitForCode(TestSwitcher::codeDiscovery, &scan))
            return nullptr;
        output->skipPrinted();
        doubleClick(*list, lineWithText(*list, line));
        return openWindow<Window>();
    }

    // The next frame with the frame's code must be exactly that frame.
    void expect(const QByteArray &frame)
    {
        PrintedFrame got;
        QVERIFY2(output->waitForCode(quint8(frame.at(16)), &got), frame.toHex().constData());
        QCOMPARE(got.bytes.toHex(), frame.toHex());
        QCOMPARE(got.destination, switcherAddress);
    }

    void click(QWidget *window, const char *object)
    {
        QWidget *button = window->findChild<QWidget *>(QLatin1String(object));
        QVERIFY2(button && button->isEnabled(), object);
        QTest::mouseClick(button, Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        if (!NetNamespace::available())
            QSKIP("needs root and the ip tool for network namespaces");
    }

    void cleanup()
    {
        // A 4K window takes its parentless pages with it.
        QList<QPointer<QWidget>> windows;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<Kestiv *>(w) || qobject_cast<Dravon_NEW *>(w))
                windows << w;
        }
        for (const QPointer<QWidget> &w : windows)
            delete w.data();
        list.reset();
        if (net)
            net->leave();
        output.reset();
        net.reset();
    }

    void fourKEdition()
    {
        StatusReplyBuilder status;
        status.setByte(18, 3).setByte(19, 1).setByte(23, 70);
        QPointer<Kestiv> w = openFromList<Kestiv>("69", QStringLiteral("KX-Travix-4K: ") + switcherAddress,
                                                  status.build());
        QVERIFY(w);
        expect(command(0x0A));
        // The switcher's status shows: PGM 3, PVW 1, the CH1 fader.
        QTRY_COMPARE(imageOf(w->findChild<QWidget *>(QStringLiteral("btn_pgm_3"))), QStringLiteral("4k/red/3 big 1.png"));
        QCOMPARE(imageOf(w->findChild<QWidget *>(QStringLiteral("btn_pvw_1"))), QStringLiteral("4k/green/1 big 1.png"));
        QCOMPARE(w->findChild<QSlider *>(QStringLiteral("verticalSlider_1"))->value(), 70);

        click(w, "btn_pgm_2");
        expect(command(0x80, QByteArray(1, 2)));
        click(w, "btn_pip");
        expect(command(0x86, QByteArray(1, 1)));
        // CUT swaps the buses and leaves PIP on, as the switcher keeps it.
        click(w, "btn_cut");
        expect(command(0x83));
        QTRY_COMPARE(imageOf(w->findChild<QWidget *>(QStringLiteral("btn_pgm_1"))), QStringLiteral("4k/red/1 big 1.png"));
        QCOMPARE(imageOf(w->findChild<QWidget *>(QStringLiteral("btn_pvw_2"))), QStringLiteral("4k/green/2 big 2.png"));
        QCOMPARE(imageOf(w->findChild<QWidget *>(QStringLiteral("btn_pip"))), QStringLiteral("4k/green/pip.png"));
        click(w, "btn_auto");
        expect(command(0x84));
        auto *lever = w->findChild<QSlider *>(QStringLiteral("verticalSlider_4"));
        lever->setValue(50);
        expect(command(0x82, QByteArray("\x00\x01", 2)));
        expect(command(0x82, QByteArray("\x00\x32", 2)));
        lever->setValue(127);
        expect(command(0x82, QByteArray("\x00\x80", 2)));
        click(w, "btnGroup3");
        expect(command(0x92, QByteArray(1, 0x76)));
        click(w, "btn_ch1_vol_add");
        expect(command(0xB8, QByteArray("\x00\x4b", 2)));
    }

    void kelEditionRecordingAndStreaming()
    {
        // Recording and streaming on, as the trailer reports it.
        StatusReplyBuilder status;
        status.setTrailer(0x02, 0x04, 0, 0, 0);
        QPointer<Dravon_NEW> w = openFromList<Dravon_NEW>("27", QStringLiteral("KX-Travix-Kel: ") + switcherAddress,
                                                          status.build());
        QVERIFY(w);
        expect(command(0x0A));
        QTRY_COMPARE(imageOf(w->findChild<QWidget *>(QStringLiteral("btn_F4"))), QStringLiteral("Kel/green/F4.png"));
        QCOMPARE(imageOf(w->findChild<QWidget *>(QStringLiteral("btn_F6"))), QStringLiteral("Kel/green/F6.png"));
        QVERIFY(w->findChild<QWidget *>(QStringLiteral("btn_F5"))->isEnabled());

        // Each key toggles from the device's state, then asks for the status.
        click(w, "btn_F4");
        expect(command(0xB2, QByteArray(1, 0)));
        expect(command(0x0A));
        click(w, "btn_F6");
        expect(command(0x87, QByteArray(1, 0)));
        expect(command(0x0A));
        // The switcher keeps what they set: both off, and the faces follow it.
        QTRY_COMPARE(imageOf(w->findChild<QWidget *>(QStringLiteral("btn_F6"))), QStringLiteral("Kel/default/F6.png"));
        QCOMPARE(imageOf(w->findChild<QWidget *>(QStringLiteral("btn_F4"))), QStringLiteral("Kel/default/F4.png"));
        QVERIFY(!w->findChild<QWidget *>(QStringLiteral("btn_F5"))->isEnabled());
    }
};

QTEST_MAIN(TestEditionE2e)
#include "tst_edition_e2e.moc"
