/*
 * Builds and wires what both edition windows share, and shows the lever's position. A derived
 * constructor sets up its form and then calls build(), which binds the faces, creates the pages,
 * shows the first faces, prepares groups and sliders, and connects the signals last. The order
 * matters, because later steps look up widgets, faces and pages that earlier ones made. Once
 * built, the window turns key presses into hub commands through the key tables, while lever
 * replies reach applyLever(), which sets the two lights, the AUTO face and the slider.
 */
#include "editionwindow.h"

#include <QAbstractButton>
#include <QSlider>

#include "audio_page.h"
#include "leverreply.h"
#include "leverstroke.h"
#include "onlyfun.h"

namespace {

using namespace PressColumns;

// The keys both windows have beyond those of every window: the face (held
// lit for a pulse), then the hub's command.
const KeyPress editionKeys[] = {
    {"btn_F1", Clicked, 400, nullptr, &onlyFun::m_on_SendCMD_F1},
    {"btn_F2", Clicked, 400, nullptr, &onlyFun::m_on_SendCMD_CAM_1},
    {"btn_menu", Pressed, 0, nullptr, &onlyFun::m_on_SendCMD_Menu_pressed},
    {"btn_menu", Released, 0, nullptr, &onlyFun::m_on_SendCMD_Menu_released},
    {"btn_up", Pressed, 0, nullptr, &onlyFun::m_on_SendCMD_Up_pressed},
    {"btn_up", Released, 0, nullptr, &onlyFun::m_on_SendCMD_Up_released},
    {"btn_right", Pressed, 0, nullptr, &onlyFun::m_on_SendCMD_Right_pressed},
    {"btn_right", Released, 0, nullptr, &onlyFun::m_on_SendCMD_Right_released},
    {"btn_down", Pressed, 0, nullptr, &onlyFun::m_on_SendCMD_Down_pressed},
    {"btn_down", Released, 0, nullptr, &onlyFun::m_on_SendCMD_Down_released},
    {"btn_left", Pressed, 0, nullptr, &onlyFun::m_on_SendCMD_Left_pressed},
    {"btn_left", Released, 0, nullptr, &onlyFun::m_on_SendCMD_Left_released},
};

// Four inputs and BAR on the PGM and PVW rows.
const int inputs = 4;
// FTB keeps the form's own face until a click or the device sets it.
const char *const formFaceKey = "btn_ftb";

// In both sheets %1 is the window's image folder, used for groove and handle alike, and %2 is the
// groove file. The negative side margins let the handle stand out beyond the narrower groove.
const char *const faderStyle =
    "QSlider::groove:vertical {border-image: url(:/images/%1/default/%2);width:25px;}"
    "QSlider::handle:vertical {border-image: url(:/images/%1/default/Component 1.png);"
    "width:38px;height:40px;margin-left:-5px;margin-right:-5px;}";
// The handle is named without its suffix; the image loader finds the PNG.
const char *const leverStyle =
    "QSlider::groove:vertical{border-image: url(:/images/%1/default/%2);width:18px;height: 284px;}"
    "QSlider::handle:vertical{border-image: url(:/images/%1/default/Component 2);"
    "width:200px;height: 52.5px;margin:0px -50px 0px -50px;}";

} // namespace

// In the initializer list the name description means the parameter, not the member. That matters
// for the reader profile: the base class is constructed first, when the member does not exist yet.
EditionWindow::EditionWindow(QWidget *parent, const Description &description)
    : HubWindow(parent, Qt::Dialog | Qt::FramelessWindowHint, description.reader),
      description(description)
{
    menuPageReplacesWindow = true;
    leverReplyLogged = true;
}

EditionWindow::~EditionWindow() = default;

// ---- construction ---------------------------------------------------------------

void EditionWindow::build()
{
    // This runs from the derived constructor's body, not from this class's own constructor. Only
    // then do the form's widgets exist, and only then does the virtual connectOwnSignals() reach
    // the derived window's override.
    bindFaces();
    createPages({description.pagesInWindow ? this : nullptr, "Luma Key", "Chroma Key", true, true});
    for (const char *key : description.hiddenKeys)
        button(QLatin1String(key))->hide();
    setSheets(description.sheets);
    showFirstFaces();
    setupWindow();
    makeGroups(description.tables.transitions, description.effectGroups, inputs, true);
    initSliders();
    connectAll();
}

