// The transition row (MIX, FADE, effect groups) drawn from the hub's two
// transition signals, the effect images composed from group and number, the
// lever lights, and the function keys with their pages.

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "dravon_new.h"
#include "editionfixture.h"
#include "kestiv.h"
#include "key_page.h"
#include "onlyfun.h"
#include "pattern_page.h"
#include "pip_page.h"
#include "pop_page.h"
#include "programwide.h"
#include "statusreplybuilder.h"

using Groups = QVector<int>;

namespace {

// "4k/<state>/special_effect/GROUP<g>/SFX<n>.png"
QString effectImage(const char *state, int group, int number)
{
    // The path is relative to :/images/, and the numbers go in unpadded: effectImage("green", 4,
    // 39) gives 4k/green/special_effect/GROUP4/SFX39.png.
    return QStringLiteral("4k/%1/special_effect/GROUP%2/SFX%3.png").arg(QLatin1String(state)).arg(group).arg(number);
}

} // namespace

// Each test opens one window through the fixture, drives it by hub signals, slots or a status
// reply, and reads back button faces, page visibility and the array transitionPattern. That array
// lies outside the window and the fixture member, so the tests which compare all ten entries count
// on known values in it once a window is open.
class TestEditionEffects : public QObject
{
    Q_OBJECT

private:
    EditionFixture fx;

    EditionWindow *openWindow(const QString &which) { return fx.openEdition(which); }

    // The transition buttons whose face is lit.
    QStringList litTransitions(int groups) const
    {
        // The result keeps the order of this list, MIX, FADE, then the groups upwards, so expected
        // lists must be written in the same order.
        QStringList names{"btn_mix", "btn_fade"};
        for (int g = 1; g <= groups; ++g)
            names << QStringLiteral("btnGroup%1").arg(g);
        QStringList lit;
        for (const QString &name : names) {
            // The second part of the image path is the state: 4k/green/... counts as lit, while
            // default or red does not.
            if (fx.faceOf(name).section('/', 1, 1) == QLatin1String("green"))
                lit << name;
        }
        return lit;
    }

    // Copies the ten entries, so a later signal cannot alter a result already taken.
    static Groups storedPatterns() { return Groups(transitionPattern, transitionPattern + 10); }

    // g must hold ten entries, one for each group. The checks that follow do not wait, so they
    // need the connected slots to have run by the time emit returns.
    static void sendTransStyle(EditionWindow *w, int trans, int wipe, const Groups &g)
    {
        emit w->hub->Send_Trans_Style(trans, wipe, g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9]);
    }

