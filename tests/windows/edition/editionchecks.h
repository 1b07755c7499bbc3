#pragma once
// The checks the edition reply tests write in their tables, on the window
// an EditionFixture has open: "<kind> <where...> <expected>" against the
// window's faces, faders, pages and hub, and the statuses they apply.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include "editionfixture.h"

class QWidget;

using Replies = QVector<QByteArray>;

// A status whose trailer bytes b0..b4 sit where the frame's length puts them.
QByteArray statusWithTrailer(const Bytes &bytes, quint8 b0, quint8 b1, quint8 b3, quint8 b4);

class EditionChecks
{
public:
    explicit EditionChecks(EditionFixture &fixture) : fx(fixture) {}

    // "4K", "Kel", or "4K as 0x30": the 4K window opened for model 0x30.
    EditionWindow *openWindow(const QString &which);
    // The open window's page by its short name ("pip", "luma", "menu" ...).
    QWidget *page(const QString &name) const;

    // Each reply applied as a status, in turn.
    void applyAll(const Replies &replies);
    // All checks made; the failed ones reported together.
    void checkAll(const QStringList &checks);
    // Nothing sent, and the echo guard left as it was.
    void noFrameSent();

private:
    // The page's child by object name, or by its index among its kind.
    template <class T>
    T *pageChild(const QString &pageName, const QString &which) const;
    int hubState(const QString &member) const;
    // One check: "<kind> <where...> <expected>"; empty when it holds, else
    // the check and what was found.
    QString failedCheck(const QString &check) const;

    EditionFixture &fx;
};
