#include "editionwindow.h"

#include <QButtonGroup>
#include <iterator>
#include <QDebug>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>

#include "audio_page.h"
#include "commandframe.h"
#include "cam_page.h"
#include "echoguardscope.h"
#include "framelog.h"
#include "key_page.h"
#include "mainmenu.h"
#include "onlyfun.h"
#include "pattern_page.h"
#include "pip_page.h"
#include "pop_page.h"
#include "programwide.h"
#include "source_page.h"
#include "versionreply.h"

namespace {

const GroupMember pgmRow[] = {
    {"btn_pgm_1", 1}, {"btn_pgm_2", 2}, {"btn_pgm_3", 3}, {"btn_pgm_4", 4}, {"btn_pgm_bar", 9},
};
const GroupMember pvwRow[] = {
    {"btn_pvw_1", 1}, {"btn_pvw_2", 2}, {"btn_pvw_3", 3}, {"btn_pvw_4", 4}, {"btn_pvw_bar", 9},
};
const GroupMember rateRow[] = {{"btn_rate1", 0}, {"btn_rate2", 1}, {"btn_rate3", 2}};
const GroupMember afvMixPair[] = {{"btn_audio_afv", 0}, {"btn_audio_mix", 1}};

const int ftbBlinkMs = 400;
const int leverCode = 0x82;
const int leverMinimumSize = 22;
const int leverDirectionOffset = 18;
const int leverPositionOffset = 19;
const int leverTop = 127;
const int popStateCode = 0x6F;
const int popStateOffset = 18;

const char *const faderStyle =
    "QSlider::groove:vertical {border-image: url(:/images/%1/default/%2);width:25px;}"
    "QSlider::handle:vertical {border-image: url(:/images/%1/default/Component 1.png);"
    "width:38px;height:40px;margin-left:-5px;margin-right:-5px;}";
// The handle is named without its suffix; the image loader finds the PNG.
const char *const leverStyle =
    "QSlider::groove:vertical{border-image: url(:/images/%1/default/%2);width:18px;height: 284px;}"
    "QSlider::handle:vertical{border-image: url(:/images/%1/default/Component 2);"
    "width:200px;height: 52.5px;margin:0px -50px 0px -50px;}";

} // namespace

EditionWindow::EditionWindow(QWidget *parent, const EditionWindowLook &look)
    // A frameless dialog-type window from the start: flags set once the form
    // is built would restyle the whole tree again.
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint),
      deletionDeferral(new DeletionDeferral(this)),
      look(look)
{
    // The slots' index and state parameters go by this name.
    qRegisterMetaType<uint8_t>("uint8_t");
    // Indexed by transition-button id: MIX, FADE, then the effect groups.
    transitionRow << QStringLiteral("btn_mix") << QStringLiteral("btn_fade");
    for (int g = 1; g <= look.effectGroupCount; ++g)
        transitionRow << QStringLiteral("btnGroup%1").arg(g);
}

EditionWindow::~EditionWindow()
{
    // The pages hold the hub; they go before it (the hub is a child and dies
    // with the QWidget base).
    delete pipPage;
    delete popPage;
    delete lumaKeyPage;
    delete chromaKeyPage;
    delete patternPage;
    delete camPage;
    delete audioPage;
    delete mainMenu;
    delete sourcePage;
}

void EditionWindow::setDeviceInfo(QString ip, uint8_t addr0, uint8_t addr1, QString ip2,
                                  uint8_t addr2_0, uint8_t addr2_1)
{
    fun->setDeviceInfo(ip, addr0, addr1, ip2, addr2_0, addr2_1);
    mainMenu->setCurrentIP(ip);
}

// ---- construction ---------------------------------------------------------

void EditionWindow::bindForm()
{
    auto button = [this](const char *name) { return findChild<QPushButton *>(QLatin1String(name)); };
    auto slider = [this](const char *name) { return findChild<QSlider *>(QLatin1String(name)); };
    form = Controls{slider("verticalSlider_1"), slider("verticalSlider_2"),
                    slider("verticalSlider_master"), slider("verticalSlider_4"),
                    button("btn_ftb"), button("btn_still"), button("btn_src1"), button("btn_src2"),
                    button("btn_ch1_vol_add"), button("btn_ch1_vol_sub"),
                    button("btn_ch2_vol_add"), button("btn_ch2_vol_sub"),
                    button("btn_cut"), button("btn_auto"), button("btn_F5"),
                    button("btn_menu"), button("btn_up"), button("btn_right"),
                    button("btn_down"), button("btn_left")};

    const QString folder = QString::fromLatin1(look.folder);
    for (int i = 0; i < look.faceCount; ++i) {
        const FaceSpec &spec = look.faces[i];
        const QString object = QString::fromLatin1(spec.object);
        faces.insert(object, Face(findChild<QWidget *>(object), folder, spec));
    }
}

