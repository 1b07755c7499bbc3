// Every key and field of the two edition windows and of the pages they open,
// against the test switcher that keeps what it is told: a row starts the
// switcher from a state, opens the window on it, clicks or sets the control,
// asks the switcher for its status as the window would and waits until the
// window applied it, then looks at what the window shows. A key whose face
// springs back at that status lost its state on the round trip.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <algorithm>

#include "audio_page.h"
#include "cam_page.h"
#include "editionfixture.h"
#include "key_page.h"
#include "mainmenu.h"
#include "onlyfun.h"
#include "pagerig.h"
#include "pattern_page.h"
#include "pip_page.h"
#include "pop_page.h"
#include "switcherstate.h"
#include "testswitcher.h"

namespace {

// What a row does to its control.
enum class Action {
    Click,
    Pick,         // a combo item by its text, a spin box value
    Slide,        // a slider to the value
    ClickHidden,  // a key the window hides, clicked by the program
    SaveSlot,     // types "name url" into the stream slot's fields, Return in the URL
};

// A pseudo status byte of a row's start: the switcher's POP-state reply
// with this value, sent before the control is used.
constexpr int popStateReply = -100;

constexpr quint8 leverCode = 0x82;

// Pages by the names rows give them.
QWidget *pageNamed(EditionWindow *w, const QString &name)
{
    const QPair<const char *, QWidget *> pages[] = {
        {"pip", w->pipPage},         {"pop", w->popPage}, {"luma", w->lumaKeyPage},
        {"chroma", w->chromaKeyPage}, {"pattern", w->patternPage}, {"cam", w->camPage},
        {"audio", w->audioPage},     {"menu", w->mainMenu},
    };
    for (const auto &page : pages) {
        if (name == QLatin1String(page.first))
            return page.second;
    }
    return nullptr;
}

// A page's input by its row label.
QWidget *inputLabelled(QWidget *page, const QString &label)
{
    for (int row = 0; PageRig::labelAt(page, row); ++row) {
        if (PageRig::labelAt(page, row)->text() == label)
            return PageRig::inputAt(page, row);
    }
    return nullptr;
}

// "btn_pip" a widget of the window, "menu/comboBoxPGM" one of the menu page
// by its name, "pip/H Position" the input of a page's row by its label.
QWidget *control(EditionWindow *w, const QString &name)
{
    const int slash = name.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return w->findChild<QWidget *>(name);
    const QString where = name.left(slash);
    const QString what = name.mid(slash + 1);
    if (where == QLatin1String("menu"))
        return w->mainMenu->findChild<QWidget *>(what);
    QWidget *page = pageNamed(w, where);
    return page ? inputLabelled(page, what) : nullptr;
}

QString yesNo(bool b)
{
    return b ? QStringLiteral("yes") : QStringLiteral("no");
}

QByteArray startStatus(const Bytes &given)
{
    QByteArray s = SwitcherState::initialStatus();
    const int trailer = s.size() - 8;
    for (const auto &b : given) {
        if (b.first != popStateReply)
            s[b.first < 0 ? trailer - b.first - 1 : b.first] = char(b.second);
    }
    return TestSwitcher::sealed(s);
}

int popStateIn(const Bytes &given)
{
    for (const auto &b : given) {
        if (b.first == popStateReply)
            return b.second;
    }
    return -1;
}

void addRow(const char *window, const QString &name, const Bytes &given, const QString &target, Action action,
            const QString &argument, const QStringList &expected)
{
    QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(window), name)))
        << QString::fromLatin1(window) << given << target << action << argument << expected;
}

void click(const char *window, const QString &name, const Bytes &given, const QString &key, const QStringList &expected)
{
    addRow(window, name, given, key, Action::Click, QString(), expected);
}

