/*
 * Builds a panel of fixed-position controls and turns the user's changes into commands on
 * Estrin_workdata. The constructor creates and fills the controls, places them and connects them
 * last, so the starting values send nothing. From then on a mode click restyles the box and sends
 * the mode, a combo sends its row number, and a spin goes through sendLevel, which first looks at
 * the channel's combo. The widgets themselves hold the only record of what is chosen.
 */
#include "audio.h"

#include "culvarboxtitle.h"
#include "estrin_workdata.h"
#include "pagestyles.h"
#include "stripface.h"
#include "stripstyles.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include <iterator>

namespace {

// Positions are what goes out, not device codes.
const char *const sourceTexts[] = {"Phone_IN", "RCA_IN", "IN1", "IN2", "IN3", "IN4", "IN5", "IN6"};
// Inserting or reordering entries shifts the numbers of the rows behind them: 1080p25 is row 5 and
// goes out as 5.
const char *const formatTexts[] = {"1080p60", "1080p50", "1080I60", "1080I50", "1080p30", "1080p25", "1080p24"};

// These are both the button ids in modeGroup and the byte given to sendAfvMix, so renumbering them
// changes the command.
constexpr int afvMode = 0;
constexpr int mixMode = 1;

const char *const labelSheet = PageStyle::classicLabel;
const char lockedLabelSheet[] = "font-weight:600; color:#dcdcdc;";

} // namespace

AUDIO::AUDIO(QWidget *parent, Estrin_workdata *workdata)
    : QGroupBox(parent)
    , workdata(workdata)
{
    buildLayout();
    placeChildren();
    connectControls();
}

AUDIO::~AUDIO() = default;

QLabel *AUDIO::makeLabel(const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QLatin1String(labelSheet));
    return label;
}

// The array arrives as a bare pointer without its length, so callers pass the count taken with
// std::size.
QComboBox *AUDIO::makeCombo(const char *name, const char *const *items, int count)
{
    auto *combo = new QComboBox(this);
    combo->setObjectName(QLatin1String(name));
    for (int i = 0; i < count; ++i)
        combo->addItem(QLatin1String(items[i]));
    // Adding the first item to an empty combo selects it, so the selection is cleared here.
    // Without this, sendLevel would find row 0 and never warn.
    combo->setCurrentIndex(-1);
    combo->setStyleSheet(QLatin1String(PageStyle::classicCombo));
    return combo;
}

QSpinBox *AUDIO::makeLevel(const char *name)
{
    auto *spin = new QSpinBox(this);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(0, 100);
    // The 60 is shown but not sent, as the spin is connected later. With a source chosen, one step
    // up sends 70 as the first level.
    spin->setValue(60);
    spin->setSingleStep(10);
    spin->setStyleSheet(QLatin1String(StripStyle::spinBox));
    return spin;
}

void AUDIO::buildLayout()
{
    titleLabel = new QLabel(tr("AUDIO"), this);
    ch1Label = makeLabel(tr("CH1"));
    ch2Label = makeLabel(tr("CH2"));
    ch1VolLabel = makeLabel(tr("CH1_VOL"));
    ch2VolLabel = makeLabel(tr("CH2_VOL"));
    modeLabel = makeLabel(tr("Audio Mode"));
    pgmOutLabel = makeLabel(tr("PGM Out"));
    modeGroup = new QButtonGroup(this);
    btnAfv = new QPushButton(this);
    btnAfv->setObjectName(QStringLiteral("btnAfv"));
    btnMix = new QPushButton(this);
    btnMix->setObjectName(QStringLiteral("btnMix"));
    ch1Source = makeCombo("ch1Source", sourceTexts, int(std::size(sourceTexts)));
    ch2Source = makeCombo("ch2Source", sourceTexts, int(std::size(sourceTexts)));
    ch1Volume = makeLevel("ch1Volume");
    ch2Volume = makeLevel("ch2Volume");
    pgmOut = makeCombo("pgmOut", formatTexts, int(std::size(formatTexts)));
    modeDisplay = new QPushButton(this);
    modeDisplay->setObjectName(QStringLiteral("modeDisplay"));
    modeDisplay->setStyleSheet(QStringLiteral("QPushButton{color:#ffffff;border-radius:0px;font-size:10pt}"));

    CulvarBoxTitle::apply(titleLabel, this);
    // Both keys start white and modeDisplay empty; the first click on a key brings a mode's look.
    setMixFace(false);
    setAfvFace(false);
    modeGroup->addButton(btnAfv, afvMode);
    modeGroup->addButton(btnMix, mixMode);
}