void EditionWindow::createPages(QWidget *pageParent)
{
    fun = new onlyFun(this);
    pipPage = new PIP_PAGE(pageParent, fun);
    popPage = new POP_PAGE(pageParent, fun);
    lumaKeyPage = new KEY_PAGE(pageParent, fun, QStringLiteral("Luma Key"));
    chromaKeyPage = new KEY_PAGE(pageParent, fun, QStringLiteral("Chroma Key"));
    patternPage = new PATTERN_PAGE(pageParent, fun);
    camPage = new CAM_PAGE(pageParent, fun);
    audioPage = new AUDIO_PAGE(pageParent, fun);
    mainMenu = new MainMenu(nullptr, fun);
    sourcePage = new SOURCE_PAGE(pageParent, fun);
}

void EditionWindow::initWindowAttributes()
{
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(QString::fromLatin1(look.title));
    setAttribute(Qt::WA_DeleteOnClose);
}

QButtonGroup *EditionWindow::makeGroup(const GroupMember *members, int count)
{
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < count; ++i)
        group->addButton(findChild<QPushButton *>(QLatin1String(members[i].object)), members[i].id);
    return group;
}

void EditionWindow::initTransitionGroup()
{
    btnGrp_TRANSITONS = new QButtonGroup(this);
    for (int id = 0; id < transitionRow.size(); ++id)
        btnGrp_TRANSITONS->addButton(findChild<QPushButton *>(transitionRow[id]), id);
}

void EditionWindow::initPgmPvwGroups()
{
    btnGrp_PGM = makeGroup(pgmRow, int(std::size(pgmRow)));
    btnGrp_PVW = makeGroup(pvwRow, int(std::size(pvwRow)));
}

void EditionWindow::initAudioSliders()
{
    const QString style = QString::fromLatin1(faderStyle).arg(QLatin1String(look.folder),
                                                             QLatin1String(look.grooveFile));
    for (QSlider *fader : {form.ch1Fader, form.ch2Fader, form.masterFader}) {
        fader->setRange(0, 100);
        fader->setSingleStep(10);
        fader->setStyleSheet(style);
    }
}

void EditionWindow::initTBarSlider()
{
    form.tbar->setRange(0, leverTop);
    form.tbar->setSingleStep(5);
    form.tbar->setStyleSheet(QString::fromLatin1(leverStyle).arg(QLatin1String(look.folder),
                                                                 QLatin1String(look.grooveFile)));
}

void EditionWindow::initRateGroup()
{
    btnGrp_Rate = makeGroup(rateRow, int(std::size(rateRow)));
    clearRateStyle();
    setCutStyle(false);
    setAutoStyle(false);
    setLightUPStyle(false);
    setLightDownStyle(true);
}

void EditionWindow::initFunctionGroup(const GroupMember *members, int count)
{
    btnGrp_Function = makeGroup(members, count);
}

void EditionWindow::initAfvMixGroup()
{
    btnGrp_AFVorMix = makeGroup(afvMixPair, int(std::size(afvMixPair)));
    clearAFVorMIXStyle();
}

// ---- connections ------------------------------------------------------------

void EditionWindow::connectFaders()
{
    connect(form.ch1Fader, &QSlider::valueChanged, fun, &onlyFun::m_on_SendCMD_AudioFader_CH1);
    connect(form.ch2Fader, &QSlider::valueChanged, fun, &onlyFun::m_on_SendCMD_AudioFader_CH2);
    connect(form.masterFader, &QSlider::valueChanged, fun, &onlyFun::m_on_SendCMD_AudioFader_MASTER);
    connect(form.tbar, &QSlider::valueChanged, fun, &onlyFun::m_on_SendCMD_VideoFader);
}

void EditionWindow::connectBusesAndRate()
{
    connect(btnGrp_PGM, &QButtonGroup::idClicked, fun, &onlyFun::m_on_SendCMD_PGM);
    connect(btnGrp_PVW, &QButtonGroup::idClicked, fun, &onlyFun::m_on_SendCMD_PVW);
    connect(btnGrp_Rate, &QButtonGroup::idClicked, fun, &onlyFun::m_on_SendCMD_RATE);
}

