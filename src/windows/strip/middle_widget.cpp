/*
 * Builds the audio, transition and function boxes and turns the operator's actions into messages
 * on the link. Traffic runs two ways: the slots update the display and send, while the FromDevice
 * setters only display what a status brought. Both share the PIP and STILL flags, so a click
 * toggles from the last reported state. A key's object name selects its images, which ties the
 * tables, makeKey and showFace together.
 */
#include "middle_widget.h"

#include "directcodes.h"
#include "estrin_workdata.h"
#include "pagestyles.h"
#include "restyle.h"
#include "stripface.h"
#include "stripstyles.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// Indexed by the combo position, which is what goes out.
const CodeTable &sources = DirectCodes::hollinAudioSources;

// One row describes a transition completely: how its key is built, which id is sent, and which
// status selects it.
struct Transition
{
    int id;            // what goes out
    const char *name;  // object name
    int side;
    int row, column;
    // The status uses its own codes, not the id: id 3 is reported as type 4 with wipe 2.
    uint8_t statusType;
    int statusWipe;    // -1: any
};

// The ids start at 1, which leaves 0 free to mean that no key is selected.
const Transition transitions[] = {
    {1, "btn_mix_tx", 55, 0, 0, 1, -1}, {2, "btn_fade", 55, 1, 0, 2, -1}, {3, "btn_up", 50, 0, 1, 4, 2},
    {4, "btn_down", 50, 1, 1, 4, 6},    {5, "btn_left", 50, 0, 2, 4, 0},  {6, "btn_right", 50, 1, 2, 4, 4},
};

// Idle and selected image of every key other than a transition, by object
// name.
struct KeyImages
{
    const char *name;
    StripFace::Images images;
};

// The menu keys are listed although this class builds none; a derived strip creates them through
// makeKey.
const KeyImages keyImages[] = {
    {"btn_afv", {"white/AFV.bmp", "green/AFV.bmp"}},
    {"btn_mix", {"white/MIX.bmp", "green/MIX.bmp"}},
    {"btn_pip", {"white/PIP.bmp", "green/PIP.bmp"}},
    {"btn_still", {"white/STILL.bmp", "green/STILL.bmp"}},
    {"btn_menu", {"white/MENU.bmp", "green/MENU.bmp"}},
    {"btn_menu_up", {"white/MENU_UP.bmp", "green/MENU_UP.bmp"}},
    {"btn_menu_down", {"white/MENU_DOWN.bmp", "green/MENU_DOWN.bmp"}},
};

// Searches the general keys first and then the transitions. The result is null for an unknown
// name, and showFace uses it without a test, so a key made by makeKey needs a name from one of the
// two tables.
const StripFace::Images *imagesOf(const QString &name)
{
    for (const KeyImages &key : keyImages) {
        if (name == QLatin1String(key.name))
            return &key.images;
    }
    for (const Transition &t : transitions) {
        if (name == QLatin1String(t.name))
            return &StripFace::transitionImages(t.id);
    }
    return nullptr;
}

// The label is created without a parent; the grid it is added to hands it to the box, which then
// owns it.
QLabel *makeHead(const QString &text, const char *sheet)
{
    auto *head = new QLabel(text);
    head->setFixedHeight(20);
    head->setAlignment(Qt::AlignCenter);
    head->setStyleSheet(QLatin1String(sheet));
    return head;
}

} // namespace

Middle_widget::Middle_widget(QWidget *parent, Estrin_workdata *link)
    : Middle_widget(parent, link, 120)
{
}

// Derived strips choose the right margin here and can append their own box to the row afterwards.
Middle_widget::Middle_widget(QWidget *parent, Estrin_workdata *link, int rightMargin)
    : QWidget(parent)
    , m_link(link)
{
    buildLayout(rightMargin);
}

