/*
 * Builds a keyer page whose behaviour follows from the name it is given. The constructor looks the
 * name up once to get the key kind, and that kind decides whether the background can be chosen,
 * which reported level is shown and which keyer the commands address. Level and background edits
 * go to the hub together with the kind, and setKeyFromDevice fills the same widgets from status
 * bytes.
 */
#include "key_page.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include "mylable.h"
#include "onlyfun.h"
#include "pagestyles.h"
#include "spinvalue.h"

namespace {

struct KeyName {
    const char *name;
    KeyKind kind;
};

// The edition windows name their keyer pages in full, the further model
// windows in capitals; both pairs serve the same two keyers.
const KeyName keyNames[] = {
    {"Luma Key", KeyKind::Luma},
    {"Chroma Key", KeyKind::Chroma},
    {"LUMA", KeyKind::Luma},
    {"CHROMA", KeyKind::Chroma},
};

// The comparison is exact and case-sensitive, so "Luma" matches nothing. An unknown name gives
// None, and such a page skips both the background setup and the values from the device.
KeyKind kindOfName(const QString &name)
{
    for (const KeyName &known : keyNames) {
        if (name == QLatin1String(known.name))
            return known.kind;
    }
    return KeyKind::None;
}

const char greyLabel[] = "QLabel{color:#787878;font-family: Arial;font-size: 14px;font-weight: 400;"
                         "line-height: 16px;text-align: left;}";
const char lightLabel[] = "QLabel{color:rgb(220,220,220);font-family: Arial;font-size: 14px;"
                          "font-weight: 400;line-height: 16px;text-align: left;}";

const QStringList backgroundItems = {"Green", "Blue"};
// These values serve both as positions in backgroundItems and as the device's background byte, so
// list and enum must keep the same order.
enum Background { Green = 0, Blue = 1 };

} // namespace

KEY_PAGE::KEY_PAGE(QWidget *parent, onlyFun *fun, QString name)
    : SettingsPage(parent, fun, QStringLiteral("KEY"), QStringLiteral("KEY"))
    , name(name)
    , kind(kindOfName(name))
{
    titleStrip = makeTitleStrip(QStringLiteral("KEY"), PageStyle::pageTitle);
    keyLabel = makeLabel(QStringLiteral("Key"), greyLabel);
    backgroundLabel = makeLabel(QStringLiteral("Background"), QString());
    levelLabel = makeLabel(QStringLiteral("Level"), lightLabel);
    nameLabel = makeLabel(name, greyLabel);
    // Starts with no selection: a luma page gets its fixed entry from applyKeyKind, a chroma page
    // stays blank until a background is reported or picked.
    background = makeCombo(backgroundItems, -1, PageStyle::pageCombo);
    level = makeSpin(0, 64, 1, 0, PageStyle::pageSpin);

    layOut(titleStrip, {{keyLabel, nameLabel}, {backgroundLabel, background}, {levelLabel, level}});
    applyKeyKind();

    // After the key kind, so the luma page's fixed "Blue" sends nothing.
    connect(level, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int value) { this->fun->m_on_SendCMD_KEY_Level(kind, value); });
    // this->fun names the member, because a plain fun would mean the constructor's parameter,
    // which the lambda does not capture.
    connect(background, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { this->fun->m_on_SendCMD_CHROMA_BK(kind, index); });

    fun->setKeyPageName(name);
}

// Runs once from the constructor, which is enough because the kind is const. A luma page shows
// "Blue" greyed out and locked.
void KEY_PAGE::applyKeyKind()
{
    if (kind == KeyKind::Luma) {
        backgroundLabel->setStyleSheet(greyLabel);
        background->setCurrentIndex(Blue);
        background->setEnabled(false);
    } else if (kind == KeyKind::Chroma) {
        backgroundLabel->setStyleSheet(lightLabel);
        background->setEnabled(true);
    }
}

// The chroma keyer has one level per background, so the background byte picks which to show. With
// background 1 and levels luma 10, blue 20 and green 30, a luma page shows 10 and a chroma page
// 20. Any background byte other than 0 or 1 leaves the chroma page as it was.
void KEY_PAGE::setKeyFromDevice(uint8_t backgroundByte, uint8_t lumaLevel, uint8_t blueLevel,
                                uint8_t greenLevel)
{
    if (kind == KeyKind::Luma) {
        setSpinValue(level, lumaLevel);
    } else if (kind == KeyKind::Chroma) {
        if (backgroundByte == Green) {
            background->setCurrentIndex(Green);
            setSpinValue(level, greenLevel);
        } else if (backgroundByte == Blue) {
            background->setCurrentIndex(Blue);
            setSpinValue(level, blueLevel);
        }
    }
}