void EditionWindow::connectSwitchingKeys()
{
    connect(form.ftb, &QPushButton::clicked, fun, &onlyFun::m_on_SendCMD_FTB);
    connect(form.still, &QPushButton::clicked, fun, &onlyFun::m_on_SendCMD_STILL);
    connect(form.src1, &QPushButton::clicked, fun, &onlyFun::m_on_SendCMD_SRC1);
    connect(form.src2, &QPushButton::clicked, fun, &onlyFun::m_on_SendCMD_SRC2);
    connect(form.ch1VolAdd, &QPushButton::clicked, fun, &onlyFun::m_on_SendCMD_CH1_VolAdd);
    connect(form.ch1VolSub, &QPushButton::clicked, fun, &onlyFun::m_on_SendCMD_CH1_VolSub);
    connect(form.ch2VolAdd, &QPushButton::clicked, fun, &onlyFun::m_on_SendCMD_CH2_VolAdd);
    connect(form.ch2VolSub, &QPushButton::clicked, fun, &onlyFun::m_on_SendCMD_CH2_VolSub);
    connect(fun, &onlyFun::setSlider1Vol, form.ch1Fader, &QSlider::setValue);
    connect(fun, &onlyFun::setSlider2Vol, form.ch2Fader, &QSlider::setValue);
    connect(btnGrp_AFVorMix, &QButtonGroup::idClicked, fun, &onlyFun::m_on_SendCMD_MIXorAFV);
}

void EditionWindow::connectTransitionsToHub()
{
    connect(btnGrp_TRANSITONS, &QButtonGroup::idClicked, fun, &onlyFun::m_on_SendCMD_TRANSITIONS);
}

void EditionWindow::connectFunctionGroup()
{
    connect(btnGrp_Function, &QButtonGroup::idClicked, fun, &onlyFun::m_on_SendCMD_Function);
}

void EditionWindow::connectCutAndAuto()
{
    connect(form.autoKey, &QPushButton::clicked, fun, &onlyFun::m_on_SendCMD_AUTO);
    // CUT and AUTO cannot be used in the middle of a manual transition.
    connect(fun, &onlyFun::m_on_Style_btnAuto, fun, [this](bool bl) {
        setAutoStyle(bl);
        form.cut->setEnabled(!bl);
        form.autoKey->setEnabled(!bl);
    });
    connect(fun, &onlyFun::setlightStyle, fun, [this](bool bl) {
        setLightUPStyle(bl);
        setLightDownStyle(!bl);
    });
    connect(form.cut, &QPushButton::clicked, fun, &onlyFun::m_on_SendCMD_CUT);
}

void EditionWindow::connectMenuKeys()
{
    connect(form.menu, &QPushButton::pressed, fun, &onlyFun::m_on_SendCMD_Menu_pressed);
    connect(form.menu, &QPushButton::released, fun, &onlyFun::m_on_SendCMD_Menu_released);
    connect(form.up, &QPushButton::pressed, fun, &onlyFun::m_on_SendCMD_Up_pressed);
    connect(form.up, &QPushButton::released, fun, &onlyFun::m_on_SendCMD_Up_released);
    connect(form.right, &QPushButton::pressed, fun, &onlyFun::m_on_SendCMD_Right_pressed);
    connect(form.right, &QPushButton::released, fun, &onlyFun::m_on_SendCMD_Right_released);
    connect(form.down, &QPushButton::pressed, fun, &onlyFun::m_on_SendCMD_Down_pressed);
    connect(form.down, &QPushButton::released, fun, &onlyFun::m_on_SendCMD_Down_released);
    connect(form.left, &QPushButton::pressed, fun, &onlyFun::m_on_SendCMD_Left_pressed);
    connect(form.left, &QPushButton::released, fun, &onlyFun::m_on_SendCMD_Left_released);
}

// ---- faces ----------------------------------------------------------------------

void EditionWindow::showFace(const QString &object, bool lit)
{
    const auto it = faces.constFind(object);
    if (it != faces.constEnd())
        it->show(lit);
}