void Middle_widget::buildLayout(int rightMargin)
{
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget{background-color:rgb(58,58,58);};"));
    m_row = new QHBoxLayout(this);
    m_row->setSpacing(80);
    m_row->setContentsMargins(50, 10, rightMargin, 20);
    // The boxes must exist before the build functions run, because each of those installs its grid
    // on its box.
    m_audioBox = makeTitledBox(QStringLiteral("AUDIO"));
    m_transitionsBox = makeTitledBox(QStringLiteral("TRANSITIONS"));
    m_funcBox = makeTitledBox(QStringLiteral("FUNC"));
    buildAudioBox();
    buildTransitionsBox();
    buildFuncBox();
    m_row->addWidget(m_audioBox, 3);
    m_row->addWidget(m_transitionsBox, 2);
    m_row->addWidget(m_funcBox, 1);
}

QGroupBox *Middle_widget::makeTitledBox(const QString &title)
{
    auto *box = new QGroupBox(title, this);
    box->setObjectName(QStringLiteral("groupBox_") + title.toLower());
    box->setStyleSheet(QLatin1String(StripStyle::groupBox));
    return box;
}

QPushButton *Middle_widget::makeKey(const char *name, int side)
{
    auto *key = new QPushButton(this);
    // The name has to be set before showFace, which finds the images by it.
    key->setObjectName(QLatin1String(name));
    key->setFixedSize(side, side);
    showFace(key, false);
    return key;
}

// Safe to call repeatedly with the same state, as the sheet is rebuilt from the name and the flag
// alone.
void Middle_widget::showFace(QPushButton *key, bool selected)
{
    const StripFace::Images *images = imagesOf(key->objectName());
    restyle(key, StripFace::middleSheet(QLatin1String(selected ? images->selected : images->idle), selected));
}

QComboBox *Middle_widget::makeSourceCombo(const char *name)
{
    auto *combo = new QComboBox;
    combo->setObjectName(QLatin1String(name));
    // Items are added in table order, so a combo position equals a table index. The outgoing
    // message and showSource both depend on that.
    for (int position = 0; position < sources.count; ++position)
        combo->addItem(DirectCodes::audioSourceText(sources.codes[position]));
    combo->setCurrentIndex(0);
    combo->setMaximumWidth(75);
    combo->setStyleSheet(QLatin1String(PageStyle::classicCombo));
    return combo;
}

QSpinBox *Middle_widget::makeLevelSpin(const char *name)
{
    auto *spin = new QSpinBox;
    spin->setObjectName(QLatin1String(name));
    spin->setRange(0, 100);
    spin->setValue(50);
    spin->setSingleStep(5);
    spin->setMaximumWidth(75);
    spin->setStyleSheet(QLatin1String(StripStyle::spinBox));
    return spin;
}

