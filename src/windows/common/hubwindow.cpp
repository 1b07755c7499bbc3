/*
 * Runs a hub window: it wires keys, button groups and sliders to the hub's commands, lights their
 * faces, and spreads device replies over the hub, the pages and the window. Presses follow table
 * rows through runKey and runGroup, which can hold a lit face for a while and give up if the
 * window is closed meanwhile. Replies are decoded from a copy of the block, kept as lastReply, and
 * applied inside an EchoGuardScope. createPages has to run before anything that uses the hub or a
 * page, and makeGroups before connectPresses, which passes over shared rows whose group is null.
 */
#include "hubwindow.h"

#include <QAbstractButton>
#include <QDebug>
#include <QSlider>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "audio_page.h"
#include "cam_page.h"
#include "deletiondeferral.h"
#include "echoguardscope.h"
#include "formchild.h"
#include "guardedwait.h"
#include "key_page.h"
#include "leverreply.h"
#include "linklog.h"
#include "mainmenu.h"
#include "onlyfun.h"
#include "pattern_page.h"
#include "pip_page.h"
#include "pop_page.h"
#include "popstatereply.h"
#include "programwide.h"
#include "screenfit.h"
#include "source_page.h"
#include "versionreply.h"

namespace {

// Sizes the arrays in functionPage and set_Function_Enable, where function id 1 sits at index 0
// and id 5 at index 4.
const int functionCount = 5;
// The inputs of a bus take the ids from 1 up, so a bus with a bar key needs fewer than nine
// inputs, or two buttons would share id 9.
const int barId = 9;

const ButtonId rateRow[] = {{"btn_rate1", 0}, {"btn_rate2", 1}, {"btn_rate3", 2}};
// Ids as the hub's function member takes them.
const ButtonId functionKeys[] = {{"btn_pip", 1}, {"btn_pop", 2}, {"btn_key1", 3}, {"btn_key2", 4}, {"btn_key3", 5}};
// Id 1 is the MIX mode, the value at which setBtnAFVorMIXStyle enables the two audio-source keys.
const ButtonId afvMixPair[] = {{"btn_audio_afv", 0}, {"btn_audio_mix", 1}};

using namespace PressColumns;

// The keys of every window, each where the window has it.
const KeyPress everyWindowKeys[] = {
    {"btn_cut", Clicked, 300, nullptr, &onlyFun::m_on_SendCMD_CUT},
    {"btn_auto", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_AUTO},
    {"btn_ftb", Clicked, 0, &HubWindow::on_btn_ftb_clicked, &onlyFun::m_on_SendCMD_FTB},
    // The plain STILL command, without a bus.
    {"btn_still", Clicked, 0, &HubWindow::on_btn_still_clicked, &onlyFun::m_on_SendCMD_STILL},
    {"btn_src1", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_SRC1},
    {"btn_src2", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_SRC2},
    // The hub steps the level, sends it and moves the fader, which then
    // sends nothing of its own.
    {"btn_ch1_vol_add", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_CH1_VolAdd},
    {"btn_ch1_vol_sub", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_CH1_VolSub},
    {"btn_ch2_vol_add", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_CH2_VolAdd},
    {"btn_ch2_vol_sub", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_CH2_VolSub},
};

// The groups of every window, each where the window has it. The effect
// buttons light through the hub's signal.
const GroupPress everyWindowGroups[] = {
    {&HubWindow::pgmGroup, &HubWindow::m_on_btnGrp_PGM_clicked, &onlyFun::m_on_SendCMD_PGM},
    {&HubWindow::pvwGroup, &HubWindow::m_on_btnGrp_PVW_clicked, &onlyFun::m_on_SendCMD_PVW},
    {&HubWindow::rateGroup, &HubWindow::m_on_btnGrp_Rate_clicked, &onlyFun::m_on_SendCMD_RATE},
    {&HubWindow::transGroup, nullptr, &onlyFun::m_on_SendCMD_TRANSITIONS},
    {&HubWindow::functionGroup, nullptr, &onlyFun::m_on_SendCMD_Function},
    {&HubWindow::afvMixGroup, &HubWindow::m_on_btnGrp_AFVorMix_clicked, &onlyFun::m_on_SendCMD_MIXorAFV},
};

// The faders and the lever and where their values go.
const SliderLink sliderLinks[] = {
    {"verticalSlider_1", &onlyFun::m_on_SendCMD_AudioFader_CH1},
    {"verticalSlider_2", &onlyFun::m_on_SendCMD_AudioFader_CH2},
    {"verticalSlider_3", &onlyFun::m_on_SendCMD_AudioFader_CH3},
    {"verticalSlider_master", &onlyFun::m_on_SendCMD_AudioFader_MASTER},
    {"verticalSlider_4", &onlyFun::m_on_SendCMD_VideoFader},
};

} // namespace

// The hub and the pages are not made here but in createPages, so the methods that use them may
// only be called after that.
HubWindow::HubWindow(QWidget *parent, Qt::WindowFlags flags, const ReaderProfile &profile)
    // The window flags go in at construction: set once the form is built,
    // they would restyle the whole tree again.
    : QWidget(parent, flags),
      ftbBlink(this, &HubWindow::m_on_timerour_FTB),
      deletionDeferral(new DeletionDeferral(this)),
      profile(profile)
{
    // The slots' index and state parameters go by this name.
    qRegisterMetaType<uint8_t>("uint8_t");
}

