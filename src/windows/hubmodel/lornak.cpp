/*
 * Describes one panel as static tables of key faces, presses and camera numbers and passes them to
 * the base window. The one behaviour wired up here is the HDR key's face, which follows a hub
 * signal.
 */
#include "lornak.h"
#include "ui_lornak.h"

#include "onlyfun.h"

HubModelWindow::Description Lornak::describe()
{
    using namespace FaceColumns;
    using namespace PressColumns;
    static const FaceRow faces[] = {
        {"btn_hdr_on", "white/HDR_ON.bmp", "green/HDR_ON.bmp", F::ImageSpaced, Green},
    };
    static const KeyPress keys[] = {
        // STILL sends the PGM bus's STILL command.
        {"btn_still", Clicked, 0, &HubWindow::on_btn_still_clicked, &onlyFun::m_on_SendCMD_STILL_PGM},
        {"btn_hdr_on", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_HDR_ON},
    };
    static const ButtonId cameras[] = {{"btn_1", 1}, {"btn_2", 2}, {"btn_3", 3}, {"btn_4", 4}, {"btn_5", 5}, {"btn_6", 6}};
    static const char *const framedBoxes[] = {"groupBox_audio", "groupBox_transition_type", "groupBox_function"};
    static const char *const bareBoxes[] = {"groupBox_1"};

    Description d;
    d.reader = {HdrAndMic::Read, TrailerRule::Never};
    d.options = AfvMixToggle | ColourBar;
    d.panel.inputs = 4;
    d.panel.joystick = "widget_2";
    d.tables = {faces, keys};
    d.cameras = {cameras};
    d.look = {framedBoxes, bareBoxes};
    return d;
}

Lornak::Lornak(QWidget *parent) : HubModelWindow(parent, describe()), ui(new Ui::Lornak)
{
    // setupUi() creates the keys the tables name, so it comes before build(). build() is called
    // here because a virtual call from the base constructor would not reach this class's
    // overrides.
    ui->setupUi(this);
    build();
}

Lornak::~Lornak()
{
    delete ui;
}

void Lornak::connectOwnSignals()
{
    // The key's press row has no face step: the click sends the command, and this signal sets the
    // face.
    connect(hub, &onlyFun::setHDR_ON_EnableSignals, this, &Lornak::setHdrOnStyle);
}

void Lornak::setHdrOnStyle(bool bl)
{
    showFace(QStringLiteral("btn_hdr_on"), bl);
}