void AUDIO::placeChildren()
{
    titleLabel->setGeometry(0, 0, 320, 30);
    ch1Label->setGeometry(100, 35, 75, 20);
    ch2Label->setGeometry(100, 95, 75, 20);
    ch1VolLabel->setGeometry(210, 35, 75, 20);
    ch2VolLabel->setGeometry(210, 95, 75, 20);
    modeLabel->setGeometry(95, 155, 90, 20);
    pgmOutLabel->setGeometry(210, 155, 75, 20);
    btnAfv->setGeometry(20, 60, 55, 55);
    btnMix->setGeometry(20, 142, 55, 55);
    ch1Source->setGeometry(95, 65, 90, 24);
    ch2Source->setGeometry(95, 125, 90, 24);
    ch1Volume->setGeometry(210, 65, 75, 22);
    ch2Volume->setGeometry(210, 125, 75, 22);
    modeDisplay->setGeometry(100, 185, 75, 22);
    pgmOut->setGeometry(210, 185, 90, 24);
}

void AUDIO::connectControls()
{
    using ComboIndex = void (QComboBox::*)(int);
    using SpinValue = void (QSpinBox::*)(int);
    // Where these signals have overloads, the cast picks the one that takes an int.
    const auto comboIndex = static_cast<ComboIndex>(&QComboBox::currentIndexChanged);
    const auto spinValue = static_cast<SpinValue>(&QSpinBox::valueChanged);
    connect(modeGroup, &QButtonGroup::idClicked, this, &AUDIO::on_btnGrp_clicked);
    connect(ch1Source, comboIndex, this, &AUDIO::setboxch1);
    connect(ch2Source, comboIndex, this, &AUDIO::setboxch2);
    connect(ch1Volume, spinValue, this, &AUDIO::setboxch1_vol);
    connect(ch2Volume, spinValue, this, &AUDIO::setboxch2_vol);
    connect(pgmOut, comboIndex, this, &AUDIO::setboxPGM_OUT);
}

void AUDIO::setAfvFace(bool on)
{
    btnAfv->setStyleSheet(
        StripFace::middleSheet(on ? QStringLiteral("green/AFV.bmp") : QStringLiteral("white/AFV.bmp"), on));
}

void AUDIO::setMixFace(bool on)
{
    btnMix->setStyleSheet(
        StripFace::middleSheet(on ? QStringLiteral("green/MIX.bmp") : QStringLiteral("white/MIX.bmp"), on));
}

// AFV lets the sources follow the video, so their combos are locked then.
void AUDIO::setAudioModeStyle(int mode)
{
    // A number that is neither mode leaves faces, combos and text as they are.
    if (mode != afvMode && mode != mixMode)
        return;
    const bool mix = mode == mixMode;
    // Disabling a combo keeps its row, so sendLevel still finds a source picked earlier while AFV
    // is on.
    ch1Source->setEnabled(mix);
    ch2Source->setEnabled(mix);
    modeDisplay->setText(mix ? QStringLiteral("Mixing") : QStringLiteral("Follow"));
    const QLatin1String sheet(mix ? labelSheet : lockedLabelSheet);
    ch1Label->setStyleSheet(sheet);
    ch2Label->setStyleSheet(sheet);
    setMixFace(mix);
    setAfvFace(!mix);
}

// A click on the key already lit passes through here too and sends the same byte again.
void AUDIO::on_btnGrp_clicked(int index)
{
    setAudioModeStyle(index);
    workdata->sendAfvMix(uint8_t(index));
}

void AUDIO::setboxch1(int index)
{
    // Rows 0..7 fit the byte. The -1 from makeCombo was set before the connect, so it does not
    // arrive here as 255.
    workdata->sendSrc1(uint8_t(index));
}

void AUDIO::setboxch2(int index)
{
    workdata->sendSrc2(uint8_t(index));
}

void AUDIO::sendLevel(uint8_t channel, QComboBox *source, int value, const QString &warning)
{
    // Row 0 is a real source, so the test is against -1. The spin's range of 0..100 keeps the
    // value within the byte.
    if (source->currentIndex() != -1) {
        workdata->sendAudioFader(channel, uint8_t(value));
        return;
    }
    QMessageBox::warning(this, QStringLiteral("Warning"), warning, QMessageBox::Yes);
}

void AUDIO::setboxch1_vol(int value)
{
    // The command counts channels from 0, so CH1 is 0 and CH2 is 1.
    sendLevel(0, ch1Source, value, QStringLiteral("please choose CH1 source"));
}

void AUDIO::setboxch2_vol(int value)
{
    sendLevel(1, ch2Source, value, QStringLiteral("please choose CH2 source"));
}

void AUDIO::setboxPGM_OUT(int index)
{
    workdata->sendResolution(uint8_t(index));
}
