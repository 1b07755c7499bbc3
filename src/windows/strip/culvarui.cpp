#include "culvarui.h"

#include "audio.h"
#include "deletiondeferral.h"
#include "devlog.h"
#include "estrin_workdata.h"
#include "guardedwait.h"
#include "ipdialog.h"
#include "pgm.h"
#include "pip.h"
#include "pop.h"
#include "pvw.h"
#include "removedefaultkeys.h"
#include "restyle.h"
#include "screenfit.h"
#include "stripface.h"
#include "transitions.h"
#include "warningbox.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace {
constexpr int narrowWidth = 1000;
constexpr int wideWidth = 1280;
constexpr int dialogHeight = 600;
constexpr int tbarTop = 126;

template <class T>
T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}
} // namespace

CulvarUI::CulvarUI(QWidget *parent)
    : QDialog(parent)
{
    // The AUTO wait holds the dialog's deletion back with it.
    new DeletionDeferral(this);
    initWindow();
}

void CulvarUI::setDeviceInfo(const QString &ip, uint8_t b4, uint8_t b5)
{
    workdata->setMainTarget(ip, b4, b5);
}

void CulvarUI::initWindow()
{
    setWindowTitle(QStringLiteral("Velk"));
    // Centred on the whole desktop, then kept inside this dialog's screen.
    const QSize desktop = ScreenFit::desktopSize();
    setGeometry((desktop.width() - narrowWidth) / 2, (desktop.height() - dialogHeight) / 2, narrowWidth,
                dialogHeight);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background-color: rgb(58, 58,58);"));
    createChildren();
    placeChildren();
    removeDefaultKeys(this);
    ScreenFit::place(this, pos(), this);
}

void CulvarUI::createChildren()
{
    titleLabel = named(new QLabel(QStringLiteral("HD VIDEO <br/>SWITCHER"), this), "titleLabel");
    sideLabel = named(new QLabel(this), "sideLabel");
    tbarSlider = named(new QSlider(Qt::Vertical, this), "tbarSlider");
    btnPip = named(new QPushButton(this), "btnPip");
    btnPop = named(new QPushButton(this), "btnPop");
    btnCut = named(new QPushButton(this), "btnCut");
    btnAuto = named(new QPushButton(this), "btnAuto");
    btnSet = named(new QPushButton(this), "btnSet");
    btnReturn = named(new QPushButton(this), "btnReturn");
    workdata = new Estrin_workdata(this);
    WarningBox::whenUp(this, workdata->commandPortWarning());
    devlog = named(new Devlog(this, workdata), "devlog");
    audioBox = named(new AUDIO(this, workdata), "audioBox");
    transitionsBox = named(new Transitions(this, workdata), "transitionsBox");
    pgmBox = named(new PGM(this, workdata), "pgmBox");
    pvwBox = named(new PVW(this, workdata), "pvwBox");
    pipBox = named(new PIP(this, workdata), "pipBox");
    popBox = named(new POP(this, workdata), "popBox");
    cutTimer = new QTimer(this);

    setCutStyle(false);
    setAutoStyle(false);
    setPipStyle(false);
    setPopStyle(false);
    titleLabel->setStyleSheet(QStringLiteral("font: 20pt Adobe 黑体 Std R;color:#fffffb;"));
    btnSet->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/images/StyleSheet/set.png);"
                                         "border-radius:0px;}QPushButton:hover{background-color:rgb(120,120,120);}"));
    btnReturn->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/images/StyleSheet/return.bmp);"
                                            "border-radius:0px;}QPushButton:hover{background-color:rgb(83,83,83);}"));
    tbarSlider->setStyleSheet(QStringLiteral("QSlider::groove{image: url(:/images/StyleSheet/vsliderbg.png);}"
                                             "QSlider::handle{ height: 90px;image: url(:/images/StyleSheet/vslider.png);}"));
    // 127 positions: the down stroke ends one short of the bottom.
    tbarSlider->setRange(0, tbarTop);
    connectChildren();
}

void CulvarUI::connectChildren()
{
    connect(tbarSlider, &QSlider::valueChanged, this, &CulvarUI::setslider0);
    connect(btnCut, &QPushButton::clicked, this, &CulvarUI::setBtncut);
    connect(btnAuto, &QPushButton::clicked, this, &CulvarUI::setBtnAUTO);
    connect(btnPip, &QPushButton::clicked, this, &CulvarUI::setBtnPIP);
    connect(btnPop, &QPushButton::clicked, this, &CulvarUI::setBtnPOP);
    connect(btnSet, &QPushButton::clicked, this, &CulvarUI::setBtnip);
    connect(btnReturn, &QPushButton::clicked, this, &QDialog::close);
    connect(cutTimer, &QTimer::timeout, this, &CulvarUI::setTimercut);
}