void Middle_widget::buildAudioBox()
{
    auto *grid = new QGridLayout(m_audioBox);
    auto *modes = new QVBoxLayout;
    modes->setSpacing(15);
    modes->setContentsMargins(0, 0, 0, 0);
    m_afv = makeKey("btn_afv", 55);
    m_mix = makeKey("btn_mix", 55);
    modes->addWidget(m_afv);
    modes->addWidget(m_mix);
    // The mode keys span all four rows, beside the heading and control rows of both channels.
    grid->addLayout(modes, 0, 0, 4, 1);
    const char headSheet[] = "font-weight:600; color:#3b73a0;";
    grid->addWidget(makeHead(QStringLiteral("CH1"), "font-weight:600; color:rgb(59,115,160);"), 0, 1);
    grid->addWidget(makeHead(QStringLiteral("CH1_VOL"), headSheet), 0, 2);
    m_ch1Source = makeSourceCombo("combo_ch1_source");
    m_ch1Level = makeLevelSpin("spin_ch1_level");
    grid->addWidget(m_ch1Source, 1, 1);
    grid->addWidget(m_ch1Level, 1, 2);
    grid->addWidget(makeHead(QStringLiteral("CH2"), headSheet), 2, 1);
    grid->addWidget(makeHead(QStringLiteral("CH2_VOL"), headSheet), 2, 2);
    m_ch2Source = makeSourceCombo("combo_ch2_source");
    m_ch2Level = makeLevelSpin("spin_ch2_level");
    grid->addWidget(m_ch2Source, 3, 1);
    grid->addWidget(m_ch2Level, 3, 2);

    using ComboIndex = void (QComboBox::*)(int);
    using SpinValue = void (QSpinBox::*)(int);
    // Connected only after the combos and spin boxes have their starting values, so building the
    // strip sends nothing.
    connect(m_afv, &QPushButton::clicked, this, &Middle_widget::on_btnclicked_AFV);
    connect(m_mix, &QPushButton::clicked, this, &Middle_widget::on_btnclicked_MIX);
    // The cast picks the int overload, since Qt versions that also declare a QString one cannot
    // resolve the bare name.
    connect(m_ch1Source, static_cast<ComboIndex>(&QComboBox::currentIndexChanged), this,
            &Middle_widget::on_Coboxch1_IndexChanged);
    connect(m_ch2Source, static_cast<ComboIndex>(&QComboBox::currentIndexChanged), this,
            &Middle_widget::on_Coboxch2_IndexChanged);
    // The spin box range of 0 to 100 fits into the narrower type without loss.
    connect(m_ch1Level, static_cast<SpinValue>(&QSpinBox::valueChanged), this,
            [this](int v) { on_SpinBoxch1_valueChanged(uint8_t(v)); });
    connect(m_ch2Level, static_cast<SpinValue>(&QSpinBox::valueChanged), this,
            [this](int v) { on_SpinBoxch2_valueChanged(uint8_t(v)); });
}

void Middle_widget::buildTransitionsBox()
{
    auto *grid = new QGridLayout(m_transitionsBox);
    m_transitionGroup = new QButtonGroup(this);
    for (const Transition &t : transitions) {
        QPushButton *key = makeKey(t.name, t.side);
        // The group stores the table id with the key, so idClicked delivers the very number that
        // is sent.
        m_transitionGroup->addButton(key, t.id);
        grid->addWidget(key, t.row, t.column);
    }
    connect(m_transitionGroup, &QButtonGroup::idClicked, this, [this](int id) { on_btnGrp_clicked(uint8_t(id)); });
}

void Middle_widget::buildFuncBox()
{
    auto *grid = new QGridLayout(m_funcBox);
    grid->setSpacing(15);
    m_pip = makeKey("btn_pip", 55);
    m_still = makeKey("btn_still", 55);
    grid->addWidget(m_pip, 0, 0);
    grid->addWidget(m_still, 1, 0);
    connect(m_pip, &QPushButton::clicked, this, &Middle_widget::on_btnclicked_PIP);
    connect(m_still, &QPushButton::clicked, this, &Middle_widget::on_btnclicked_STILL);
}

void Middle_widget::on_btnclicked_AFV()
{
    // Besides the key faces, this locks the source combos at once, without waiting for a status.
    setAudioModeStyle(0);
    m_link->sendAfvMix(0);
}

void Middle_widget::on_btnclicked_MIX()
{
    setAudioModeStyle(1);
    m_link->sendAfvMix(1);
}

void Middle_widget::on_Coboxch1_IndexChanged(int idx)
{
    // The combo position is sent, whereas a status brings a source code that showSource has to
    // translate back.
    m_link->sendSrc1(uint8_t(idx));
}

void Middle_widget::on_Coboxch2_IndexChanged(int idx)
{
    m_link->sendSrc2(uint8_t(idx));
}

void Middle_widget::on_SpinBoxch1_valueChanged(uint8_t value)
{
    // Channels are counted from 0 on the link, so CH1 is 0 and CH2 is 1.
    m_link->sendAudioFader(0, value);
}

void Middle_widget::on_SpinBoxch2_valueChanged(uint8_t value)
{
    m_link->sendAudioFader(1, value);
}