HubWindow::~HubWindow()
{
    // The pages hold the hub; they go before it (the hub is a child and dies
    // with the QWidget base).
    delete pipPage;
    delete popPage;
    delete lumaKeyPage;
    delete chromaKeyPage;
    delete patternPage;
    delete camPage;
    // createPages makes audioPage and sourcePage only for windows that ask for them; in the others
    // the pointers have to be null, which delete accepts.
    delete audioPage;
    delete mainMenu;
    delete sourcePage;
}

// Needs the hub and the menu, so it comes after createPages. The menu is given the first address
// only.
void HubWindow::setDeviceInfo(QString ip, uint8_t addr0, uint8_t addr1, QString ip2,
                              uint8_t addr2_0, uint8_t addr2_1)
{
    hub->setDeviceInfo(ip, addr0, addr1, ip2, addr2_0, addr2_1);
    mainMenu->setCurrentIP(ip);
}

// ---- building blocks ----------------------------------------------------------

void HubWindow::createPages(const PageSet &pages)
{
    // The hub comes first because each page, and the menu, takes the pointer at construction.
    hub = new onlyFun(this);
    pipPage = new PIP_PAGE(pages.parent, hub);
    popPage = new POP_PAGE(pages.parent, hub);
    // The luma and chroma pages are two objects of one class; the name passed in is what differs
    // between them here.
    lumaKeyPage = new KEY_PAGE(pages.parent, hub, QString::fromLatin1(pages.lumaName));
    chromaKeyPage = new KEY_PAGE(pages.parent, hub, QString::fromLatin1(pages.chromaName));
    patternPage = new PATTERN_PAGE(pages.parent, hub);
    camPage = new CAM_PAGE(pages.parent, hub);
    if (pages.audio)
        audioPage = new AUDIO_PAGE(pages.parent, hub);
    mainMenu = new MainMenu(nullptr, hub);
    connect(mainMenu, &MainMenu::goBack, this, &HubWindow::do_btnBack_clicked);
    if (pages.source)
        sourcePage = new SOURCE_PAGE(pages.parent, hub);
}

// Writes both sheets once and files the face under the widget's object name, the key by which
// showFace finds it later.
void HubWindow::addFace(const FaceRow &row, const FaceScheme &scheme)
{
    const QString object = QLatin1String(row.object);
    faces.insert(object, ButtonFace(formChild<QWidget>(this, object), scheme.sheet(row, false),
                                    scheme.sheet(row, true), row.effectGroup));
}

void HubWindow::showIdle(const QStringList &objects)
{
    for (const QString &object : objects)
        showFace(object, false);
}

QAbstractButton *HubWindow::button(const QString &object) const
{
    return formChild<QAbstractButton>(this, object);
}

// Looks a slider up in the form once and keeps the pointer, since each full status asks for three
// of them. The slider must not be replaced afterwards, as the old pointer would still be handed
// out. In a release build a missing slider is kept as null.
QSlider *HubWindow::slider(const QString &object) const
{
    auto found = sliders.constFind(object);
    if (found == sliders.constEnd())
        found = sliders.insert(object, formChild<QSlider>(this, object));
    return found.value();
}

// These sheets go straight to the widgets and get no entry in faces, so setting them here gives
// showFace nothing to switch.
void HubWindow::setSheets(Rows<WidgetSheet> sheets)
{
    for (const WidgetSheet &own : sheets)
        formChild<QWidget>(this, QLatin1String(own.object))->setStyleSheet(QLatin1String(own.sheet));
}

// A quiet lookup, unlike button(), which stops a debug build on a missing name. Rows shared by
// several windows are tested with it before their widget is fetched.
bool HubWindow::has(const char *object) const
{
    return findChild<QWidget *>(QLatin1String(object)) != nullptr;
}

QButtonGroup *HubWindow::makeGroup(Rows<ButtonId> members)
{
    auto *group = new QButtonGroup(this);
    for (const ButtonId &member : members)
        group->addButton(button(QLatin1String(member.object)), member.id);
    return group;
}

// With bus "pgm", two inputs and the bar, the group holds btn_pgm_1 as id 1, btn_pgm_2 as id 2 and
// btn_pgm_bar as id 9.
QButtonGroup *HubWindow::makeBusGroup(const char *bus, int inputs, bool bar)
{
    auto *group = new QButtonGroup(this);
    for (int input = 1; input <= inputs; ++input)
        group->addButton(button(QStringLiteral("btn_%1_%2").arg(QLatin1String(bus)).arg(input)), input);
    if (bar)
        group->addButton(button(QStringLiteral("btn_%1_bar").arg(QLatin1String(bus))), barId);
    return group;
}

