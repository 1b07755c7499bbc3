/*
 * Shows the chosen sources, rate and transition and sends a command for each key pressed. A click
 * lights its key and then sends through m_link, while the public setters only light. Both ways of
 * changing a bus end in lightBus, which also stores the code that swapHighlights exchanges after a
 * CUT or AUTO. setPgmHighlight and setPvwHighlight count their calls in m_outsideChanges, and the
 * AUTO slot compares that count across its wait to decide whether to swap.
 */
#include "below_widget.h"

#include "estrin_workdata.h"
#include "guardedwait.h"
#include "stripface.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

namespace {

struct BusKey
{
    // The same number is the button id, the code lightBus compares and the byte sent, so BAR is 9
    // in all three.
    int id;
    const char *name;   // object name suffix
    const char *image;  // file below white/, red/ or green/
};

const BusKey busKeys[] = {
    {1, "1", "png/1.png"}, {2, "2", "png/2.png"}, {3, "3", "png/3.png"},
    {4, "4", "png/4.png"}, {9, "bar", "BAR.bmp"},
};

const char *const rateImages[] = {"RATE1.bmp", "RATE2.bmp", "RATE3.bmp"};

QString busPrefix(bool pgm)
{
    return pgm ? QStringLiteral("btn_pgm_") : QStringLiteral("btn_pvw_");
}

} // namespace

Below_Widget::Below_Widget(QWidget *parent, Estrin_workdata *link)
    : QWidget(parent)
    , m_link(link)
{
    // A QWidget subclass paints its style sheet's background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background-color:rgb(58,58,58);"));
    buildLayout();
}

QPushButton *Below_Widget::makeKey(const QString &name, int side)
{
    auto *key = new QPushButton(this);
    key->setObjectName(name);
    key->setFixedSize(side, side);
    return key;
}

QGroupBox *Below_Widget::buildBusRow(Bus bus)
{
    const bool pgm = bus == Bus::Pgm;
    auto *box = new QGroupBox(this);
    box->setObjectName(pgm ? QStringLiteral("groupBox_pgm") : QStringLiteral("groupBox_pvw"));
    box->setStyleSheet(pgm ? QStringLiteral("QGroupBox{border-image: url(:/images/StyleSheet/PGM.png);}")
                           : QStringLiteral("QGroupBox{border-image: url(:/images/StyleSheet/PVW.png);}"));
    auto *group = new QButtonGroup(this);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(5, 25, 5, 5);
    for (const BusKey &key : busKeys) {
        QPushButton *button = makeKey(busPrefix(pgm) + QLatin1String(key.name), 60);
        group->addButton(button, key.id);
        row->addWidget(button);
    }
    (pgm ? m_pgmGroup : m_pvwGroup) = group;
    // lightBus finds the keys through the member group, which is therefore stored first. Code 0
    // matches no key, so the row starts white.
    lightBus(bus, 0);
    // idClicked comes from clicks, not from restyling, so showing a status sends no command back.
    connect(group, &QButtonGroup::idClicked, this, [this, pgm](int id) {
        pgm ? on_btnGrp_PGM_clicked(uint8_t(id)) : on_btnGrp_PVW_clicked(uint8_t(id));
    });
    return box;
}

QGroupBox *Below_Widget::buildControls()
{
    auto *box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("groupBox_control"));
    box->setStyleSheet(QStringLiteral("border:none;"));
    m_rateGroup = new QButtonGroup(this);
    auto *rates = new QHBoxLayout;
    rates->setContentsMargins(5, 25, 5, 5);
    // The ids 0..2 are what is sent, while the object names count from 1: btn_rate_1 sends 0.
    for (int id = 0; id < 3; ++id) {
        QPushButton *rate = makeKey(QStringLiteral("btn_rate_%1").arg(id + 1), 55);
        m_rateGroup->addButton(rate, id);
        rates->addWidget(rate);
    }
    m_cut = makeKey(QStringLiteral("btn_cut"), 55);
    m_auto = makeKey(QStringLiteral("btn_auto"), 55);
    m_cutTimer = new QTimer(this);
    auto *transitions = new QHBoxLayout;
    transitions->setContentsMargins(5, 25, 5, 5);
    transitions->addWidget(m_cut);
    transitions->addWidget(m_auto);
    auto *column = new QVBoxLayout(box);
    column->addLayout(rates);
    column->addLayout(transitions);

    setRateHighlight(0xFF);
    StripFace::show(m_cut, QStringLiteral("white/CUT.bmp"), StripFace::Base::Grey);
    setAutoActive(false);
    connect(m_rateGroup, &QButtonGroup::idClicked, this, [this](int id) { on_btnGrp_Rate_clicked(uint8_t(id)); });
    connect(m_cut, &QPushButton::clicked, this, &Below_Widget::on_btnCut_clicked);
    connect(m_auto, &QPushButton::clicked, this, &Below_Widget::on_btnAuto_clicked);
    connect(m_cutTimer, &QTimer::timeout, this, &Below_Widget::on_Time_cut);
    return box;
}