// Redraws every key of the group, so the earlier selection is cleared in the same pass. An id that
// no key has leaves them all idle.
void Middle_widget::showTransition(int id)
{
    for (QAbstractButton *key : m_transitionGroup->buttons())
        showFace(static_cast<QPushButton *>(key), m_transitionGroup->id(key) == id);
}

void Middle_widget::on_btnGrp_clicked(uint8_t idx)
{
    showTransition(idx);
    m_link->sendTransition(idx);
}

void Middle_widget::on_btnclicked_PIP()
{
    // The flag flips first because the face, the message and the signal all take the new state
    // from it.
    pipOn = !pipOn;
    showFace(m_pip, pipOn);
    m_link->sendPip(pipOn ? 1 : 0);
    emit on_Singnale_btnPIP(pipOn);
}

void Middle_widget::on_btnclicked_STILL()
{
    stillOn = !stillOn;
    showFace(m_still, stillOn);
    // Unlike PIP, the message carries no state, so the flag here only decides the face.
    m_link->sendStill();
}

// AFV lets the sources follow the video, so their combos are locked then.
void Middle_widget::setAudioModeStyle(uint8_t mode)
{
    // A mode above 1 matches neither key, so both go idle while the combos stay locked or unlocked
    // as they were.
    showFace(m_afv, mode == 0);
    showFace(m_mix, mode == 1);
    if (mode > 1)
        return;
    m_ch1Source->setEnabled(mode == 1);
    m_ch2Source->setEnabled(mode == 1);
}

// The source and level setters show the device's value without running the
// slots: sending it back would echo every status, and a clamped level would
// change the device.
void Middle_widget::showSource(QComboBox *combo, uint8_t code)
{
    // A code missing from the table gives a negative position, and the combo then keeps its last
    // source.
    const int position = DirectCodes::position(sources, code);
    if (position < 0)
        return;
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(position);
    if (combo == m_ch1Source)
        qDebug() << combo->currentText();
}

// A spin box repaints on every setValue, changed or not.
void Middle_widget::showLevel(QSpinBox *spin, uint8_t level)
{
    if (spin->value() == level)
        return;
    const QSignalBlocker quiet(spin);
    // The range clamps larger values: a level of 120 is shown as 100, and as 100 still differs
    // from 120 it is set again at the next status.
    spin->setValue(level);
}

void Middle_widget::setCh1SourceFromDevice(uint8_t code)
{
    showSource(m_ch1Source, code);
}

void Middle_widget::setCh1VolumeFromDevice(uint8_t level)
{
    showLevel(m_ch1Level, level);
}

void Middle_widget::setCh2SourceFromDevice(uint8_t code)
{
    showSource(m_ch2Source, code);
}

void Middle_widget::setCh2VolumeFromDevice(uint8_t level)
{
    showLevel(m_ch2Level, level);
}

void Middle_widget::setTransitionFromDevice(uint8_t type, uint8_t wipe)
{
    // Stays 0 when no row matches, which clears the whole group instead of leaving an outdated
    // selection.
    int selected = 0;
    for (const Transition &t : transitions) {
        // The wipe counts only for type 4: type 4 with wipe 6 selects id 4, type 1 selects id 1
        // whatever the wipe, and type 4 with wipe 3 selects nothing. The rows do not overlap, so
        // at most one matches.
        if (t.statusType == type && (t.statusWipe == -1 || t.statusWipe == wipe))
            selected = t.id;
    }
    showTransition(selected);
}

// Emitted on every status, changed or not: the dialog sizes itself by it.
void Middle_widget::setPipFromDevice(uint8_t on)
{
    // A value other than 0 or 1 is ignored entirely: flag and face stay, and no signal is emitted.
    if (on > 1)
        return;
    pipOn = on == 1;
    showFace(m_pip, pipOn);
    emit on_Singnale_btnPIP(pipOn);
}

void Middle_widget::setStillFromDevice(uint8_t on)
{
    if (on > 1)
        return;
    // Overwrites the flag the key toggles, so the next click starts from the device's state.
    stillOn = on == 1;
    showFace(m_still, stillOn);
}