void HubWindow::makeGroups(Rows<ButtonId> transitions, int effectGroups, int inputs, bool bar)
{
    // Without a table of its own, a window gets id 0 for mix, 1 for fade and g + 1 for effect
    // group g, so three groups take the ids 2, 3 and 4. setIconCurrentIndex, setTransStyle and
    // wipeButton count on this layout, and a table passed in has to follow it too.
    if (transitions.isEmpty()) {
        transGroup = new QButtonGroup(this);
        transGroup->addButton(button(QStringLiteral("btn_mix")), 0);
        transGroup->addButton(button(QStringLiteral("btn_fade")), 1);
        for (int g = 1; g <= effectGroups; ++g)
            transGroup->addButton(button(QStringLiteral("btnGroup%1").arg(g)), g + 1);
    } else {
        transGroup = makeGroup(transitions);
    }
    pgmGroup = makeBusGroup("pgm", inputs, bar);
    pvwGroup = makeBusGroup("pvw", inputs, bar);
    rateGroup = makeGroup(rateRow);
    functionGroup = new QButtonGroup(this);
    for (const ButtonId &key : functionKeys) {
        // A key the form lacks stays out of the group, so functionGroup->button(id) gives null for
        // it; set_Function_Enable tells by this whether the window has the function.
        if (has(key.object))
            functionGroup->addButton(button(QLatin1String(key.object)), key.id);
    }
    // Without the pair the group stays unset, and connectPresses and applyAudioMode take that as
    // the sign that this window has no AFV/MIX buttons.
    if (has("btn_audio_afv"))
        afvMixGroup = makeGroup(afvMixPair);
}

// ---- press feedback -------------------------------------------------------------

void HubWindow::connectPresses(Rows<KeyPress> familyKeys, Rows<GroupPress> familyGroups,
                               const Tables &own)
{
    // A window's own row replaces a shared one only if both the key and the signal agree. An own
    // row for btn_cut on Pressed leaves the shared Clicked row in place, and both then run.
    const auto ownKey = [&own](const KeyPress &shared) {
        return std::any_of(own.keys.begin(), own.keys.end(), [&shared](const KeyPress &row) {
            return qstrcmp(row.key, shared.key) == 0 && row.signal == shared.signal;
        });
    };
    for (Rows<KeyPress> shared : {Rows<KeyPress>(everyWindowKeys), familyKeys}) {
        for (const KeyPress &row : shared) {
            if (has(row.key) && !ownKey(row))
                keyRows.push_back(row);
        }
    }
    // The window's own rows are added without the has() test, so one that names a missing key
    // stops a debug build in button().
    keyRows.insert(keyRows.end(), own.keys.begin(), own.keys.end());
    // Connecting starts only once keyRows is complete, because each connection keeps a pointer to
    // its row and a later insertion could move the rows. For the same reason nothing may be added
    // to the list afterwards, and this method may run only once; a second run would also connect
    // the earlier rows again.
    for (const KeyPress &row : keyRows)
        connectKey(&row);

    // Group rows are matched by the group member alone: an own row for pgmGroup drops the shared
    // one whatever its face step or command.
    const auto ownGroup = [&own](const GroupPress &shared) {
        return std::any_of(own.groups.begin(), own.groups.end(),
                           [&shared](const GroupPress &row) { return row.group == shared.group; });
    };
    for (Rows<GroupPress> shared : {Rows<GroupPress>(everyWindowGroups), familyGroups}) {
        for (const GroupPress &row : shared) {
            // The group pointer is read now, not at the press, so a group made after this point
            // would get no connection.
            if (this->*row.group && !ownGroup(row))
                groupRows.push_back(row);
        }
    }
    groupRows.insert(groupRows.end(), own.groups.begin(), own.groups.end());
    // As with the keys, the lambdas point into groupRows, which has to stay unchanged from here
    // on.
    for (const GroupPress &row : groupRows) {
        connect(this->*row.group, &QButtonGroup::idClicked, this,
                [this, row = &row](int id) { runGroup(*row, id); });
    }
}

// Takes a pointer to the row because the lambda keeps it for each later press; the row has to live
// in keyRows, not in a temporary. A signal other than Clicked or Pressed is connected as a
// release.
void HubWindow::connectKey(const KeyPress *row)
{
    QAbstractButton *key = button(QLatin1String(row->key));
    const auto run = [this, row] { runKey(*row); };
    if (row->signal == PressSignal::Clicked)
        connect(key, &QAbstractButton::clicked, this, run);
    else if (row->signal == PressSignal::Pressed)
        connect(key, &QAbstractButton::pressed, this, run);
    else
        connect(key, &QAbstractButton::released, this, run);
}

void HubWindow::connectSliders()
{
    // setValue emits valueChanged too when it changes the value, so a slider moved by a full
    // status calls its command just as a drag does, but inside the EchoGuardScope that getDate
    // holds.
    for (const SliderLink &row : sliderLinks) {
        if (has(row.slider))
            connect(slider(QLatin1String(row.slider)), &QSlider::valueChanged, hub, row.command);
    }
    // btn_ch1_vol_add stands for all the volume keys here: a window that has it must also have
    // verticalSlider_1 and verticalSlider_2.
    if (!has("btn_ch1_vol_add"))
        return;
    connect(hub, &onlyFun::setSlider1Vol, slider(QStringLiteral("verticalSlider_1")), &QSlider::setValue);
    connect(hub, &onlyFun::setSlider2Vol, slider(QStringLiteral("verticalSlider_2")), &QSlider::setValue);
}