// The control picked then shows the value picked.
void pick(const char *window, const QString &control, const Bytes &given, const QString &value)
{
    addRow(window, control + QStringLiteral(" ") + value, given, control, Action::Pick, value,
           {QStringLiteral("shown:%1=%2").arg(control, value)});
}

const QStringList nothingKept = {QStringLiteral("switcher=unchanged")};

// ---- rows both windows share, with their own faces ------------------------------

struct WindowFaces
{
    const char *window;
    const char *folder; // of the window's faces under ":/images/"
    const char *const *pgm; // the PGM keys' lit faces, inputs 1 .. 4 and bar
    const char *const *pvw;
    const char *mix;
    const char *fade;
    const char *mixIdle; // MIX's face while FADE is the transition
    const char *afv;
};

QString faceOf(const WindowFaces &w, const QString &object, const QString &image)
{
    return QStringLiteral("face:%1=%2/%3").arg(object, QLatin1String(w.folder), image);
}

void busAndTransitionRows(const WindowFaces &w)
{
    const char *const k = w.window;
    const auto face = [&w](const char *object, const char *image) { return faceOf(w, object, QLatin1String(image)); };

    // Sources: each key lights from the device's answer.
    const char *const inputs[] = {"1", "2", "3", "4", "bar"};
    for (int i = 0; i < 5; ++i) {
        const QString pgm = QStringLiteral("btn_pgm_%1").arg(QLatin1String(inputs[i]));
        const QString pvw = QStringLiteral("btn_pvw_%1").arg(QLatin1String(inputs[i]));
        click(k, pgm, {{18, i == 0 ? 2 : 1}}, pgm, {faceOf(w, pgm, QStringLiteral("red/%1.png").arg(QLatin1String(w.pgm[i])))});
        click(k, pvw, {{19, i == 1 ? 1 : 2}}, pvw, {faceOf(w, pvw, QStringLiteral("green/%1.png").arg(QLatin1String(w.pvw[i])))});
    }
    for (int rate = 1; rate <= 3; ++rate) {
        const QString key = QStringLiteral("btn_rate%1").arg(rate);
        click(k, key, {{52, rate == 1 ? 1 : 0}}, key, {faceOf(w, key, QStringLiteral("green/Rate %1.png").arg(rate))});
    }

    // Transitions: CUT, AUTO and the lever at its end swap the buses.
    const QStringList swapped = {faceOf(w, "btn_pgm_2", QStringLiteral("red/%1.png").arg(QLatin1String(w.pgm[1]))),
                                 faceOf(w, "btn_pvw_1", QStringLiteral("green/%1.png").arg(QLatin1String(w.pvw[0])))};
    click(k, "btn_cut", {}, "btn_cut", swapped + QStringList{face("btn_cut", "default/cut.png")});
    click(k, "btn_auto", {}, "btn_auto", swapped);
    addRow(k, "lever to its end", {}, "verticalSlider_4", Action::Slide, "127", swapped);
    // A forward stroke opens with position 1, then goes on to where the lever is.
    addRow(k, "lever on its way", {}, "verticalSlider_4", Action::Slide, "60",
           {"lever=0,1 0,60", faceOf(w, "btn_pgm_1", QStringLiteral("red/%1.png").arg(QLatin1String(w.pgm[0]))),
            face("btn_auto", "red/auto.png")});
    click(k, "FTB on", {}, "btn_ftb", {"ftb=blinking"});
    click(k, "FTB off", {{41, 1}}, "btn_ftb", {"ftb=off", face("btn_ftb", "default/FTB.png")});
    click(k, "STILL on", {}, "btn_still", {face("btn_still", "green/still.png")});
    click(k, "STILL off", {{51, 1}}, "btn_still", {face("btn_still", "default/still.png")});
    const auto png = [](const char *name) { return QLatin1String(name) + QStringLiteral(".png"); };
    click(k, "btn_mix", {{29, 2}}, "btn_mix", {faceOf(w, "btn_mix", QStringLiteral("green/") + png(w.mix))});
    click(k, "btn_fade", {}, "btn_fade",
          {faceOf(w, "btn_fade", QStringLiteral("green/") + png(w.fade)),
           faceOf(w, "btn_mix", QStringLiteral("default/") + png(w.mixIdle))});
}

