/*
 * Lays out six picture keys in a group box and lights the one last clicked. The key table ties
 * each button to its id, and that same id picks its images, comes back from the button group on a
 * click and is sent through workdata. The lit state lives only in the style sheets, as the buttons
 * are not checkable and no member remembers the choice.
 */
#include "transitions.h"

#include "culvarboxtitle.h"
#include "estrin_workdata.h"
#include "stripface.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>

namespace {

// Ids 1..6 are the transition types that go out.
struct Key
{
    int id;
    const char *name;
    QRect geometry;
};

const Key keys[] = {
    {1, "btn_mix", {20, 60, 55, 55}},    {2, "btn_fade", {20, 140, 55, 55}},
    {3, "btn_up", {100, 60, 50, 50}},    {4, "btn_down", {100, 140, 50, 50}},
    {5, "btn_left", {180, 60, 50, 50}},  {6, "btn_right", {180, 140, 50, 50}},
};

} // namespace

Transitions::Transitions(QWidget *parent, Estrin_workdata *workdata)
    : QGroupBox(parent)
    , workdata(workdata)
{
    buildLayout();
}

void Transitions::buildLayout()
{
    buttonGroup = new QButtonGroup(this);
    titleLabel = new QLabel(tr("TRANSITIONS"), this);
    for (const Key &key : keys) {
        auto *button = new QPushButton(this);
        button->setObjectName(QLatin1String(key.name));
        buttonGroup->addButton(button, key.id);
        button->setGeometry(key.geometry);
    }

    CulvarBoxTitle::apply(titleLabel, this);
    // No key has id 0, so all six start with their idle image.
    showSelected(0);
    titleLabel->setGeometry(0, 0, 250, 30);

    connect(buttonGroup, &QButtonGroup::idClicked, this, [this](int id) { on_btnGrp_clicked(uint8_t(id)); });
}

void Transitions::showSelected(int id)
{
    // Restyles all six keys on each call, which turns the previously lit key off without having to
    // know which it was.
    for (const Key &key : keys) {
        const bool selected = key.id == id;
        const StripFace::Images &images = StripFace::transitionImages(key.id);
        buttonGroup->button(key.id)->setStyleSheet(
            StripFace::middleSheet(QLatin1String(selected ? images.selected : images.idle), selected));
    }
}

void Transitions::on_btnGrp_clicked(uint8_t index)
{
    // Clicking the key that is already lit comes through here too, and sends its type again.
    showSelected(index);
    workdata->sendTransition(index);
}