// With FaceFirst the command goes out only after the pulse and the face step, and only if the
// window is staying: a pulse of 300 delays it by about 300 ms. With CommandFirst it is sent at
// once, and a close during the pulse merely cuts the face short. A row may have no command.
void HubWindow::runKey(const KeyPress &row)
{
    if (row.order == PressOrder::CommandFirst && row.command)
        (hub->*row.command)();
    if (!runFace(QString::fromLatin1(row.key), row.pulseMs, row.face))
        return;
    if (row.order == PressOrder::FaceFirst && row.command)
        (hub->*row.command)();
}

// A group row has to name a command, as it is called without a test; the face step may be null. A
// close during the step holds back a FaceFirst command, while a CommandFirst one has already gone
// out.
void HubWindow::runGroup(const GroupPress &row, int id)
{
    if (row.order == PressOrder::CommandFirst)
        (hub->*row.command)(id);
    if (row.face && !runSelect(row.face, id))
        return;
    if (row.order == PressOrder::FaceFirst)
        (hub->*row.command)(id);
}

// Returns true if the window stays, so that the caller may go on. The id is cut to uint8_t for the
// step, so button ids have to lie within 0 to 255.
bool HubWindow::runSelect(SelectStep face, int id)
{
    // A close in a wait of the step leaves the deletion for after it, and
    // the command is not sent for a window on its way out.
    return GuardedWait::keepingWindow(this, [this, face, id] { (this->*face)(uint8_t(id)); })
           == GuardedWait::Outcome::Stays;
}

bool HubWindow::runFace(const QString &key, int pulseMs, FaceStep face)
{
    // Without a pulse the key's own face is left alone and only the step runs; btn_ftb and
    // btn_still change their faces through their steps. There is no wait of its own here, so the
    // answer is always true.
    if (pulseMs <= 0) {
        if (face)
            (this->*face)();
        return true;
    }
    showFace(key, true);
    // On a close the key is left lit and the step is skipped, since the window is on its way out.
    // Otherwise the step runs while the key is still lit, and the idle face comes last.
    if (!holdFor(pulseMs))
        return false;
    if (face)
        (this->*face)();
    showFace(key, false);
    return true;
}

bool HubWindow::holdFor(int ms)
{
    // Closed during the wait, the window goes only after it; a window on
    // its way out shows and sends nothing more.
    return GuardedWait::keepingWindow(this, ms) == GuardedWait::Outcome::Stays;
}

// ---- faces ---------------------------------------------------------------------

void HubWindow::showFace(const QString &object, bool lit)
{
    const auto it = faces.constFind(object);
    // An object without a face is passed over, so shared code can name a key this window has no
    // face for.
    if (it != faces.constEnd())
        it->show(lit);
}

// Lights the member with the given id and puts the others out. An id that no member has, such as
// -1, puts out the whole group.
void HubWindow::showGroupChoice(QButtonGroup *group, int id)
{
    // One pass: each button gets its final face once, so a face that stays
    // lit is not put out and lit again.
    for (QAbstractButton *member : group->buttons())
        showFace(member->objectName(), group->id(member) == id);
}

// The index is the button's id in the group: an input's number counted from 1, or 9 for the bar.
void HubWindow::setPGMStyle(uint8_t idx) { showGroupChoice(pgmGroup, idx); }
void HubWindow::setPVWStyle(uint8_t idx) { showGroupChoice(pvwGroup, idx); }
void HubWindow::setRateStyle(uint8_t idx) { showGroupChoice(rateGroup, idx); }
void HubWindow::m_on_btnGrp_PGM_clicked(uint8_t idx) { setPGMStyle(idx); }
void HubWindow::m_on_btnGrp_PVW_clicked(uint8_t idx) { setPVWStyle(idx); }
void HubWindow::m_on_btnGrp_Rate_clicked(uint8_t idx) { setRateStyle(idx); }
void HubWindow::setCutStyle(bool lit) { showFace(QStringLiteral("btn_cut"), lit); }
void HubWindow::setAutoStyle(bool lit) { showFace(QStringLiteral("btn_auto"), lit); }
void HubWindow::setFTBStyle(bool lit) { showFace(QStringLiteral("btn_ftb"), lit); }
// The key goes by the name in stillKey, not by a fixed one, so the face can belong to a
// differently named button.
void HubWindow::setStillStyle(bool lit) { showFace(stillKey, lit); }
// QButtonGroup uses -1 for "no id", so no button matches and all transition faces go idle.
void HubWindow::resetTransFaces() { showGroupChoice(transGroup, -1); }

void HubWindow::setIconCurrentIndex(uint8_t idx, uint8_t value)
{
    // Mix and fade are the two buttons taken off. Twelve buttons make ten effect groups, so idx 2
    // to 11 reach transitionPattern[0] to [9]; for mix and fade the value is not stored.
    const int effectGroups = transGroup->buttons().size() - 2;
    if (idx >= 2 && idx <= effectGroups + 1)
        transitionPattern[idx - 2] = value;
    // The faces are shown after the number is stored, because an effect group's sheet is picked by
    // the number in transitionPattern at that moment.
    showGroupChoice(transGroup, idx);
}