private slots:
    // Qt Test calls this after every data row, also after a failed one, so no window is carried
    // into the next row.
    void cleanup() { fx.closeWindow(); }

    // Every number of every group's range has its image, idle and lit, and
    // the group button shows exactly that image.
    void effectImages_data()
    {
        QTest::addColumn<int>("group");
        for (int g = 1; g <= 10; ++g)
            QTest::addRow("GROUP%d", g) << g;
    }
    void effectImages()
    {
        QFETCH(int, group);
        EditionWindow *w = fx.openShared<Kestiv>(EditionFixture::model4K);
        const QString button = QStringLiteral("btnGroup%1").arg(group);
        // Groups count from 1 and the range table from 0. Both ends of a range belong to the
        // group, hence the <= in the loop.
        const PatternRange range = transitionPatternRange[group - 1];
        for (int n = range.lo; n <= range.hi; ++n) {
            for (const char *state : {"default", "green"}) {
                const QString image = effectImage(state, group, n);
                // A style sheet can name an image that does not exist, so comparing faces alone
                // would not notice a missing resource; the file is looked up first.
                QVERIFY2(QFile::exists(QStringLiteral(":/images/") + image), qPrintable(image));
            }
            // The row index counts MIX and FADE before the groups, so group 1 has index 2 and
            // group 10 has index 11. The number is stored as given and the face turns green.
            w->setIconCurrentIndex(uint8_t(group + 1), uint8_t(n));
            QCOMPARE(transitionPattern[group - 1], n);
            QCOMPARE(fx.faceOf(button), effectImage("green", group, n));
            // Going idle changes only the state part of the path. The button must keep the number
            // it was just given and not fall back to the group's first one.
            w->resetTransFaces();
            QCOMPARE(fx.faceOf(button), effectImage("default", group, n));
        }
    }

    void transStyle_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("trans");
        QTest::addColumn<int>("wipe");
        QTest::addColumn<Groups>("groups");
        QTest::addColumn<QStringList>("lit");
        QTest::addColumn<Groups>("stored");
        const Groups bytes{5, 20, 33, 40, 60, 66, 73, 40, 85, 90};
        // What is stored is the device's byte less one: 5 becomes 4, 40 becomes 39. This holds in
        // every row, also where no button lights up.
        const Groups stored{4, 19, 32, 39, 59, 65, 72, 39, 84, 89};
        // Wipe byte 40 matches a group here, yet nothing may light: these values of trans are
        // neither MIX, FADE nor a wipe.
        for (int trans : {0, 3, 5, 9})
            QTest::addRow("4K trans %d", trans) << "4K" << trans << 40 << bytes << QStringList() << stored;
        // With trans 1 or 2 the wipe byte plays no part in choosing the button.
        QTest::newRow("4K MIX") << "4K" << 1 << 0 << bytes << QStringList{"btn_mix"} << stored;
        QTest::newRow("4K FADE") << "4K" << 2 << 0 << bytes << QStringList{"btn_fade"} << stored;
        // The first group whose byte equals the wipe byte.
        QTest::newRow("4K wipe 40") << "4K" << 4 << 40 << bytes << QStringList{"btnGroup4"} << stored;
        // None of the ten bytes is 41, so no group is lit, but the numbers are stored all the
        // same.
        QTest::newRow("4K wipe without group") << "4K" << 8 << 41 << bytes << QStringList() << stored;
        // The Kel window picks the group from the wipe value itself, not by comparing it with the
        // group bytes: neither 6 nor 0 occurs in them, yet 6 lights group 3 and 0 lights group 2.
        QTest::newRow("Kel wipe 6") << "Kel" << 8 << 6 << bytes << QStringList{"btnGroup3"} << stored;
        QTest::newRow("Kel wipe 0") << "Kel" << 4 << 0 << bytes << QStringList{"btnGroup2"} << stored;
        // These wipe values belong to no Kel button, so the whole row stays idle.
        for (int wipe : {1, 3, 5, 7})
            QTest::addRow("Kel wipe %d", wipe) << "Kel" << 8 << wipe << bytes << QStringList() << stored;
        // The subtraction has no floor at this point: byte 0 is stored as -1, so the array has to
        // hold signed values.
        QTest::newRow("Kel group byte 0 stores -1")
            << "Kel" << 1 << 0 << Groups{0, 1, 1, 1, 1, 1, 1, 1, 1, 1} << QStringList{"btn_mix"}
            << Groups{-1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    }
    void transStyle()
    {
        QFETCH(QString, which);
        QFETCH(int, trans);
        QFETCH(int, wipe);
        QFETCH(Groups, groups);
        QFETCH(QStringList, lit);
        QFETCH(Groups, stored);
        EditionWindow *w = openWindow(which);
        // Without a lit button beforehand, the rows that expect an empty list would pass even if
        // the signal never cleared the old face.
        w->setIconCurrentIndex(1, 0); // something lit before
        sendTransStyle(w, trans, wipe, groups);
        // The 4K row has ten group buttons and the Kel row four, but all ten numbers are stored
        // for both.
        QCOMPARE(litTransitions(which == QLatin1String("4K") ? 10 : 4), lit);
        QCOMPARE(storedPatterns(), stored);
    }

    void fourKLitGroupShowsStoredNumber()
    {
        EditionWindow *w = openWindow(QStringLiteral("4K"));
        // Groups 4 and 8 both carry byte 40, which is stored as 39. Group 4 is lit because it
        // comes first, and 39 lies in its range. For group 8 it lies outside, so the idle face
        // shows that group's first number, 78.
        sendTransStyle(w, 4, 40, {5, 20, 33, 40, 60, 66, 73, 40, 85, 90});
        QCOMPARE(fx.faceOf(QStringLiteral("btnGroup4")), QStringLiteral("4k/green/special_effect/GROUP4/SFX39.png"));
        QCOMPARE(fx.faceOf(QStringLiteral("btnGroup8")), QStringLiteral("4k/default/special_effect/GROUP8/SFX78.png"));
    }

    // A status whose effect numbers lie outside their groups: the wipe byte
    // names the group by the device's bytes, and the faces show the groups'
    // first numbers.
    void statusEffectNumbersOutsideTheirGroups()
    {
        openWindow(QStringLiteral("4K"));
        // Byte 29 is trans, 30 the wipe byte, and the group bytes start at 31, so 34 is group 4
        // and 37 is group 7. Both equal the wipe byte 5 and the earlier one wins. Their number
        // would be 4, which is in neither range.
        fx.reply(StatusReplyBuilder().setByte(29, 4).setByte(30, 5).setByte(34, 5).setByte(37, 5).build());
        // The reply is not handled at once, so this check waits for it. The faces below can then
        // be compared directly.
        QTRY_COMPARE(litTransitions(10), QStringList{"btnGroup4"});
        QCOMPARE(fx.faceOf(QStringLiteral("btnGroup4")), QStringLiteral("4k/green/special_effect/GROUP4/SFX39.png"));
        QCOMPARE(fx.faceOf(QStringLiteral("btnGroup7")), QStringLiteral("4k/default/special_effect/GROUP7/SFX71.png"));
    }

    void iconCurrentIndex_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("idx");
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("lit");
        QTest::addColumn<Groups>("stored");
        // The first number of each group, which the array must hold before the signal is sent,
        // whatever earlier tests stored in it.
        const Groups initial{1, 12, 30, 39, 55, 64, 71, 78, 82, 88};
        Groups withFifteen = initial;
        withFifteen[1] = 15;
        // Unlike the transition style signal, this one stores the value as it comes: 15 stays 15.
        QTest::newRow("4K group 2 shows 15") << "4K" << 3 << 15 << QStringList{"btnGroup2"} << withFifteen;
        QTest::newRow("4K FADE") << "4K" << 1 << 0 << QStringList{"btn_fade"} << initial;
        // The last group has index 11, so 12 is one past the row: every face goes idle and the
        // value 5 is dropped. For Kel the last index is 5, and 6 is treated alike.
        QTest::newRow("4K beyond the row") << "4K" << 12 << 5 << QStringList() << initial;
        QTest::newRow("Kel group 4") << "Kel" << 5 << 40 << QStringList{"btnGroup4"}
                                     << Groups{1, 12, 30, 40, 55, 64, 71, 78, 82, 88};
        QTest::newRow("Kel beyond the row") << "Kel" << 6 << 5 << QStringList() << initial;
    }
    void iconCurrentIndex()
    {
        QFETCH(QString, which);
        QFETCH(int, idx);
        QFETCH(int, value);
        QFETCH(QStringList, lit);
        QFETCH(Groups, stored);
        EditionWindow *w = openWindow(which);
        w->setIconCurrentIndex(0, 0);
        // Sent through the hub rather than by calling the slot, so the connection is tested as
        // well.
        emit w->hub->Send_ICON_CURRENT_INDEX(uint8_t(idx), uint8_t(value));
        QCOMPARE(litTransitions(which == QLatin1String("4K") ? 10 : 4), lit);
        QCOMPARE(storedPatterns(), stored);
        if (idx == 3)
            QCOMPARE(fx.faceOf(QStringLiteral("btnGroup2")),
                     QStringLiteral("4k/green/special_effect/GROUP2/SFX15.png"));
    }

    void leverLightsAndAuto()
    {
        EditionWindow *w = openWindow(QStringLiteral("Kel"));
        // True lights the upper lamp and leaves the lower one off. The Kel window takes both lamp
        // images from the 4k folder, unlike its AUTO button.
        emit w->hub->setlightStyle(true);
        QCOMPARE(fx.faceOf(QStringLiteral("label_lightUP")), QStringLiteral("4k/green/on.png"));
        QCOMPARE(fx.faceOf(QStringLiteral("label_lightDown")), QStringLiteral("4k/default/off.png"));
        emit w->hub->m_on_Style_btnAuto(true);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_auto")), QStringLiteral("Kel/red/auto.png"));
        // While AUTO runs, neither CUT nor AUTO can be pressed; the false signal must give both
        // back.
        QVERIFY(!fx.widget(QStringLiteral("btn_cut"))->isEnabled());
        QVERIFY(!fx.widget(QStringLiteral("btn_auto"))->isEnabled());
        emit w->hub->m_on_Style_btnAuto(false);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_auto")), QStringLiteral("Kel/default/auto.png"));
        QVERIFY(fx.widget(QStringLiteral("btn_cut"))->isEnabled());
        QVERIFY(fx.widget(QStringLiteral("btn_auto"))->isEnabled());
    }

    // Only the function named by idx shows, whatever the other states say.
    void fourKFunctions_data()
    {
        QTest::addColumn<int>("idx");
        // The states stand in the order PIP, POP, luma, chroma, pattern, and idx counts them from
        // 1. With idx 3 only states[2] matters, so the luma row ignores that PIP is true as well.
        QTest::addColumn<QVector<bool>>("states");
        QTest::addColumn<QStringList>("lit");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("luma") << 3 << QVector<bool>{true, false, true, false, false} << QStringList{"btn_key1"}
                              << QStringList{"luma"};
        QTest::newRow("pattern on the hidden key") << 5 << QVector<bool>{false, false, false, false, true}
                                                   << QStringList{"btn_key3"} << QStringList{"pattern"};
        // The named function is off and the other four are on: nothing may show, because their
        // states are not looked at.
        QTest::newRow("PIP off") << 1 << QVector<bool>{false, true, true, true, true} << QStringList()
                                 << QStringList();
        QTest::newRow("none") << 0 << QVector<bool>{true, true, true, true, true} << QStringList()
                              << QStringList();
        QTest::newRow("beyond") << 6 << QVector<bool>{true, true, true, true, true} << QStringList()
                                << QStringList();
    }
    void fourKFunctions()
    {
        QFETCH(int, idx);
        QFETCH(QVector<bool>, states);
        QFETCH(QStringList, lit);
        QFETCH(QStringList, shown);
        // static_cast checks nothing, so the name and the class must belong together: "4K" with
        // Kestiv, "Kel" with Dravon_NEW.
        auto *w = static_cast<Kestiv *>(openWindow(QStringLiteral("4K")));
        // With POP already open and lit, each row also proves that the next call closes it and
        // clears its button.
        w->set_Function_Enable(2, false, true, false, false, false); // POP on before
        w->set_Function_Enable(uint8_t(idx), states[0], states[1], states[2], states[3], states[4]);
        // The order here is the order of the collected names, so expected lists with several
        // entries would have to follow it.
        const QVector<QPair<QString, QWidget *>> functions{
            {"btn_pip", w->pipPage}, {"btn_pop", w->popPage}, {"btn_key1", w->lumaKeyPage},
            {"btn_key2", w->chromaKeyPage}, {"btn_key3", w->patternPage}};
        const QHash<QWidget *, QString> pageNames{{w->pipPage, "pip"}, {w->popPage, "pop"},
                                                  {w->lumaKeyPage, "luma"}, {w->chromaKeyPage, "chroma"},
                                                  {w->patternPage, "pattern"}};
        QStringList gotLit, gotShown;
        for (const auto &f : functions) {
            if (fx.faceOf(f.first).section('/', 1, 1) == QLatin1String("green"))
                gotLit << f.first;
            if (f.second->isVisible())
                gotShown << pageNames.value(f.second);
        }
        QCOMPARE(gotLit, lit);
        QCOMPARE(gotShown, shown);
    }

    void kelPipFollowsOnlyItsOwnId()
    {
        auto *w = static_cast<Dravon_NEW *>(openWindow(QStringLiteral("Kel")));
        w->set_Function_Enable(1, true, false, false, false, false);
        QVERIFY(w->pipPage->isVisible());
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pip")), QStringLiteral("Kel/green/PIP.png"));
        // The PIP state is still true, but the id now names function 3, so the page closes and the
        // key goes idle.
        w->set_Function_Enable(3, true, false, true, false, false);
        QVERIFY(!w->pipPage->isVisible());
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pip")), QStringLiteral("Kel/default/PIP.png"));
    }

    void kelF7Pages()
    {
        auto *w = static_cast<Dravon_NEW *>(openWindow(QStringLiteral("Kel")));
        // The first argument names the page, 1 for luma and 2 for chroma. The two flags are the
        // luma and the chroma state, and only the named page's flag counts.
        w->setF7Widget(1, true, false);
        QVERIFY(w->lumaKeyPage->isVisible());
        QApplication::setActiveWindow(w->lumaKeyPage);
        // Activation arrives through the event loop, hence the wait. The next call must replace
        // the luma page even while it is the active window.
        QTRY_VERIFY(w->lumaKeyPage->isActiveWindow());

        w->setF7Widget(2, true, true);
        QVERIFY(w->chromaKeyPage->isVisible());
        QVERIFY(!w->lumaKeyPage->isVisible());
        QCOMPARE(fx.faceOf(QStringLiteral("btn_F7")), QStringLiteral("Kel/green/F7.png"));

        // Id 0 names no page, so the call leaves the open page and the lit key alone although both
        // flags are false.
        w->setF7Widget(0, false, false);
        QVERIFY(w->chromaKeyPage->isVisible());
        QCOMPARE(fx.faceOf(QStringLiteral("btn_F7")), QStringLiteral("Kel/green/F7.png"));

        // The chroma flag is false, so its page closes. The luma flag is true but does not bring
        // the luma page back, since id 2 was named.
        w->setF7Widget(2, true, false);
        QVERIFY(!w->chromaKeyPage->isVisible());
        QCOMPARE(fx.faceOf(QStringLiteral("btn_F7")), QStringLiteral("Kel/default/F7.png"));
    }

    void kelRecordingKeys()
    {
        auto *w = static_cast<Dravon_NEW *>(openWindow(QStringLiteral("Kel")));
        QWidget *f5 = fx.widget(QStringLiteral("btn_F5"));
        QVERIFY(f5->isEnabled());
        // Pause comes before recording on purpose of the check: switching recording on must not
        // wipe out a pause already shown.
        emit w->hub->m_on_Style_btnPause_Signals(true);
        emit w->hub->m_on_Style_btnRec_Signals(true);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_F4")), QStringLiteral("Kel/green/F4.png"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_F5")), QStringLiteral("Kel/green/F5.png"));
        QVERIFY(f5->isEnabled());
        // Ending the recording also clears the pause face and disables F5, with no pause signal of
        // its own.
        emit w->hub->m_on_Style_btnRec_Signals(false);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_F4")), QStringLiteral("Kel/default/F4.png"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_F5")), QStringLiteral("Kel/default/F5.png"));
        QVERIFY(!f5->isEnabled());
        emit w->hub->m_on_Style_btnStream_Signals(true);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_F6")), QStringLiteral("Kel/green/F6.png"));
    }

    // The 4K window has the same recording slot but nothing drives it, and
    // called all the same it changes nothing.
    void fourKIgnoresRecordingSignals()
    {
        EditionWindow *w = openWindow(QStringLiteral("4K"));
        emit w->hub->m_on_Style_btnRec_Signals(true);
        emit w->hub->m_on_Style_btnStream_Signals(true);
        // Called directly with both values, since false is the one that would disable F5 in the
        // Kel window.
        w->set_Rec_Enable(true);
        w->set_Rec_Enable(false);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_F4")), QStringLiteral("4k/default/f4.png"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_F6")), QStringLiteral("4k/default/f6.png"));
        QVERIFY(fx.widget(QStringLiteral("btn_F5"))->isEnabled());
        // F8 does follow its signal, which shows that this hub reaches the window and that the
        // unchanged F4 and F6 are not due to a missing link.
        emit w->hub->setHDR_ON_EnableSignals(true);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_F8")), QStringLiteral("4k/green/f8.png"));
    }
};

// Supplies main() with the application object that widgets need. The moc file included after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestEditionEffects)
#include "tst_edition_effects.moc"
