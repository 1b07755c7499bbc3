/*
 * Turns short text checks into reads of the open edition window. A check is split at its blanks:
 * the first word selects what is read, the next one or two say where, and the rest is the expected
 * value, compared as text. The short page, child and hub names are resolved anew for each check on
 * the window the fixture has open, so a window must be open first, and replies must be applied
 * before the checks that look for their effect.
 */
#include "editionchecks.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include "audio_page.h"
#include "cam_page.h"
#include "kestiv.h"
#include "key_page.h"
#include "mainmenu.h"
#include "onlyfun.h"
#include "pattern_page.h"
#include "pip_page.h"
#include "pop_page.h"
#include "programwide.h"
#include "statusreplybuilder.h"

QByteArray statusWithTrailer(const Bytes &bytes, quint8 b0, quint8 b1, quint8 b3, quint8 b4)
{
    StatusReplyBuilder builder;
    for (const auto &b : bytes)
        builder.setByte(b.first, quint8(b.second));
    builder.setTrailer(b0, b1, 0, b3, b4);
    return builder.build();
}

EditionWindow *EditionChecks::openWindow(const QString &which)
{
    if (which == QLatin1String("4K as 0x30"))
        return fx.open<Kestiv>(modelCapabilityTable[4].modelId);
    return fx.openEdition(which);
}

QWidget *EditionChecks::page(const QString &name) const
{
    EditionWindow *w = fx.edition();
    const QHash<QString, QWidget *> pages{
        {"pip", w->pipPage},       {"pop", w->popPage},     {"luma", w->lumaKeyPage},
        {"chroma", w->chromaKeyPage}, {"pattern", w->patternPage}, {"cam", w->camPage},
        {"audio", w->audioPage},   {"menu", w->mainMenu}};
    return pages.value(name);
}

template <class T>
T *EditionChecks::pageChild(const QString &pageName, const QString &which) const
{
    QWidget *p = page(pageName);
    // A name that parses as a number counts as a position, so "1" means the second child of that
    // type, nested ones included. Anything else is taken as an object name.
    bool isIndex = false;
    const int index = which.toInt(&isIndex);
    if (!isIndex)
        return p->findChild<T *>(which);
    const QList<T *> all = p->findChildren<T *>();
    return index < all.size() ? all.at(index) : nullptr;
}

int EditionChecks::hubState(const QString &member) const
{
    const onlyFun *hub = fx.edition()->hub;
    const QHash<QString, int> state{
        {"recOn", hub->recOn},           {"pauseOn", hub->pauseOn},
        {"streamOn", hub->streamOn},     {"f7Index", hub->f7Index},
        {"tbarReverse", hub->tbarReverse}, {"tbarTopReached", hub->tbarTopReached}};
    // Flags read as 0 or 1, so -1 marks a name that is not in the table.
    return state.value(member, -1);
}

QString EditionChecks::failedCheck(const QString &check) const
{
    const QStringList p = check.split(QLatin1Char(' '));
    const QString &kind = p[0];
    QString actual;
    if (kind == QLatin1String("face"))
        actual = fx.faceOf(p[1]);
    else if (kind == QLatin1String("slider"))
        actual = QString::number(fx.find<QSlider>(p[1])->value());
    else if (kind == QLatin1String("enabled"))
        actual = QString::number(fx.widget(p[1])->isEnabled());
    else if (kind == QLatin1String("shown"))
        actual = QString::number(page(p[1])->isVisible());
    else if (kind == QLatin1String("spin"))
        actual = QString::number(pageChild<QSpinBox>(p[1], p[2])->value());
    else if (kind == QLatin1String("combo"))
        actual = QString::number(pageChild<QComboBox>(p[1], p[2])->currentIndex());
    else if (kind == QLatin1String("text"))
        actual = pageChild<QLineEdit>(p[1], p[2])->text();
    else if (kind == QLatin1String("hub"))
        actual = QString::number(hubState(p[1]));
    // Page children take two words to locate, the other kinds one. Joining the rest restores
    // blanks inside the expected value: "face btn_src2 4k/green/btn 16.png" splits into four
    // words, and the last two become "4k/green/btn 16.png" again.
    const QString expected = p.mid(kind == QLatin1String("spin") || kind == QLatin1String("combo")
                                            || kind == QLatin1String("text") ? 3 : 2).join(' ');
    return actual == expected ? QString() : QStringLiteral("%1: got %2").arg(check, actual);
}

void EditionChecks::applyAll(const Replies &replies)
{
    // A reply that fails ends this function, so the later ones are not applied, but the calling
    // test goes on.
    for (const QByteArray &reply : replies)
        QVERIFY(fx.applyStatus(reply));
}

void EditionChecks::checkAll(const QStringList &checks)
{
    QStringList failures;
    for (const QString &check : checks) {
        const QString failure = failedCheck(check);
        if (!failure.isEmpty())
            failures << failure;
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void EditionChecks::noFrameSent()
{
    QCOMPARE(fx.framesBeforeMarker(), QStringList());
    QCOMPARE(sendSuppressed, 0);
}