void Below_Widget::buildLayout()
{
    m_pgmBox = buildBusRow(Bus::Pgm);
    m_pvwBox = buildBusRow(Bus::Pvw);
    m_controlBox = buildControls();
    auto *buses = new QVBoxLayout;
    buses->addWidget(m_pgmBox);
    buses->addWidget(m_pvwBox);
    auto *controls = new QVBoxLayout;
    controls->addWidget(m_controlBox);
    auto *strip = new QHBoxLayout(this);
    strip->addLayout(buses, 2);
    strip->addLayout(controls, 1);
}

// Codes outside 1..4 and 9 light nothing but are kept, so a swap carries
// them to the other row.
void Below_Widget::lightBus(Bus bus, uint8_t code)
{
    const bool pgm = bus == Bus::Pgm;
    QButtonGroup *group = pgm ? m_pgmGroup : m_pvwGroup;
    const StripFace::Base litBase = pgm ? StripFace::Base::Red : StripFace::Base::Green;
    const QString litFolder = pgm ? QStringLiteral("red/") : QStringLiteral("green/");
    for (const BusKey &key : busKeys) {
        // Every key is restyled on each call, so the one lit before needs no separate reset: with
        // code 9, BAR is lit and 1..4 turn white.
        const bool lit = key.id == code;
        StripFace::show(group->button(key.id), (lit ? litFolder : QStringLiteral("white/")) + QLatin1String(key.image),
                        lit ? litBase : StripFace::Base::Grey);
    }
    (pgm ? m_pgmCode : m_pvwCode) = code;
}

void Below_Widget::showPgm(uint8_t code)
{
    lightBus(Bus::Pgm, code);
}

void Below_Widget::showPvw(uint8_t code)
{
    lightBus(Bus::Pvw, code);
}

// The count rises even when the code is the source already shown, so a repeated status also keeps
// a waiting AUTO from swapping.
void Below_Widget::setPgmHighlight(uint8_t code)
{
    ++m_outsideChanges;
    showPgm(code);
}

void Below_Widget::setPvwHighlight(uint8_t code)
{
    ++m_outsideChanges;
    showPvw(code);
}

// The PGM code is saved first because showPgm overwrites it: PGM 2 and PVW 9 become 9 and 2.
// m_outsideChanges stays untouched, so a CUT pressed during an AUTO's wait does not cancel the
// AUTO's own swap.
void Below_Widget::swapHighlights()
{
    const uint8_t formerPgm = m_pgmCode;
    showPgm(m_pvwCode);
    showPvw(formerPgm);
}

// The rate is not stored, only shown. A code above 2, such as the 0xFF used at construction,
// leaves all three keys white.
void Below_Widget::setRateHighlight(uint8_t code)
{
    for (int id = 0; id < 3; ++id) {
        const bool lit = id == code;
        StripFace::show(m_rateGroup->button(id),
                        (lit ? QStringLiteral("green/") : QStringLiteral("white/")) + QLatin1String(rateImages[id]),
                        lit ? StripFace::Base::Green : StripFace::Base::Grey);
    }
}

void Below_Widget::setAutoActive(bool on)
{
    StripFace::show(m_auto, on ? QStringLiteral("red/AUTO.bmp") : QStringLiteral("white/AUTO.bmp"),
                    on ? StripFace::Base::Red : StripFace::Base::Grey);
}

// The operator's own click is no news from the device: an AUTO waiting
// meanwhile still swaps.
void Below_Widget::on_btnGrp_PGM_clicked(uint8_t idx)
{
    showPgm(idx);
    m_link->sendPgm(idx);
}

void Below_Widget::on_btnGrp_PVW_clicked(uint8_t idx)
{
    showPvw(idx);
    m_link->sendPvw(idx);
}

void Below_Widget::on_btnGrp_Rate_clicked(uint8_t idx)
{
    setRateHighlight(idx);
    m_link->sendRate(idx);
}

void Below_Widget::on_btnCut_clicked()
{
    StripFace::show(m_cut, QStringLiteral("red/CUT.bmp"), StripFace::Base::Red);
    m_link->sendCut();
    if (!pipMode)
        swapHighlights();
    // Starting a running timer restarts it, so a second CUT after 200 ms keeps the key red until
    // 500 ms.
    m_cutTimer->start(300);
}

void Below_Widget::on_Time_cut()
{
    StripFace::show(m_cut, QStringLiteral("white/CUT.bmp"), StripFace::Base::Grey);
    // The timer repeats by default; without the stop this slot would run again every 300 ms.
    m_cutTimer->stop();
}

// The swap after the wait would undo a status that arrived meanwhile: the
// device's own highlights are left standing then.
void Below_Widget::on_btnAuto_clicked()
{
    setAutoActive(true);
    m_link->sendAuto();
    // Taken before the wait: if it is 5 here and setPvwHighlight runs once meanwhile, the count is
    // 6 and the swap is left out.
    const unsigned changesBefore = m_outsideChanges;
    // After Gone no member is touched, neither for the swap nor for the AUTO face.
    if (GuardedWait::keepingWindow(this, 900) == GuardedWait::Outcome::Gone)
        return;
    // pipMode is read after the wait, so a change made during it counts.
    if (!pipMode && m_outsideChanges == changesBefore)
        swapHighlights();
    setAutoActive(false);
}