void audioRows(const WindowFaces &w)
{
    const char *const k = w.window;
    click(k, "btn_audio_afv", {{20, 1}}, "btn_audio_afv",
          {faceOf(w, "btn_audio_afv", QStringLiteral("green/%1.png").arg(QLatin1String(w.afv))), "enabled:btn_src1=no"});
    click(k, "btn_audio_mix", {}, "btn_audio_mix",
          {faceOf(w, "btn_audio_mix", QStringLiteral("green/mix.png")), "enabled:btn_src1=yes"});
    for (const char *fader : {"verticalSlider_1", "verticalSlider_2", "verticalSlider_master"})
        addRow(k, QLatin1String(fader), {}, QLatin1String(fader), Action::Slide, "60",
               {QStringLiteral("shown:%1=60").arg(QLatin1String(fader))});
    click(k, "CH1 VOL+", {{23, 70}}, "btn_ch1_vol_add", {"shown:verticalSlider_1=75"});
    click(k, "CH1 VOL-", {{23, 70}}, "btn_ch1_vol_sub", {"shown:verticalSlider_1=65"});
    click(k, "CH2 VOL+", {{26, 70}}, "btn_ch2_vol_add", {"shown:verticalSlider_2=75"});
    click(k, "CH2 VOL-", {{26, 70}}, "btn_ch2_vol_sub", {"shown:verticalSlider_2=65"});
    click(k, "SRC1", {{20, 1}}, "btn_src1", {"source:1=1"});
    click(k, "SRC2", {{20, 1}}, "btn_src2", {"source:2=1"});
}

void pipPageRows(const char *k)
{
    pick(k, "pip/H Position", {}, "300");
    pick(k, "pip/V Position", {}, "200");
    pick(k, "pip/Size", {{46, 2}}, "Small");
    pick(k, "pip/Border Enable", {}, "ON");
    pick(k, "pip/Border Width", {}, "5");
    pick(k, "pip/Border Color", {}, "Red");
}

// The chroma level is the colour keyed's.
void keyerPageRows(const char *k)
{
    pick(k, "luma/Level", {}, "40");
    pick(k, "chroma/Background", {}, "Blue");
    pick(k, "chroma/Level", {}, "30");
    pick(k, "chroma/Level", {{71, 1}}, "31");
}

// The camera page is refreshed though never shown.
void camPageRows(const char *k)
{
    pick(k, "cam/Baud", {}, "9600");
    pick(k, "cam/Protocol", {}, "VISCA");
    pick(k, "cam/Rotation_Rote", {}, "20");
    pick(k, "cam/ZOOM", {}, "FOCUS");
}

} // namespace

Q_DECLARE_METATYPE(Action)

class TestEditionRoundTrip : public QObject
{
    Q_OBJECT

private:
    EditionFixture fx;

    // The switcher has all the window sent and answered what it keeps; then
    // the window asks for its status, as after a recording key, and applies
    // it.
    bool roundTrip(EditionWindow *w)
    {
        if (!fx.switcher.receiveAllSent())
            return false;
        const QByteArray kept = fx.switcher.status();
        QSignalSpy applied(w->hub, &onlyFun::getDateSignals);
        w->hub->m_on_SendCMD_DS();
        return QTest::qWaitFor(
            [&] {
                return std::any_of(applied.begin(), applied.end(),
                                   [&](const QList<QVariant> &args) { return args.first().toByteArray() == kept; });
            },
            10000);
    }