void HubWindow::setTransStyle(uint8_t Trans, uint8_t wipe, uint8_t Group0, uint8_t Group1,
                              uint8_t Group2, uint8_t Group3, uint8_t Group4, uint8_t Group5,
                              uint8_t Group6, uint8_t Group7, uint8_t Group8, uint8_t Group9)
{
    // Keeps the bytes as reported, since wipeButton compares them with the wipe byte before the
    // one is taken off. If Group1 is 7, transitionPattern[1] becomes 6, and a wipe of 7 lights id
    // 3 unless Group0 is 7 as well. A byte of 0 is stored as -1.
    const uint8_t groups[transitionGroupCount] = {Group0, Group1, Group2, Group3, Group4,
                                                  Group5, Group6, Group7, Group8, Group9};
    // The device reports each number plus one.
    for (int g = 0; g < transitionGroupCount; ++g)
        transitionPattern[g] = int(groups[g]) - 1;
    // Type 1 lights mix and 2 lights fade; 4 and 8 both light the effect group that holds the
    // wipe. With other types, or a wipe found in no group, lit stays -1 and no button is lit.
    int lit = -1;
    if (Trans == 1)
        lit = 0;
    else if (Trans == 2)
        lit = 1;
    else if (Trans == 4 || Trans == 8)
        lit = wipeButton(wipe, groups);
    showGroupChoice(transGroup, lit);
}

int HubWindow::wipeButton(uint8_t wipe, const uint8_t groups[10]) const
{
    // The wipe byte repeats the byte of the group that holds the effect.
    for (int g = 0; g < transitionGroupCount; ++g) {
        // The first match wins if two groups carry the same byte. The group at index 0 is button
        // 2, after mix and fade.
        if (groups[g] == wipe)
            return g + 2;
    }
    return -1;
}

void HubWindow::autoFaceHandler(bool bl)
{
    setAutoStyle(bl);
    // Where this flag is set, both keys are disabled while the auto face is lit and enabled again
    // when it goes out, so the form must have btn_cut and btn_auto.
    if (!autoLocksCutAndAuto)
        return;
    button(QStringLiteral("btn_cut"))->setEnabled(!bl);
    button(QStringLiteral("btn_auto"))->setEnabled(!bl);
}

// isHidden tells whether the page itself is hidden; isVisible would also be false for a shown page
// inside a hidden parent, and the page would then be shown again on each status.
void HubWindow::setPageOpen(QWidget *page, bool open)
{
    // Every status reply repeats the call; a show or a close that changes
    // nothing is skipped (closing a closed page still sends a close event and
    // looks for the last open window). A page the user closed while its
    // function stays on is shown again.
    if (open && page->isHidden())
        page->show();
    else if (!open && !page->isHidden())
        page->close();
}

// The order has to match the ids in functionKeys and the states in set_Function_Enable: key1 is
// the luma page, key2 the chroma page and key3 the pattern page. An id outside 1 to 5 gives null,
// which setPageOpen does not accept.
QWidget *HubWindow::functionPage(int id) const
{
    QWidget *const pages[functionCount] = {pipPage, popPage, lumaKeyPage, chromaKeyPage,
                                           patternPage};
    return id >= 1 && id <= functionCount ? pages[id - 1] : nullptr;
}

void HubWindow::set_Function_Enable(uint8_t idx, bool pip_e, bool pop_e, bool key1_e,
                                    bool key2_e, bool key3_e)
{
    // Only the function named by idx is shown, whatever the others say, and
    // only where the window has its key: a page without a key here belongs
    // to another key of the window, or to none.
    const bool states[functionCount] = {pip_e, pop_e, key1_e, key2_e, key3_e};
    // The range test has to come first, as it also keeps idx - 1 inside states on the next line.
    const bool hasKey = idx >= 1 && idx <= functionCount && functionGroup->button(idx);
    // No function has id 0, so 0 means "none lit". For idx 2 with pop_e true, lit is 2: the POP
    // page opens and the other pages with a key here close. With pop_e false, lit is 0 and the POP
    // page closes with them.
    const int lit = hasKey && states[idx - 1] ? idx : 0;
    showGroupChoice(functionGroup, lit);
    // The other pages close before the lit one shows, so it ends up the
    // active window.
    for (QAbstractButton *member : functionGroup->buttons()) {
        if (functionGroup->id(member) != lit)
            setPageOpen(functionPage(functionGroup->id(member)), false);
    }
    if (lit != 0)
        setPageOpen(functionPage(lit), true);
}

// ---- FTB and STILL ----------------------------------------------------------------

void HubWindow::setBlinkState(Blink &blink, const QString &key, uint8_t state)
{
    // A state other than 0 or 1 changes nothing: a running blink goes on and a stopped one stays
    // stopped.
    if (state == 1) {
        blink.start();
    } else if (state == 0) {
        // The idle face is shown explicitly because the blink may be ending on its lit half.
        showFace(key, false);
        blink.stop();
    }
}

void HubWindow::setFTBState(uint8_t state)
{
    setBlinkState(ftbBlink, QStringLiteral("btn_ftb"), state);
}

void HubWindow::setBlinkPeriod(int ms)
{
    ftbBlink.setPeriod(ms);
}

// Flips the blink at once without waiting for the device; the next full status sets it again from
// the device's own FTB state.
void HubWindow::on_btn_ftb_clicked()
{
    setFTBState(ftbBlink.isRunning() ? 0 : 1);
}

// ftbBlink was given this method in the constructor; nextFace decides whether the key is shown lit
// or idle this time.
void HubWindow::m_on_timerour_FTB()
{
    setFTBStyle(ftbBlink.nextFace());
}

