#include "estrin.h"
#include "ui_estrin.h"

#include "onlyfun.h"

HubModelWindow::Description Estrin::describe()
{
    using namespace FaceColumns;
    using namespace PressColumns;
    // Of the four keys without a function, three are blank and one shows
    // the EXIT image.
    static const FaceRow faces[] = {
        {"btn_null4", "Estrin/white/EXIT.bmp", "Estrin/white/EXIT.bmp", F::Image, White},
    };
    static const KeyPress keys[] = {
        {"btn_aux", Clicked, 300, nullptr, &onlyFun::m_on_SendCMD_AUX},
    };
    static const ButtonId cameras[] = {{"btn_1", 1}, {"btn_2", 2}, {"btn_3", 3}, {"btn_4", 4}, {"btn_5", 5}, {"btn_6", 6}};
    static const char *const framedBoxes[] = {"groupBox_audio", "groupBox_transition_type", "groupBox_function"};
    static const char *const bareBoxes[] = {"groupBox_1", "groupBox_2", "groupBox_3"};

    Description d;
    // The recording state comes with every full status, whatever the model.
    d.reader = {HdrAndMic::Skipped, TrailerRule::Always};
    d.options = AudioPage | AfvMixToggle | RecordingFaces | ColourBar;
    d.panel.inputs = 6;
    d.panel.leverTicks = 20;
    d.panel.joystick = "widget_2";
    d.tables = {faces, keys};
    d.cameras = {cameras};
    d.look = {framedBoxes, bareBoxes};
    return d;
}

Estrin::Estrin(QWidget *parent) : HubModelWindow(parent, describe()), ui(new Ui::Estrin)
{
    ui->setupUi(this);
    build();
}

Estrin::~Estrin()
{
    delete ui;
}