    // The lever frames the switcher received, "direction,position" each.
    QString leverReceived() const
    {
        QStringList strokes;
        for (const ReceivedFrame &f : fx.switcher.framesWithCode(leverCode))
            strokes << QStringLiteral("%1,%2").arg(f.byteAt(17)).arg(f.byteAt(18));
        return strokes.join(QLatin1Char(' '));
    }

    // What the window shows, by probe: "face:btn_x" the key's image,
    // "shown:<control>" what a control shows (a slider its value),
    // "enabled:<control>", "open:<page>", "source:1" or "source:2" the hub's
    // audio source position, "ftb" whether FTB blinks, "lever" the lever
    // frames the switcher received, and "switcher" whether the switcher's
    // status is still the row's start.
    QString shown(EditionWindow *w, const QString &probe, const QByteArray &start)
    {
        const int colon = probe.indexOf(QLatin1Char(':'));
        const QString kind = probe.left(colon);
        const QString what = probe.mid(colon + 1);
        if (probe == QLatin1String("switcher"))
            return fx.switcher.status() == start ? QStringLiteral("unchanged") : QStringLiteral("changed");
        if (probe == QLatin1String("ftb"))
            return w->ftbBlink.isRunning() ? QStringLiteral("blinking") : QStringLiteral("off");
        if (probe == QLatin1String("lever"))
            return leverReceived();
        if (kind == QLatin1String("face"))
            return fx.faceOf(what);
        if (kind == QLatin1String("source"))
            return QString::number(what == QLatin1String("1") ? w->hub->src1Index : w->hub->src2Index);
        if (kind == QLatin1String("open")) {
            QWidget *page = pageNamed(w, what);
            return page ? yesNo(page->isVisible()) : QStringLiteral("<no page %1>").arg(what);
        }
        QWidget *input = control(w, what);
        if (!input)
            return QStringLiteral("<no control %1>").arg(what);
        if (kind == QLatin1String("enabled"))
            return yesNo(input->isEnabled());
        if (auto *slider = qobject_cast<QSlider *>(input))
            return QString::number(slider->value());
        return PageRig::shown(input);
    }

    static void act(QWidget *input, Action action, const QString &argument)
    {
        switch (action) {
        case Action::Click:
            QTest::mouseClick(input, Qt::LeftButton);
            break;
        case Action::Pick:
            PageRig::act(input, PageRig::Action::Pick, argument);
            break;
        case Action::Slide:
            qobject_cast<QSlider *>(input)->setValue(argument.toInt());
            break;
        case Action::ClickHidden:
            qobject_cast<QAbstractButton *>(input)->click();
            break;
        case Action::SaveSlot: {
            const QStringList nameAndUrl = argument.split(QLatin1Char(' '));
            auto *name = input->window()->findChild<QLineEdit *>(QStringLiteral("combName"));
            name->setText(nameAndUrl.first());
            auto *url = qobject_cast<QLineEdit *>(input);
            url->setFocus();
            url->setText(nameAndUrl.last());
            QTest::keyClick(url, Qt::Key_Return);
            break;
        }
        }
    }

    // The columns of every part's table, and the round trip the test
    // function of every part runs its rows through.
    static void addColumns();
    void everyControlKeepsWhatItAskedFor();

private slots:
    void cleanup() { fx.closeWindow(); }

    // The rows, in parts: the window's keys (its transitions apart), and
    // the fields of the pages it opens (the 4K window's picture pages apart
    // from its setting pages).
    void fourKTransitions_data();
    void fourKTransitions() { everyControlKeepsWhatItAskedFor(); }
    void fourKKeys_data();
    void fourKKeys() { everyControlKeepsWhatItAskedFor(); }
    void fourKPicturePages_data();
    void fourKPicturePages() { everyControlKeepsWhatItAskedFor(); }
    void fourKSettingPages_data();
    void fourKSettingPages() { everyControlKeepsWhatItAskedFor(); }
    void kelTransitions_data();
    void kelTransitions() { everyControlKeepsWhatItAskedFor(); }
    void kelKeys_data();
    void kelKeys() { everyControlKeepsWhatItAskedFor(); }
    void kelPages_data();
    void kelPages() { everyControlKeepsWhatItAskedFor(); }
};