void EditionWindow::setF1Style(bool lit) { showFace(QStringLiteral("btn_F1"), lit); }
void EditionWindow::setF2Style(bool lit) { showFace(QStringLiteral("btn_F2"), lit); }
void EditionWindow::setF3Style(bool lit) { showFace(QStringLiteral("btn_F3"), lit); }
void EditionWindow::setF4Style(bool lit) { showFace(QStringLiteral("btn_F4"), lit); }
void EditionWindow::setF5Style(bool lit) { showFace(QStringLiteral("btn_F5"), lit); }
void EditionWindow::setF6Style(bool lit) { showFace(QStringLiteral("btn_F6"), lit); }
void EditionWindow::setF7Style(bool lit) { showFace(QStringLiteral("btn_F7"), lit); }
void EditionWindow::setF8Style(bool lit) { showFace(QStringLiteral("btn_F8"), lit); }
void EditionWindow::setCutStyle(bool lit) { showFace(QStringLiteral("btn_cut"), lit); }
void EditionWindow::setAutoStyle(bool lit) { showFace(QStringLiteral("btn_auto"), lit); }
void EditionWindow::setFTBStyle(bool lit) { showFace(QStringLiteral("btn_ftb"), lit); }
void EditionWindow::setPIPStyle(bool lit) { showFace(QStringLiteral("btn_pip"), lit); }
void EditionWindow::setStillStyle(bool lit) { showFace(QStringLiteral("btn_still"), lit); }
void EditionWindow::setSrc1Style(bool lit) { showFace(QStringLiteral("btn_src1"), lit); }
void EditionWindow::setSrc2Style(bool lit) { showFace(QStringLiteral("btn_src2"), lit); }
void EditionWindow::setCh1VolAddStyle(bool lit) { showFace(QStringLiteral("btn_ch1_vol_add"), lit); }
void EditionWindow::setCh1VolSubStyle(bool lit) { showFace(QStringLiteral("btn_ch1_vol_sub"), lit); }
void EditionWindow::setCh2VolAddStyle(bool lit) { showFace(QStringLiteral("btn_ch2_vol_add"), lit); }
void EditionWindow::setCh2VolSubStyle(bool lit) { showFace(QStringLiteral("btn_ch2_vol_sub"), lit); }
void EditionWindow::setLightUPStyle(bool lit) { showFace(QStringLiteral("label_lightUP"), lit); }
void EditionWindow::setLightDownStyle(bool lit) { showFace(QStringLiteral("label_lightDown"), lit); }

void EditionWindow::showRow(const GroupMember *row, int count, int litId)
{
    // One pass: every button gets its final face once, so a face that stays
    // lit is not put out and lit again.
    for (int i = 0; i < count; ++i)
        showFace(QLatin1String(row[i].object), row[i].id == litId);
}

void EditionWindow::clearPGMStyle() { showRow(pgmRow, int(std::size(pgmRow)), -1); }
void EditionWindow::clearPVWStyle() { showRow(pvwRow, int(std::size(pvwRow)), -1); }
void EditionWindow::clearRateStyle() { showRow(rateRow, int(std::size(rateRow)), -1); }
void EditionWindow::clearAFVorMIXStyle() { showRow(afvMixPair, int(std::size(afvMixPair)), -1); }
void EditionWindow::setPGMStyle(uint8_t idx) { showRow(pgmRow, int(std::size(pgmRow)), idx); }
void EditionWindow::setPVWStyle(uint8_t idx) { showRow(pvwRow, int(std::size(pvwRow)), idx); }
void EditionWindow::setRateStyle(uint8_t idx) { showRow(rateRow, int(std::size(rateRow)), idx); }

void EditionWindow::clearTransStyle()
{
    showTransitionRow(-1);
}

void EditionWindow::showTransitionRow(int litId)
{
    for (int id = 0; id < transitionRow.size(); ++id)
        showFace(transitionRow[id], id == litId);
}

void EditionWindow::showTransitionState(uint8_t trans, const uint8_t groups[10], int wipeButtonId)
{
    // A byte 0 stores -1; the faces show such a group as its first effect.
    for (int g = 0; g < transitionGroupCount; ++g)
        transitionPattern[g] = int(groups[g]) - 1;
    int litId = -1;
    if (trans == 1)
        litId = 0;
    else if (trans == 2)
        litId = 1;
    else if (trans == 4 || trans == 8)
        litId = wipeButtonId;
    showTransitionRow(litId);
}

void EditionWindow::setIconCurrentIndex(uint8_t idx, uint8_t value)
{
    if (idx >= 2 && idx <= look.effectGroupCount + 1)
        transitionPattern[idx - 2] = value;
    showTransitionRow(idx);
}

void EditionWindow::setPageOpen(QWidget *page, bool open)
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

// ---- click feedback -------------------------------------------------------------

bool EditionWindow::pulseFace(const QString &object, int ms)
{
    QPointer<EditionWindow> self(this);
    showFace(object, true);
    onlyFun::waitMsec(ms);
    if (!self)
        return false;
    showFace(object, false);
    return true;
}

