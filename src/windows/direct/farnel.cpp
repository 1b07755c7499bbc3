/*
 * Builds a frameless dark panel from its form and paints it with stylesheets. The constructor
 * creates the widgets first, then sets a base sheet on the window, and styleWidgets lays more
 * specific sheets over it. The key setters all go through showFace, which swaps a key's whole
 * sheet for the red or silver gradient. No on/off state is stored, so the sheet is the only record
 * of a face.
 */
#include "farnel.h"
#include "ui_farnel.h"

#include "directfaces.h"
#include "estrin_workdata.h"

namespace {

// One sheet for both orientations; only the horizontal handle and the part
// after it differ between the faders.
QString faderStyle(const char *handle, const char *after)
{
    // Both arguments are stylesheet colours: handle fills %1 and after fills %2, and both stand in
    // horizontal rules only. A vertical slider therefore looks the same whatever is passed, with a
    // blue handle.
    return QStringLiteral(
               "QSlider::vertical{background:transparent;padding-top:12px;padding-bottom:3px;min-width:25px;}"
               "QSlider::groove:vertical {background:rgb(45,152,255);width:4px;}"
               "QSlider::handle:vertical {background:rgb(45,152,255);height: 10px;border-radius:5px;margin:0px -8px;}"
               "QSlider::handle:pressed:vertical {background-color:white;}"
               "QSlider::add-page:vertical {background-color:rgb(45,152,255);}"
               "QSlider::sub-page:vertical {background-color:gray;}"
               "QSlider::horizontal{background:transparent;min-height:25px;}"
               "QSlider::groove:horizontal {background:rgb(45,152,255);height:4px;}"
               "QSlider::handle:horizontal {background:%1;width: 10px;border-radius:5px;margin:-8px 0px;}"
               "QSlider::handle:pressed:horizontal {background-color:white;}"
               "QSlider::sub-page:horizontal {background-color:rgb(25,232,0);}"
               "QSlider::add-page:horizontal{background-color: %2;}"
               "QLabel{color:rgb(45,152,255);}")
        .arg(QLatin1String(handle), QLatin1String(after));
}

} // namespace

Farnel::Farnel(QWidget *parent)
    : QWidget(parent),
      ui(new Ui::Farnel)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Velk"));
    // Qt::Dialog makes this a top-level window even when it has a parent; without a window type it
    // would be embedded in that parent.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The QWidget selector matches subclasses too, so every child inherits the dark background and
    // the missing border until its own sheet overrides them.
    setStyleSheet(QStringLiteral("QWidget{background-color:rgb(32,32,32);border:0px solid white;}"));
    // Owned through the Qt parent, so the destructor deletes only ui.
    workdata = new Estrin_workdata(this);
    styleWidgets();
}

Farnel::~Farnel()
{
    delete ui;
}

void Farnel::styleWidgets()
{
    ui->g_upper->setStyleSheet(DirectFaces::frame(2, QStringLiteral("red")));
    ui->g_1->setStyleSheet(DirectFaces::frame(1, QStringLiteral("green")));
    ui->g_2->setStyleSheet(DirectFaces::frame(1, QStringLiteral("red")));

    for (QWidget *label : {ui->label_ch1, ui->label_ch2, ui->label_reso, ui->label_title})
        label->setStyleSheet(QStringLiteral("color:white"));

    ui->slider_ch1->setStyleSheet(faderStyle("rgb(45,152,255)", "gray"));
    // For example, a horizontal slider here gets a green handle and gray after it, while
    // slider_auto below gets a white handle with red after it.
    ui->slider_ch2->setStyleSheet(faderStyle("rgb(25,250,0)", "gray"));
    ui->slider_auto->setStyleSheet(faderStyle("white", "rgb(240,46,0)"));

    const QList<QPushButton *> buttons = {
        ui->btn_ch1, ui->btn_afv, ui->btn_mute, ui->btn_ch2, ui->btn_rate1, ui->btn_reset, ui->btn_reso,
        ui->btn_mix, ui->btn_fade, ui->btn_wipe, ui->btn_pip, ui->btn_pop, ui->btn_still,
    };
    // Every key starts idle; a key left out of the list would keep only the window's flat dark
    // look.
    for (QPushButton *button : buttons)
        showFace(button, false);
}

void Farnel::showFace(QPushButton *button, bool on)
{
    button->setStyleSheet(DirectFaces::gradient(on ? DirectFaces::Gradient::Red : DirectFaces::Gradient::Silver));
}

void Farnel::setCh1Face(bool on) { showFace(ui->btn_ch1, on); }
void Farnel::setCh2Face(bool on) { showFace(ui->btn_ch2, on); }
void Farnel::setAfvFace(bool on) { showFace(ui->btn_afv, on); }
void Farnel::setMuteFace(bool on) { showFace(ui->btn_mute, on); }
void Farnel::setRate1Face(bool on) { showFace(ui->btn_rate1, on); }
void Farnel::setResetFace(bool on) { showFace(ui->btn_reset, on); }
void Farnel::setResoFace(bool on) { showFace(ui->btn_reso, on); }
void Farnel::setMixFace(bool on) { showFace(ui->btn_mix, on); }
void Farnel::setFadeFace(bool on) { showFace(ui->btn_fade, on); }
void Farnel::setWipeFace(bool on) { showFace(ui->btn_wipe, on); }
void Farnel::setPipFace(bool on) { showFace(ui->btn_pip, on); }
void Farnel::setPopFace(bool on) { showFace(ui->btn_pop, on); }
void Farnel::setStillFace(bool on) { showFace(ui->btn_still, on); }