void TestEditionRoundTrip::addColumns()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<Bytes>("given");      // the switcher's start, beyond a switcher just switched on
    QTest::addColumn<QString>("target");   // the control used
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("expected"); // "probe=what the window shows" after the round trip
}

void TestEditionRoundTrip::everyControlKeepsWhatItAskedFor()
{
    QFETCH(QString, window);
    QFETCH(Bytes, given);
    QFETCH(QString, target);
    QFETCH(Action, action);
    QFETCH(QString, argument);
    QFETCH(QStringList, expected);

    const QByteArray start = startStatus(given);
    fx.switcher.setFollowsCommands(true);
    fx.switcher.setStatus(start);
    EditionWindow *w = fx.openEdition(window, true);
    // As two seconds after the window opened.
    QVERIFY(PageRig::connectStreamSlots(w->mainMenu));
    const int popState = popStateIn(given);
    if (popState >= 0)
        QVERIFY(fx.applyPopState(TestSwitcher::popStateReply(quint8(popState))));

    QWidget *input = control(w, target);
    QVERIFY2(input, qPrintable(target));
    QVERIFY2(input->isEnabled(), qPrintable(target + QStringLiteral(" is disabled")));
    act(input, action, argument);
    QVERIFY2(roundTrip(w), "the switcher's status was not applied");

    for (const QString &entry : expected) {
        const int equals = entry.indexOf(QLatin1Char('='));
        const QString probe = entry.left(equals);
        QCOMPARE(probe + QStringLiteral("=") + shown(w, probe, start), entry);
    }
}

// The 4K window's faces in the rows both windows share.
WindowFaces fourKFaces()
{
    static const char *const pgmFaces[] = {"1 big 1", "2 big 2", "3 big 1", "4 big 1", "BAR big 1"};
    static const char *const pvwFaces[] = {"1 big 1", "2 big 2", "3 big 1", "4 big 1", "bar big 2"};
    return {"4K", "4k", pgmFaces, pvwFaces, "mix", "fade", "mix_tx", "AFV"};
}

QString fourKFace(const char *object, const char *image)
{
    return QStringLiteral("face:%1=4k/%2").arg(QLatin1String(object), QLatin1String(image));
}

void TestEditionRoundTrip::fourKTransitions_data()
{
    addColumns();
    const char *const k = "4K";
    const auto face = &fourKFace;
    busAndTransitionRows(fourKFaces());

    // Each group shows its first effect; pressed again while its effect is
    // the current one, the next; from its last, its first again.
    const int firstEffects[] = {1, 12, 30, 39, 55, 64, 71, 78, 82, 88};
    for (int g = 1; g <= 10; ++g) {
        const QString key = QStringLiteral("btnGroup%1").arg(g);
        click(k, key, {}, key,
              {QStringLiteral("face:%1=4k/green/special_effect/GROUP%2/SFX%3.png")
                   .arg(key)
                   .arg(g)
                   .arg(firstEffects[g - 1])});
    }
    click(k, "btnGroup3 again", {{29, 4}, {30, 31}}, "btnGroup3",
          {face("btnGroup3", "green/special_effect/GROUP3/SFX31.png")});
    click(k, "btnGroup8 from its last", {{29, 4}, {30, 82}, {38, 82}}, "btnGroup8",
          {face("btnGroup8", "green/special_effect/GROUP8/SFX78.png")});
}

