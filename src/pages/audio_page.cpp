/*
 * Builds the audio settings page and converts between what its controls show and the bytes the
 * device counts in. A user's edit goes from the widget's signal through a private slot to the hub,
 * as an item code and a scaled value. The FromDevice setters undo that scaling to show reported
 * values. Mic and line controls are greyed out separately.
 */
#include "audio_page.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include "mylable.h"
#include "onlyfun.h"
#include "pagestyles.h"
#include "spinvalue.h"

namespace {

// Sent as the first argument of the audio command to say which setting the value belongs to, so
// the numbers must stay as they are.
enum AudioItem : uint8_t { LineGainItem = 0, MicVolumeItem = 1, MicHpfsItem = 2 };

// The device counts line gain in steps of 3 dB and mic volume from -18.
const int lineGainStep = 3;
const int micVolumeOffset = 18;

QString labelStyle(bool enabled)
{
    return QStringLiteral("font-family: Arial;font-size: 14px;font-weight: 400;line-height: 16px;"
                          "text-align: left; color:%1;")
        .arg(QLatin1String(enabled ? PageStyle::lightColour : PageStyle::greyColour));
}

// The position in this list is what gets sent and received: "60" travels as 3, so reordering the
// entries changes their meaning.
const QStringList filterItems = {"OFF", "16", "30", "60", "90", "120", "243", "495"};

} // namespace

AUDIO_PAGE::AUDIO_PAGE(QWidget *parent, onlyFun *fun)
    : SettingsPage(parent, fun, QStringLiteral("AUDIO SETTINGS"), QStringLiteral("AUDIO"))
{
    titleStrip = makeTitleStrip(QStringLiteral("AUDIO SETTINGS"), PageStyle::pageTitle);
    lineGainLabel = makeLabel(QStringLiteral("Line Gain"), labelStyle(true));
    micVolumeLabel = makeLabel(QStringLiteral("Mic Volume"), labelStyle(true));
    micHpfsLabel = makeLabel(QStringLiteral("Mic HPFS"), labelStyle(true));
    lineGain = makeSpin(0, 24, lineGainStep, 0, PageStyle::pageSpin);
    micVolume = makeSpin(-18, 32, 1, 0, PageStyle::pageSpin);
    micHpfs = makeCombo(filterItems, 0, PageStyle::pageCombo);

    layOut(titleStrip, {{lineGainLabel, lineGain}, {micVolumeLabel, micVolume},
                        {micHpfsLabel, micHpfs}});

    // Connected only after the controls are built and laid out, so their starting values send
    // nothing.
    connect(lineGain, qOverload<int>(&QSpinBox::valueChanged), this, &AUDIO_PAGE::setLineGainvalue);
    connect(micVolume, qOverload<int>(&QSpinBox::valueChanged), this,
            &AUDIO_PAGE::setMicValumevalue);
    connect(micHpfs, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &AUDIO_PAGE::setMicHPFSValue);
}

// Integer division drops a typed remainder: 12 is sent as 4, and 7 as 2, which would read back as
// 6.
void AUDIO_PAGE::setLineGainvalue(uint8_t value)
{
    fun->m_on_SendCMD_AUDIO_PAGE(LineGainItem, value / lineGainStep);
}

// The signal's int is narrowed to a byte, and the cast after the addition undoes the wrap: -18
// arrives as 238, and 238 + 18 = 256 becomes 0. The top value 32 is sent as 50.
void AUDIO_PAGE::setMicValumevalue(uint8_t value)
{
    fun->m_on_SendCMD_AUDIO_PAGE(MicVolumeItem, uint8_t(value + micVolumeOffset));
}

void AUDIO_PAGE::setMicHPFSValue(uint8_t value)
{
    fun->m_on_SendCMD_AUDIO_PAGE(MicHpfsItem, value);
}

void AUDIO_PAGE::setLineGainFromDevice(uint8_t value)
{
    setSpinValue(lineGain, value * lineGainStep);
}

// The subtraction is done in int, so a byte below 18 gives a negative volume: 10 shows as -8.
void AUDIO_PAGE::setMicVolumeFromDevice(uint8_t value)
{
    setSpinValue(micVolume, value - micVolumeOffset);
}

void AUDIO_PAGE::setMicHpfFromDevice(uint8_t value)
{
    micHpfs->setCurrentIndex(value);
}

void AUDIO_PAGE::setMicControlsEnabled(bool enable)
{
    micVolumeLabel->setStyleSheet(labelStyle(enable));
    micHpfsLabel->setStyleSheet(labelStyle(enable));
    micVolume->setEnabled(enable);
    micHpfs->setEnabled(enable);
}

void AUDIO_PAGE::setLineControlsEnabled(bool enable)
{
    lineGainLabel->setStyleSheet(labelStyle(enable));
    lineGain->setEnabled(enable);
}