void EditionWindow::bindFaces()
{
    FaceScheme scheme;
    scheme.folder = QString::fromLatin1(description.folder);
    for (const FaceRow &row : description.tables.faces)
        addFace(row, scheme);
}

void EditionWindow::showFirstFaces()
{
    for (const FaceRow &row : description.tables.faces) {
        // The names are compared by their text, since equal literals in different tables need not
        // share an address.
        if (qstrcmp(row.object, formFaceKey) != 0)
            showFace(QLatin1String(row.object), false);
    }
    // The lever stands at its lower end.
    setLightDownStyle(true);
}

void EditionWindow::setupWindow()
{
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(QString::fromLatin1(description.title));
    // Closing the window also deletes it, so it must be created with new, and no pointer to it may
    // be used after the close has been handled.
    setAttribute(Qt::WA_DeleteOnClose);
}

void EditionWindow::initSliders()
{
    const QString folder = QLatin1String(description.folder);
    const QString groove = QLatin1String(description.grooveFile);
    // Both markers are filled in one arg() call, so a percent sign in a file name is not taken for
    // a marker.
    const QString fader = QString::fromLatin1(faderStyle).arg(folder, groove);
    for (const char *name : {"verticalSlider_1", "verticalSlider_2", "verticalSlider_master"}) {
        QSlider *s = slider(QLatin1String(name));
        s->setRange(0, 100);
        s->setSingleStep(10);
        s->setStyleSheet(fader);
    }
    QSlider *lever = slider(QStringLiteral("verticalSlider_4"));
    lever->setRange(0, LeverStroke::travelTop);
    lever->setSingleStep(5);
    lever->setStyleSheet(QString::fromLatin1(leverStyle).arg(folder, groove));
}

void EditionWindow::connectAll()
{
    connectSliders();
    connectPresses(editionKeys, {}, description.tables);
    // One flag drives both lights in opposite senses, so exactly one of them is lit after the
    // signal: true lights the upper, false the lower.
    connect(hub, &onlyFun::setlightStyle, hub, [this](bool bl) {
        setLightUPStyle(bl);
        setLightDownStyle(!bl);
    });
    connect(this, &HubWindow::show_lnge_cfg, audioPage, &AUDIO_PAGE::setLineControlsEnabled);
    connect(this, &HubWindow::show_mic_cfg, audioPage, &AUDIO_PAGE::setMicControlsEnabled);
    // A window that names no recording keys, such as the 4K one, skips this.
    if (description.recording.rec)
        connectRecordingFaces(description.recording);
    connectTransitionsAndFunctions();
    connectOwnSignals();
    connectRepliesAndExit();
}

// ---- faces --------------------------------------------------------------------

void EditionWindow::setF3Style(bool lit) { showFace(QStringLiteral("btn_F3"), lit); }
void EditionWindow::setF7Style(bool lit) { showFace(QStringLiteral("btn_F7"), lit); }
void EditionWindow::setF8Style(bool lit) { showFace(QStringLiteral("btn_F8"), lit); }
void EditionWindow::setLightUPStyle(bool lit) { showFace(QStringLiteral("label_lightUP"), lit); }
void EditionWindow::setLightDownStyle(bool lit) { showFace(QStringLiteral("label_lightDown"), lit); }

// ---- lever reader ---------------------------------------------------------------

void EditionWindow::applyLever(const LeverReply &reply)
{
    const uint8_t position = reply.clampedPosition();
    // The test uses the raw position, because the clamped one could no longer show that the reply
    // was out of range. Such a reply counts as a finished stroke, so AUTO goes dark.
    if (reply.position > LeverReply::LastPosition) {
        // The block keeps the position as the lever shows it.
        LeverReply::clampPositionIn(lastReply);
        setAutoStyle(false);
    } else {
        // AUTO is lit only while the lever is part way: 0 and LastPosition leave it dark, a
        // position between them lights it.
        setAutoStyle(position != 0 && position != LeverReply::LastPosition);
    }
    setLightUPStyle(reply.direction != 0);
    setLightDownStyle(reply.direction == 0);
    // The position counts from the end where the stroke began, so direction 1 is mirrored:
    // position 0 puts the slider at travelTop, and position 10 puts it 10 below. Other directions
    // leave the slider where it is.
    QSlider *lever = slider(QStringLiteral("verticalSlider_4"));
    if (reply.direction == 0)
        lever->setValue(position);
    else if (reply.direction == 1)
        lever->setValue(LeverStroke::travelTop - position);
}