void EditionWindow::setFTBState(uint8_t state)
{
    if (state == 1) {
        ftbOn = true;
        timerour_FTB->start(ftbBlinkMs);
    } else if (state == 0) {
        ftbOn = false;
        setFTBStyle(false);
        timerour_FTB->stop();
    }
}

void EditionWindow::toggleFtb()
{
    setFTBState(ftbOn ? 0 : 1);
}

void EditionWindow::ftbBlinkStep()
{
    ftbBlinkPhase = !ftbBlinkPhase;
    setFTBStyle(!ftbBlinkPhase);
}

void EditionWindow::setStillState(uint8_t state)
{
    if (state > 1)
        return;
    stillOn = state == 1;
    setStillStyle(stillOn);
}

void EditionWindow::toggleStill()
{
    setStillState(stillOn ? 0 : 1);
}

void EditionWindow::showAudioMode(uint8_t idx)
{
    showRow(afvMixPair, int(std::size(afvMixPair)), idx);
    if (idx > 1)
        return;
    // The audio-source keys only work in MIX mode.
    form.src1->setEnabled(idx == 1);
    form.src2->setEnabled(idx == 1);
}

void EditionWindow::showRecording(bool on)
{
    setF4Style(on);
    if (!on)
        setF5Style(false);
    form.f5->setEnabled(on);
}

// ---- navigation -----------------------------------------------------------------

QPoint EditionWindow::centredOnPrimaryScreen(const QSize &size)
{
    // Relative to the screen's origin, not to that of its available area.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    return QPoint((available.width() - size.width()) / 2, (available.height() - size.height()) / 2);
}

void EditionWindow::openMenu()
{
    if (mainMenu->isActiveWindow()) {
        mainMenu->close();
        return;
    }
    hide();
    mainMenu->move(centredOnPrimaryScreen(mainMenu->size()));
    mainMenu->show();
}

void EditionWindow::returnFromMenu()
{
    mainMenu->close();
    move(centredOnPrimaryScreen(size()));
    show();
}

// ---- full-status reader ---------------------------------------------------------

bool EditionWindow::takeFullStatus(const QByteArray &by)
{
    statusBlock = StatusFrame(by);
    return statusBlock.isFullStatus();
}

void EditionWindow::applyBusesAndAudio()
{
    const StatusFrame &s = statusBlock;
    setPGMStyle(s.pgm());
    setPVWStyle(s.pvw());
    showAudioMode(s.afvMix());
    fun->update_SRC1_index(s.ch1Source());
    form.ch1Fader->setValue(s.ch1Level());
    fun->update_SRC2_index(s.ch2Source());
    form.ch2Fader->setValue(s.ch2Level());
    form.masterFader->setValue(s.masterLevel());
}

void EditionWindow::applyTransitionsAndPip()
{
    const StatusFrame &s = statusBlock;
    fun->update_Trans_Style(s.transitionType(), s.transitionPattern(),
                            s.effectGroup(1), s.effectGroup(2), s.effectGroup(3), s.effectGroup(4),
                            s.effectGroup(5), s.effectGroup(6), s.effectGroup(7), s.effectGroup(8),
                            s.effectGroup(9), s.effectGroup(10));
    setFTBState(s.ftb());
    fun->update_Function_Enable(s.pipOn(), s.popOn(), s.lumaKeyOn(), s.chromaKeyOn(), s.patternOn());
    pipPage->setBorderEnableFromDevice(s.pipBorderEnable());
    pipPage->setBorderColorFromDevice(s.pipBorderColor());
    pipPage->setBorderWidthFromDevice(s.pipBorderWidth());
    pipPage->setSizeFromDevice(s.pipSize());
    pipPage->setHPositionFromDevice(s.pipHPosition() >> 8, s.pipHPosition() & 0xFF);
    pipPage->setVPositionFromDevice(s.pipVPosition() >> 8, s.pipVPosition() & 0xFF);
    setStillState(s.still());
    setRateStyle(s.transitionRate());
}