void HubWindow::setStillState(uint8_t state)
{
    // Values above 1 are ignored, so both the face and stillOn keep what the last valid state gave
    // them.
    if (state > 1)
        return;
    stillOn = state == 1;
    setStillStyle(stillOn);
}

// Toggles from the remembered stillOn, which a full status also sets, so a press starts from the
// last state known from either side.
void HubWindow::on_btn_still_clicked()
{
    setStillState(stillOn ? 0 : 1);
}

// ---- menu page --------------------------------------------------------------------

void HubWindow::on_btnSet_clicked()
{
    // Only an active menu is closed. One that is open but not the active window goes on to the
    // steps below.
    if (mainMenu->isActiveWindow()) {
        mainMenu->close();
        return;
    }
    // Here the menu takes the window's place on the screen; do_btnBack_clicked closes it and
    // brings the window back.
    if (menuPageReplacesWindow) {
        hide();
        ScreenFit::centreOnPrimaryScreen(mainMenu);
    }
    mainMenu->show();
}

void HubWindow::do_btnBack_clicked()
{
    // Where the menu opens beside the window, the window was never hidden, so going back has
    // nothing to restore.
    if (!menuPageReplacesWindow)
        return;
    mainMenu->close();
    ScreenFit::centreOnPrimaryScreen(this);
    show();
}

// ---- audio mode and recording ------------------------------------------------------

void HubWindow::setBtnAFVorMIXStyle(uint8_t idx)
{
    // Needs afvMixGroup, which applyAudioMode checks before it calls. A mode above 1 matches
    // neither button, so both faces go idle while the source keys keep their enabled state.
    showGroupChoice(afvMixGroup, idx);
    if (idx > 1)
        return;
    // The audio-source keys only work in MIX mode.
    button(QStringLiteral("btn_src1"))->setEnabled(idx == 1);
    button(QStringLiteral("btn_src2"))->setEnabled(idx == 1);
}

void HubWindow::m_on_btnGrp_AFVorMix_clicked(uint8_t idx)
{
    setBtnAFVorMIXStyle(idx);
}

void HubWindow::connectRecordingFaces(const RecordingKeys &keys)
{
    // The names are kept because the slots connected below look their faces up by them at each
    // signal.
    recordingKeys = keys;
    pauseKey = button(QLatin1String(keys.pause));
    connect(hub, &onlyFun::m_on_Style_btnRec_Signals, this, &HubWindow::set_Rec_Enable);
    connect(hub, &onlyFun::m_on_Style_btnPause_Signals, this, &HubWindow::setPauseStyle);
    // The stream key is optional, whereas the pause key has to be in the form of any window that
    // calls this method.
    if (has(keys.stream))
        connect(hub, &onlyFun::m_on_Style_btnStream_Signals, this, &HubWindow::setStreamStyle);
}

// When recording ends, the pause face goes out as well, whatever pause state was shown before.
void HubWindow::set_Rec_Enable(bool bl)
{
    showFace(QLatin1String(recordingKeys.rec), bl);
    if (!bl)
        setPauseStyle(false);
    // Pausing means something only while recording. A window that shows no
    // recording keys has none to enable.
    if (pauseKey)
        pauseKey->setEnabled(bl);
}

void HubWindow::setPauseStyle(bool bl) { showFace(QLatin1String(recordingKeys.pause), bl); }
void HubWindow::setStreamStyle(bool bl) { showFace(QLatin1String(recordingKeys.stream), bl); }

// ---- connections ------------------------------------------------------------------

void HubWindow::connectTransitionsAndFunctions()
{
    connect(hub, &onlyFun::Send_ICON_CURRENT_INDEX, this, &HubWindow::setIconCurrentIndex);
    connect(hub, &onlyFun::Send_Trans_Style, this, &HubWindow::setTransStyle);
    connect(hub, &onlyFun::set_Function_EnableSignals, this, &HubWindow::set_Function_Enable);
    connect(hub, &onlyFun::m_on_Style_btnAuto, hub, [this](bool bl) { autoFaceHandler(bl); });
}

void HubWindow::connectRepliesAndExit()
{
    connect(hub, &onlyFun::getDateSignals, this, &HubWindow::getDate);
    connect(hub, &onlyFun::getTXSliderDateSignals, this, &HubWindow::getTXSliderDate);
    connect(hub, &onlyFun::getPOPWinStateSignals, this, &HubWindow::getPOPWinState);
    connect(hub, &onlyFun::getDevVersionStateSignals, this, &HubWindow::getDevVersionState);
    connect(hub, &onlyFun::ExitSignals, this, &HubWindow::ExitSignals);
}

// ---- full-status reader -----------------------------------------------------------

void HubWindow::getDate(QByteArray by)
{
    // The steps read a copy of their own, taken before any of them runs: a
    // reply handled while they run cannot change what they apply.
    const StatusFrame status(by);
    // Stored before the check, so lastReply holds the newest block even if it is not a full status
    // and nothing is applied.
    lastReply = status;
    if (!status.isFullStatus())
        return;
    // Both scope objects live to the end of the method and so cover each step of applyFullStatus.
    // They end in reverse order: the echo guard first, then the hold on the window's deletion.
    DeletionDeferral::Scope keepWindow(*deletionDeferral);
    EchoGuardScope guard;
    applyFullStatus(status);
}

