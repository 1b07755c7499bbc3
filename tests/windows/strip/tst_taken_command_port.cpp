// The windows that own their command link without a hub (Hollin, Ivrel, the
// strip dialogs and the Culvar dialog): when another program holds port 7000
// unshared, each window tells the operator in one "Warning" box, once it is
// up; with the port free, none.
#include "belmicui.h"
#include "culvarui.h"
#include "deliverposted.h"
#include "dravonui.h"
#include "hollin.h"
#include "ivrel.h"
#include "modalboxcloser.h"

#include <QUdpSocket>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<QWidget> makeWindow(const QString &which)
{
    if (which == QLatin1String("Hollin"))
        return std::make_unique<Hollin>();
    if (which == QLatin1String("Ivrel"))
        return std::make_unique<Ivrel>();
    if (which == QLatin1String("BelmicUI"))
        return std::make_unique<BelmicUI>();
    if (which == QLatin1String("DravonUI"))
        return std::make_unique<DravonUI>();
    return std::make_unique<CulvarUI>();
}

} // namespace

class tst_taken_command_port : public QObject
{
    Q_OBJECT

private slots:
    void oneWarningPerWindow_data();
    void oneWarningPerWindow();
};

void tst_taken_command_port::oneWarningPerWindow_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("taken");
    for (const char *which : {"Hollin", "Ivrel", "BelmicUI", "DravonUI", "CulvarUI"}) {
        QTest::addRow("%s, port taken", which) << which << true;
        QTest::addRow("%s, port free", which) << which << false;
    }
}

void tst_taken_command_port::oneWarningPerWindow()
{
    QFETCH(QString, which);
    QFETCH(bool, taken);
    ModalBoxCloser closer({QStringLiteral("UDP port 7000 could not be opened")});
    QUdpSocket blocker;
    if (taken)
        QVERIFY(blocker.bind(QHostAddress(QHostAddress::AnyIPv4), 7000, QUdpSocket::DontShareAddress));

    std::unique_ptr<QWidget> window = makeWindow(which);
    // Not in the middle of building the window: once it is up.
    QVERIFY(closer.boxes().isEmpty());
    window->show();
    if (taken)
        QVERIFY(closer.waitForBoxes(1));
    // A second box would have been posted with the first.
    deliverPosted();
    QCOMPARE(closer.boxes().size(), taken ? 1 : 0);
    if (!taken)
        return;
    QCOMPARE(closer.boxes().first().title, QStringLiteral("Warning"));
    QVERIFY2(closer.boxes().first().text.contains(QStringLiteral("port 7000")),
             qPrintable(closer.boxes().first().text));
}

QTEST_MAIN(tst_taken_command_port)
#include "tst_taken_command_port.moc"