void CulvarUI::placeChildren()
{
    devlog->setGeometry(0, 0, narrowWidth, 30);
    audioBox->setGeometry(40, 95, 320, 220);
    transitionsBox->setGeometry(390, 95, 250, 220);
    pgmBox->setGeometry(40, 340, 610, 125);
    pvwBox->setGeometry(40, 450, 610, 125);
    pipBox->setGeometry(1000, 150, 250, 350);
    popBox->setGeometry(1000, 150, 250, 350);
    titleLabel->setGeometry(730, 70, 140, 70);
    sideLabel->setGeometry(950, 30, 10, 570);
    tbarSlider->setGeometry(680, 280, 110, 300);
    btnPip->setGeometry(700, 180, 55, 55);
    btnPop->setGeometry(850, 180, 55, 55);
    btnAuto->setGeometry(850, 310, 66, 63);
    btnCut->setGeometry(850, 460, 66, 63);
    btnSet->setGeometry(5, 575, 20, 20);
    btnReturn->setGeometry(0, 50, 30, 30);
    pipBox->close();
    popBox->close();
}

// Neither layout moves the dialog: it grows and shrinks on its right side.
void CulvarUI::setNarrowLayout()
{
    devlog->setGeometry(0, 0, narrowWidth, 30);
    sideLabel->setStyleSheet(QStringLiteral("QLabel {background-color: transparent;}"));
    resize(narrowWidth, dialogHeight);
    pipBox->close();
    popBox->close();
}

void CulvarUI::setWideLayout()
{
    devlog->setGeometry(0, 0, wideWidth, 30);
    sideLabel->setStyleSheet(QStringLiteral("QLabel{border-image: url(:/images/StyleSheet/limit.png);}"));
    resize(wideWidth, dialogHeight);
}

// The dialog's keys lie bare over its own background.
static QString bareFace(const char *image, StripFace::Base base)
{
    return StripFace::sheet(QLatin1String(image), base, StripFace::Backing::Bare);
}

void CulvarUI::setCutStyle(bool on)
{
    restyle(btnCut, on ? QStringLiteral("QPushButton{border-image: url(:/images/red/CUT.bmp);}")
                       : bareFace("white/CUT.bmp", StripFace::Base::Grey));
}

void CulvarUI::setAutoStyle(bool on)
{
    restyle(btnAuto, on ? QStringLiteral("QPushButton{border-image: url(:/images/red/AUTO.bmp);}")
                        : bareFace("white/AUTO.bmp", StripFace::Base::Grey));
}

void CulvarUI::setPipStyle(bool on)
{
    restyle(btnPip, on ? bareFace("green/PIP.bmp", StripFace::Base::Green)
                       : bareFace("white/PIP.bmp", StripFace::Base::Grey));
}

// The green POP image is named in lower case.
void CulvarUI::setPopStyle(bool on)
{
    restyle(btnPop, on ? bareFace("green/pop.bmp", StripFace::Base::Green)
                       : bareFace("white/POP.bmp", StripFace::Base::Grey));
}

// PIP and POP exclude each other: turning one on shows its box in the wide
// layout in place of the other's, turning it off goes back to the narrow
// layout. Both keys go dark first; the caller lights its own when on.
void CulvarUI::showOverlay(bool on, QWidget *box, QWidget *other)
{
    setPipStyle(false);
    setPopStyle(false);
    if (!on) {
        setNarrowLayout();
        return;
    }
    setWideLayout();
    other->close();
    box->show();
}

// Switching straight from POP to PIP sends only the command that turns PIP on.
void CulvarUI::setBtnPIP()
{
    pipMode = !pipMode;
    popMode = false;
    showOverlay(pipMode, pipBox, popBox);
    workdata->sendPip(pipMode ? 1 : 0);
    setPipStyle(pipMode);
}

void CulvarUI::setBtnPOP()
{
    popMode = !popMode;
    pipMode = false;
    showOverlay(popMode, popBox, pipBox);
    workdata->sendPop(popMode ? 1 : 0);
    setPopStyle(popMode);
}

// The device exchanges program and preview on its own; the dialog mirrors
// it, except in PIP mode, where the buses stay as they are.
void CulvarUI::setBtncut()
{
    setCutStyle(true);
    workdata->sendCut();
    if (!pipMode)
        swapPgmPvw();
    cutTimer->start(300);
}

void CulvarUI::setTimercut()
{
    setCutStyle(false);
    cutTimer->stop();
}

// The wait keeps handling events; the swap after it exchanges what the
// buses show then, so a source picked, or a CUT, a T-bar end or a second
// AUTO inside the wait, is swapped with the rest.
void CulvarUI::setBtnAUTO()
{
    setAutoStyle(true);
    workdata->sendAuto();
    if (GuardedWait::keepingWindow(this, 900) == GuardedWait::Outcome::Gone)
        return;
    if (!pipMode)
        swapPgmPvw();
    setAutoStyle(false);
}

void CulvarUI::swapPgmPvw()
{
    const uint8_t program = pgmBox->currentSource();
    const uint8_t preview = pvwBox->currentSource();
    pgmBox->selectSource(preview);
    pvwBox->selectSource(program);
}

void CulvarUI::setslider0(int value)
{
    const LeverStroke::Step step =
        lever.move(workdata, value, tbarSlider->minimum(), tbarSlider->maximum());
    if (step.autoFace != LeverStroke::Face::Unchanged)
        setAutoStyle(step.autoFace == LeverStroke::Face::Lit);
    if (step.swap)
        swapPgmPvw();
}

// Nothing accepts the dialog, so the run always ends rejected.
void CulvarUI::setBtnip()
{
    IPDialog dialog(this, workdata);
    dialog.exec();
}