// Assumes a window with its pages made and with verticalSlider_1, verticalSlider_2 and
// verticalSlider_master in its form, as these are used without a test. Parts that not every window
// has, such as the audio page, are tested for.
void HubWindow::applyFullStatus(const StatusFrame &s)
{
    applyBuses(s);
    applyAudioMode(s.afvMix());
    applyChannelOn(Channel::Ch1, s.ch1On());
    hub->update_SRC1_index(s.ch1Source());
    slider(QStringLiteral("verticalSlider_1"))->setValue(s.ch1Level());
    applyChannelOn(Channel::Ch2, s.ch2On());
    hub->update_SRC2_index(s.ch2Source());
    slider(QStringLiteral("verticalSlider_2"))->setValue(s.ch2Level());
    applyChannelOn(Channel::Master, s.masterOn());
    slider(QStringLiteral("verticalSlider_master"))->setValue(s.masterLevel());
    applyAudioKeys(s);
    applyTransitionsAndPip(s);
    setStillState(s.still());
    setRateStyle(s.transitionRate());
    applyKeyStates(s);
    applyPopAndKeys(s);
    applyPattern(s);
    applyCamera(s);
    applyMenu(s);
    if (profile.hdrAndMic == HdrAndMic::Read)
        applyHdrAndMic(s);
    if (audioPage)
        applyAudioPage(s);
    // Runs after the shared steps, so a value the window sets here replaces what they set; only
    // the trailer comes later.
    applyOwnBytes(s);
    if (trailerApplies())
        applyTrailer(s);
}

void HubWindow::applyBuses(const StatusFrame &s)
{
    setPGMStyle(s.pgm());
    setPVWStyle(s.pvw());
}

void HubWindow::applyAudioMode(uint8_t mode)
{
    // A window with the AFV/MIX pair shows the mode itself; the others
    // hand it to the hub, whose signal their AFV/MIX key follows.
    if (afvMixGroup)
        setBtnAFVorMIXStyle(mode);
    else
        hub->update_AFV_MIX_Enable(mode);
}

void HubWindow::applyTransitionsAndPip(const StatusFrame &s)
{
    hub->update_Trans_Style(s.transitionType(), s.transitionPattern(),
                            s.effectGroup(1), s.effectGroup(2), s.effectGroup(3), s.effectGroup(4),
                            s.effectGroup(5), s.effectGroup(6), s.effectGroup(7), s.effectGroup(8),
                            s.effectGroup(9), s.effectGroup(10));
    setFTBState(s.ftb());
    // The order of the five states is that of the function ids 1 to 5.
    hub->update_Function_Enable(s.pipOn(), s.popOn(), s.lumaKeyOn(), s.chromaKeyOn(), s.patternOn());
    applyPipPage(s);
}

void HubWindow::applyPipPage(const StatusFrame &s)
{
    pipPage->setBorderEnableFromDevice(s.pipBorderEnable());
    pipPage->setBorderColorFromDevice(s.pipBorderColor());
    pipPage->setBorderWidthFromDevice(s.pipBorderWidth());
    pipPage->setSizeFromDevice(s.pipSize());
    // Positions are passed as high byte, then low byte: 300 is 0x012C and goes in as 1 and 44.
    pipPage->setHPositionFromDevice(s.pipHPosition() >> 8, s.pipHPosition() & 0xFF);
    pipPage->setVPositionFromDevice(s.pipVPosition() >> 8, s.pipVPosition() & 0xFF);
}

void HubWindow::applyPopAndKeys(const StatusFrame &s)
{
    hub->update_POP_Window(s.popWindow());
    popPage->setBorderEnableFromDevice(s.popBorderEnable());
    popPage->setBorderColorFromDevice(s.popBorderColor());
    popPage->setBorderWidthFromDevice(s.popBorderWidth());
    popPage->setSizeFromDevice(s.popSize());
    popPage->setHPositionFromDevice(s.popHPosition() >> 8, s.popHPosition() & 0xFF);
    popPage->setVPositionFromDevice(s.popVPosition() >> 8, s.popVPosition() & 0xFF);
    // Each of the two pages gets the luma and the chroma values together, as both are of the same
    // class.
    for (KEY_PAGE *page : {lumaKeyPage, chromaKeyPage})
        page->setKeyFromDevice(s.chromaKeyBackground(), s.lumaKeyLevel(), s.chromaKeyLevelBlue(),
                               s.chromaKeyLevelGreen());
}

void HubWindow::applyPattern(const StatusFrame &s)
{
    patternPage->setPatternByte(PATTERN_PAGE::Pattern, s.pattern());
    const struct {
        PATTERN_PAGE::Field field;
        uint16_t value;
    } words[] = {
        {PATTERN_PAGE::HPosition, s.patternHPosition()}, {PATTERN_PAGE::VPosition, s.patternVPosition()},
        {PATTERN_PAGE::Size, s.patternSize()},           {PATTERN_PAGE::HStretching, s.patternHStretch()},
        {PATTERN_PAGE::VStretching, s.patternVStretch()},
    };
    // Each word is split like the PIP positions, so 0x0203 goes in as 2 and 3.
    for (const auto &word : words)
        patternPage->setPatternWord(word.field, word.value >> 8, word.value & 0xFF);
    patternPage->setPatternByte(PATTERN_PAGE::PatternNum, s.patternNumber());
}