void EditionWindow::applyPagesAndMenu()
{
    const StatusFrame &s = statusBlock;
    fun->update_POP_Window(s.popWindow());
    popPage->setBorderEnableFromDevice(s.popBorderEnable());
    popPage->setBorderColorFromDevice(s.popBorderColor());
    popPage->setBorderWidthFromDevice(s.popBorderWidth());
    popPage->setSizeFromDevice(s.popSize());
    popPage->setHPositionFromDevice(s.popHPosition() >> 8, s.popHPosition() & 0xFF);
    popPage->setVPositionFromDevice(s.popVPosition() >> 8, s.popVPosition() & 0xFF);

    for (KEY_PAGE *page : {lumaKeyPage, chromaKeyPage})
        page->setKeyFromDevice(s.chromaKeyBackground(), s.lumaKeyLevel(), s.chromaKeyLevelBlue(),
                               s.chromaKeyLevelGreen());

    patternPage->setPatternByte(PATTERN_PAGE::Pattern, s.pattern());
    const struct {
        PATTERN_PAGE::Field field;
        uint16_t value;
    } words[] = {
        {PATTERN_PAGE::HPosition, s.patternHPosition()}, {PATTERN_PAGE::VPosition, s.patternVPosition()},
        {PATTERN_PAGE::Size, s.patternSize()},           {PATTERN_PAGE::HStretching, s.patternHStretch()},
        {PATTERN_PAGE::VStretching, s.patternVStretch()},
    };
    for (const auto &word : words)
        patternPage->setPatternWord(word.field, word.value >> 8, word.value & 0xFF);
    patternPage->setPatternByte(PATTERN_PAGE::PatternNum, s.patternNumber());

    fun->update_CAMMENU_Style(s.camMenuOn(), s.camAddress());
    camPage->setAddressFromDevice(s.camAddress());
    camPage->setBaudFromDevice(s.camBaud());
    camPage->setProtocolFromDevice(s.camProtocol());
    camPage->setRotationFromDevice(s.camRotationSpeed());
    camPage->setZoomKeyFromDevice(s.zoomKeyFunction());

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

    fun->update_HDR_ON_Enable(s.hdrOn());
    mainMenu->setHdrCfgFromDevice(s.hdrConfig());
    mainMenu->setMicFromDevice(s.micVolumeCode());

    audioPage->setLineGainFromDevice(s.lineGainCode());
    audioPage->setMicVolumeFromDevice(s.micVolumeCode());
    audioPage->setMicHpfFromDevice(s.micHpf());
}

void EditionWindow::applyTrailer()
{
    // Read only when all five bytes lie inside the datagram and the block.
    const std::optional<StatusTrailer> decoded = statusBlock.trailer();
    if (!decoded)
        return;
    trailer = *decoded;
    fun->update_Rec_Pause_Stream(trailer.rec, trailer.recordState, trailer.stream);
    mainMenu->setStreamFromDevice(trailer.slotIndex, trailer.rtmpRate, trailer.videoQuality,
                                  trailer.encoding, trailer.storage);
}

// ---- short replies ------------------------------------------------------------

void EditionWindow::getTXSliderDate(QByteArray by)
{
    statusBlock = StatusFrame(by);
    if (statusBlock.byte(CommandFrame::CodeOffset) != leverCode || by.size() < leverMinimumSize)
        return;
    EchoGuardScope guard;
    qDebug() << "by" << FrameLog::hex(by);

    int position = statusBlock.byte(leverPositionOffset);
    const uint8_t direction = statusBlock.byte(leverDirectionOffset);
    if (position > leverTop) {
        position = leverTop;
        statusBlock.setByte(leverPositionOffset, leverTop);
        setAutoStyle(false);
    } else {
        setAutoStyle(position != 0 && position != leverTop);
    }
    setLightUPStyle(direction != 0);
    setLightDownStyle(direction == 0);
    if (direction == 0)
        form.tbar->setValue(position);
    else if (direction == 1)
        form.tbar->setValue(leverTop - position);
    fun->update_TBar_State(direction, uint8_t(form.tbar->value()));
}

void EditionWindow::getPOPWinState(QByteArray by)
{
    statusBlock = StatusFrame(by);
    if (statusBlock.byte(CommandFrame::CodeOffset) != popStateCode)
        return;
    EchoGuardScope guard;
    fun->update_POP_CUT(statusBlock.byte(popStateOffset));
}

void EditionWindow::getDevVersionState(QByteArray by)
{
    statusBlock = StatusFrame(by);
    // Used only when the reply holds all nine version bytes.
    const std::optional<VersionReply> reply = VersionReply::fromDatagram(by);
    if (!reply)
        return;
    EchoGuardScope guard;
    const auto &v = reply->version;
    mainMenu->setVersionInfo(reply->parameterByte, reply->modelId, v[0], v[1], v[2], v[3], v[4],
                             v[5], v[6], v[7], v[8]);
}