void TestEditionRoundTrip::fourKKeys_data()
{
    addColumns();
    const char *const k = "4K";
    const auto face = &fourKFace;

    // Picture functions, one at a time, each with its page.
    const struct {
        const char *key;
        const char *image;
        int byte;
        const char *page;
    } functions[] = {
        {"btn_pip", "pip", 42, "pip"},
        {"btn_pop", "pop", 58, "pop"},
        {"btn_key1", "luma", 68, "luma"},
        {"btn_key2", "chroma", 69, "chroma"},
    };
    for (const auto &f : functions) {
        const QString image = QLatin1String(f.image) + QStringLiteral(".png");
        const QString lit = QStringLiteral("face:%1=4k/green/%2").arg(QLatin1String(f.key), image);
        const QString idle = QStringLiteral("face:%1=4k/default/%2").arg(QLatin1String(f.key), image);
        const QString open = QStringLiteral("open:%1=").arg(QLatin1String(f.page));
        click(k, QLatin1String(f.key) + QStringLiteral(" on"), {}, QLatin1String(f.key), {lit, open + "yes"});
        click(k, QLatin1String(f.key) + QStringLiteral(" off"), {{f.byte, 1}}, QLatin1String(f.key),
              {idle, open + "no"});
    }
    // The form's pattern key is hidden, but it stays in the function group.
    addRow(k, "btn_key3 on", {}, "btn_key3", Action::ClickHidden, QString(),
           {face("btn_key3", "green/pattern.png"), "open:pattern=yes"});
    addRow(k, "btn_key3 off", {{75, 1}}, "btn_key3", Action::ClickHidden, QString(),
           {face("btn_key3", "default/pattern.png"), "open:pattern=no"});
    click(k, "btn_pip while POP is on", {{58, 1}}, "btn_pip",
          {face("btn_pip", "green/pip.png"), face("btn_pop", "default/pop.png"), "open:pop=no"});
    click(k, "colour bar", {}, "btn_key_pattern",
          nothingKept + QStringList{face("btn_key_pattern", "default/pattern.png")});

    audioRows(fourKFaces());
    click(k, "mute on", {}, "btn_mute", {face("btn_mute", "green/mute.png")});
    click(k, "mute off", {{56, 0xFF}}, "btn_mute", {face("btn_mute", "default/mute.png")});

    // Function keys.
    click(k, "F1 next output format", {{53, 7}}, "btn_F1", {"shown:menu/comboBoxPGM=2160P50"});
    click(k, "F2 camera 1", {{89, 3}}, "btn_F2", {"shown:cam/Address=1"});
    click(k, "F3 audio page", {}, "btn_F3",
          nothingKept + QStringList{"open:audio=yes", "enabled:audio/Mic Volume=yes"});
    for (const char *key : {"btn_F4", "btn_F5", "btn_F6", "btn_F9"})
        click(k, QLatin1String(key), {}, QLatin1String(key), nothingKept);
    click(k, "F7 next HDR configuration", {{110, 2}}, "btn_F7", {"shown:menu/comboBoxHDR_CFG=HDR10"});
    click(k, "F8 HDR on", {}, "btn_F8", {face("btn_F8", "green/f8.png")});
    for (const char *key : {"btn_menu", "btn_up", "btn_down", "btn_left", "btn_right"})
        click(k, QLatin1String(key), {}, QLatin1String(key), nothingKept);
    click(k, "SET", {}, "btnSet", {"open:menu=yes"});
}