// The camera address goes to two places: to the hub along with the menu state, and to the camera
// page.
void HubWindow::applyCamera(const StatusFrame &s)
{
    hub->update_CAMMENU_Style(s.camMenuOn(), s.camAddress());
    applyCamPage(s);
}

void HubWindow::applyCamPage(const StatusFrame &s)
{
    camPage->setAddressFromDevice(s.camAddress());
    camPage->setBaudFromDevice(s.camBaud());
    camPage->setProtocolFromDevice(s.camProtocol());
    camPage->setRotationFromDevice(s.camRotationSpeed());
    camPage->setZoomKeyFromDevice(s.zoomKeyFunction());
}

// Applied on each full status whether the menu is open or not, so its values are already current
// when it is shown.
void HubWindow::applyMenu(const StatusFrame &s)
{
    mainMenu->setPgmOutFromDevice(s.outputFormat());
    mainMenu->setGPI1FromDevice(s.gpiFunction(1));
    mainMenu->setGPI2FromDevice(s.gpiFunction(2));
    mainMenu->setGPI3FromDevice(s.gpiFunction(3));
    mainMenu->setGPI4FromDevice(s.gpiFunction(4));
    mainMenu->setGPI5FromDevice(s.gpiFunction(5));
    mainMenu->setGPI6FromDevice(s.gpiFunction(6));
    mainMenu->setFanModeFromDevice(s.fanMode());
    mainMenu->setFanSpeedFromDevice(s.fanSpeed() >> 8, s.fanSpeed() & 0xFF);
    mainMenu->setAudioDelayFromDevice(s.audioDelay());
    mainMenu->setLineGainFromDevice(s.lineGainCode());
}

// The mic volume goes to the menu here and to the audio page in applyAudioPage; the two depend on
// separate conditions, so a window may get either, both or neither.
void HubWindow::applyHdrAndMic(const StatusFrame &s)
{
    hub->update_HDR_ON_Enable(s.hdrOn());
    mainMenu->setHdrCfgFromDevice(s.hdrConfig());
    mainMenu->setMicFromDevice(s.micVolumeCode());
}

void HubWindow::applyAudioPage(const StatusFrame &s)
{
    audioPage->setLineGainFromDevice(s.lineGainCode());
    audioPage->setMicVolumeFromDevice(s.micVolumeCode());
    audioPage->setMicHpfFromDevice(s.micHpf());
}

bool HubWindow::trailerApplies() const
{
    switch (profile.trailer) {
    case TrailerRule::Always:
        return true;
    case TrailerRule::ForModel:
        // Compared anew at each full status, so a change of currentModelId takes effect with the
        // next one.
        return currentModelId == profile.trailerModel;
    case TrailerRule::Never:
        break;
    }
    return false;
}

void HubWindow::applyTrailer(const StatusFrame &s)
{
    const std::optional<StatusTrailer> decoded = s.trailer();
    // A status without a usable trailer leaves the values of the last good one in the trailer
    // member and sends nothing on.
    if (!decoded)
        return;
    trailer = *decoded;
    hub->update_Rec_Pause_Stream(trailer.rec, trailer.recordState, trailer.stream);
    mainMenu->setStreamFromDevice(trailer.slotIndex, trailer.rtmpRate, trailer.videoQuality,
                                  trailer.encoding, trailer.storage);
}

// ---- short replies ----------------------------------------------------------------

void HubWindow::getTXSliderDate(QByteArray by)
{
    // Like each short reply, this one replaces lastReply before it is decoded, so a block that is
    // then ignored is still kept there.
    lastReply = StatusFrame(by);
    const std::optional<LeverReply> reply = LeverReply::fromBlock(lastReply);
    if (!reply)
        return;
    EchoGuardScope guard;
    if (leverReplyLogged)
        qCDebug(kxLink) << "by" << lastReply.datagramHex();
    // The lever is applied first because the call below reads the position back from
    // verticalSlider_4. That value is cut to uint8_t, so the slider's range has to stay within 0
    // to 255.
    applyLever(*reply);
    // A lever the device moved is continued from where it stands.
    hub->update_TBar_State(reply->direction, uint8_t(slider(QStringLiteral("verticalSlider_4"))->value()));
}

void HubWindow::getPOPWinState(QByteArray by)
{
    lastReply = StatusFrame(by);
    const std::optional<PopStateReply> reply = PopStateReply::fromBlock(lastReply);
    // A block that does not decode as a POP state leaves the hub untouched.
    if (!reply)
        return;
    EchoGuardScope guard;
    hub->update_POP_CUT(reply->state);
}

void HubWindow::getDevVersionState(QByteArray by)
{
    lastReply = StatusFrame(by);
    // Used only when the reply holds all nine version bytes.
    const std::optional<VersionReply> reply = VersionReply::fromBlock(lastReply);
    if (!reply)
        return;
    EchoGuardScope guard;
    // Refers into reply, which lives to the end of the method; the nine bytes are passed on in
    // their order, v[0] to v[8].
    const auto &v = reply->version;
    mainMenu->setVersionInfo(reply->parameterByte, reply->modelId, v[0], v[1], v[2], v[3], v[4],
                             v[5], v[6], v[7], v[8]);
}