void TestEditionRoundTrip::fourKPicturePages_data()
{
    addColumns();
    const char *const k = "4K";
    pipPageRows(k);
    // The POP page: its second window is placed with the PIP positions, the
    // first one after the switcher's POP-state reply.
    click(k, "POP window 2", {}, "pop/Window", {"shown:pop/Window=2", "enabled:pop/H Position=yes"});
    click(k, "POP window 1", {{59, 2}}, "pop/Window", {"shown:pop/Window=1", "enabled:pop/H Position=no"});
    pick(k, "pop/H Position", {{59, 2}}, "300");
    pick(k, "pop/V Position", {{59, 2}}, "200");
    pick(k, "pop/H Position", {{popStateReply, 1}}, "310");
    pick(k, "pop/V Position", {{popStateReply, 1}}, "210");
    click(k, "POP border on", {}, "pop/Border Enable", {"shown:pop/Border Enable=ON"});
    pick(k, "pop/Border Width", {}, "5");
    pick(k, "pop/Border Color", {}, "Blue");
    keyerPageRows(k);
    // The pattern page.
    pick(k, "pattern/Pattern", {}, "3");
    pick(k, "pattern/H Position", {}, "100");
    pick(k, "pattern/V Position", {}, "200");
    pick(k, "pattern/Size", {}, "300");
    pick(k, "pattern/H Stretching", {}, "10");
    pick(k, "pattern/V Stretching", {}, "20");
    pick(k, "pattern/Pattern Num", {}, "2");
}

void TestEditionRoundTrip::fourKSettingPages_data()
{
    addColumns();
    const char *const k = "4K";
    camPageRows(k);
    // The audio page F3 opens.
    pick(k, "audio/Line Gain", {}, "9");
    pick(k, "audio/Mic Volume", {}, "10");
    pick(k, "audio/Mic HPFS", {}, "60");
    // The menu page.
    const char *const gpiFunctions[] = {"CUT", "AUTO", "MUTE", "FTB", "STILL", "WIPE3"};
    for (int port = 1; port <= 6; ++port)
        pick(k, QStringLiteral("menu/comboBox_GPI%1").arg(port), {}, QLatin1String(gpiFunctions[port - 1]));
    pick(k, "menu/comboBoxPGM", {}, "2160P30");
    pick(k, "menu/comboBoxHDR_CFG", {}, "HLG");
    pick(k, "menu/comboBox_fanCtrl", {}, "Custom");
    pick(k, "menu/spinBox_fanSpeed", {{103, 1}}, "400");
    click(k, "menu Save", {}, "menu/btnSave", nothingKept);
    click(k, "menu Device Reset", {}, "menu/btnReset", nothingKept);
}

// The Kel window's faces in the rows both windows share.
WindowFaces kelFaces()
{
    static const char *const busFaces[] = {"1 big 1", "1 big 2", "1 big 3", "1 big 4", "1 bar"};
    return {"Kel", "Kel", busFaces, busFaces, "AFV", "AFV-1", "AFV (2)", "AFV-6"};
}

QString kelFace(const char *object, const char *image)
{
    return QStringLiteral("face:%1=Kel/%2").arg(QLatin1String(object), QLatin1String(image));
}

void TestEditionRoundTrip::kelTransitions_data()
{
    addColumns();
    const char *const k = "Kel";
    const auto face = &kelFace;
    busAndTransitionRows(kelFaces());
    // The Kel window's four wipes.
    const char *const wipeFaces[] = {"AFV-4", "AFV-2", "AFV-5", "AFV-3"};
    for (int g = 1; g <= 4; ++g) {
        const QString key = QStringLiteral("btnGroup%1").arg(g);
        click(k, key, {}, key,
              {QStringLiteral("face:%1=Kel/green/%2.png").arg(key, QLatin1String(wipeFaces[g - 1])),
               face("btn_mix", "default/AFV (2).png")});
    }
    click(k, "PIP on", {}, "btn_pip", {face("btn_pip", "green/PIP.png"), "open:pip=yes"});
    click(k, "PIP off", {{42, 1}}, "btn_pip", {face("btn_pip", "default/PIP.png"), "open:pip=no"});
    click(k, "PIP while the luma key is on", {{68, 1}}, "btn_pip",
          {face("btn_pip", "green/PIP.png"), face("btn_F7", "default/F7.png"), "open:luma=no"});
}

void TestEditionRoundTrip::kelKeys_data()
{
    addColumns();
    const char *const k = "Kel";
    const auto face = &kelFace;
    audioRows(kelFaces());

    click(k, "F1 next output format", {{53, 7}}, "btn_F1", {"shown:menu/comboBoxPGM=1080P50"});
    click(k, "F2 camera 1", {{89, 3}}, "btn_F2", {"shown:cam/Address=1"});
    click(k, "F3 mute on", {}, "btn_F3", {face("btn_F3", "green/F3.png")});
    click(k, "F3 mute off", {{56, 0xFF}}, "btn_F3", {face("btn_F3", "default/F3.png")});
    // Recording, pause and streaming, in the trailer.
    click(k, "F4 recording on", {}, "btn_F4", {face("btn_F4", "green/F4.png"), "enabled:btn_F5=yes"});
    click(k, "F4 recording off", {{-1, 0x02}}, "btn_F4", {face("btn_F4", "default/F4.png"), "enabled:btn_F5=no"});
    click(k, "F5 pause", {{-1, 0x02}}, "btn_F5", {face("btn_F5", "green/F5.png")});
    click(k, "F5 resume", {{-1, 0x12}}, "btn_F5", {face("btn_F5", "default/F5.png"), face("btn_F4", "green/F4.png")});
    click(k, "F6 streaming on", {}, "btn_F6", {face("btn_F6", "green/F6.png")});
    click(k, "F6 streaming off", {{-2, 0x04}}, "btn_F6", {face("btn_F6", "default/F6.png")});
    // F7 works the keyer the switcher names.
    click(k, "F7 luma key on", {}, "btn_F7", {face("btn_F7", "green/F7.png"), "open:luma=yes"});
    click(k, "F7 luma key off", {{68, 1}}, "btn_F7", {face("btn_F7", "default/F7.png"), "open:luma=no"});
    click(k, "F7 chroma key on", {{133, 2}}, "btn_F7", {face("btn_F7", "green/F7.png"), "open:chroma=yes"});
    click(k, "F7 chroma key off", {{133, 2}, {69, 1}}, "btn_F7", {face("btn_F7", "default/F7.png"), "open:chroma=no"});
    click(k, "F8 microphone", {}, "btn_F8", nothingKept + QStringList{face("btn_F8", "default/F8.png")});
    for (const char *key : {"btn_menu", "btn_up", "btn_down", "btn_left", "btn_right"})
        click(k, QLatin1String(key), {}, QLatin1String(key), nothingKept);
    click(k, "SET", {}, "btnSet", {"open:menu=yes"});
}

void TestEditionRoundTrip::kelPages_data()
{
    addColumns();
    const char *const k = "Kel";
    pipPageRows(k);
    keyerPageRows(k);
    camPageRows(k);

    const char *const gpiFunctions[] = {"CUT", "AUTO", "MUTE", "FTB", "STILL", "BAR"};
    for (int port = 1; port <= 6; ++port)
        pick(k, QStringLiteral("menu/comboBox_GPI%1").arg(port), {}, QLatin1String(gpiFunctions[port - 1]));
    pick(k, "menu/comboBoxPGM", {}, "1080I60");
    pick(k, "menu/comboBox_fanCtrl", {}, "Custom");
    pick(k, "menu/spinBox_fanSpeed", {{103, 1}}, "400");
    // The stream column, whose settings come back in the trailer; a slot's
    // name and URL are stored in records the status does not hold.
    pick(k, "menu/combRtmpRate", {}, "5 Mbps");
    pick(k, "menu/combVideoQuality", {}, "High");
    pick(k, "menu/combIndex", {}, "3");
    addRow(k, "stream slot name and URL", {}, "menu/combURL", Action::SaveSlot, "cam rtmp://a/b",
           nothingKept + QStringList{"shown:menu/combName=cam", "shown:menu/combURL=rtmp://a/b"});
    click(k, "menu Device Reset", {}, "menu/btnReset", nothingKept);
}

QTEST_MAIN(TestEditionRoundTrip)
#include "tst_edition_roundtrip.moc"
