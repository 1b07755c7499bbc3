/*
 * Builds a row of keys under captions and keeps their faces in step with both clicks and values
 * reported by the device. The slots of F2, F3, F7 and FTB redraw their key first and then send
 * through the link, while the FromDevice setters change only the local state and send nothing
 * back. Faces of F1 to F8 and FTB all go through setFnStyle. F1 and F2 let events run inside their
 * slots, so the widget may be deleted meanwhile, and both check for that before touching members
 * again.
 */
#include "upper_widget.h"

#include "directcodes.h"
#include "estrin_workdata.h"
#include "guardedwait.h"
#include "pagestyles.h"
#include "removedefaultkeys.h"
#include "screenfit.h"
#include "stripface.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

const Upper_Widget::Caption belmicCaptions[] = {
    {" Reso", 55, true}, {"Source", 55, true}, {"Mute", 53, true},
};

QPushButton *makeKey(QWidget *parent, const QString &name)
{
    auto *key = new QPushButton(parent);
    key->setObjectName(name);
    key->setFixedSize(55, 55);
    return key;
}

} // namespace

Upper_Widget::Upper_Widget(QWidget *parent, Estrin_workdata *link)
    : Upper_Widget(parent, link, belmicCaptions, int(std::size(belmicCaptions)))
{
}

Upper_Widget::Upper_Widget(QWidget *parent, Estrin_workdata *link, const Caption *captions, int count)
    : QWidget(parent)
    , m_ftbBlink(this, &Upper_Widget::on_timerour_FTB)
    , m_link(link)
{
    // A QWidget subclass does not paint a style sheet background by itself; without this attribute
    // the grey band would be missing.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget{background-color:rgb(58,58,58);}"));
    buildLayout(captions, count);
}

void Upper_Widget::buildLayout(const Caption *captions, int count)
{
    m_return = makeKey(this, QStringLiteral("btn_return"));
    // The array is zero-based and the names are not: m_keys[0] is btn_f1 and m_keys[7] is btn_f8.
    for (int i = 0; i < 8; ++i)
        m_keys[i] = makeKey(this, QStringLiteral("btn_f%1").arg(i + 1));
    m_ftb = makeKey(this, QStringLiteral("btn_ftb"));
    m_ds = makeKey(this, QStringLiteral("btn_ds"));

    auto *captionRow = new QHBoxLayout;
    captionRow->setSpacing(25);
    captionRow->setContentsMargins(50, 30, 20, 0);
    for (int i = 0; i < count; ++i) {
        auto *caption = new QLabel(QLatin1String(captions[i].text), this);
        caption->setFixedWidth(captions[i].width);
        if (captions[i].styled)
            caption->setStyleSheet(QStringLiteral("color:white;border:0px;"));
        captionRow->addWidget(caption);
    }
    captionRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *keyRow = new QHBoxLayout;
    keyRow->setSpacing(23);
    keyRow->setContentsMargins(50, 0, 20, 10);
    for (QPushButton *key : m_keys)
        keyRow->addWidget(key);
    // The expanding spacer takes up the spare width, keeping F1 to F8 at the left and pushing FTB,
    // DS and return to the right edge.
    keyRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    keyRow->addWidget(m_ftb);
    keyRow->addWidget(m_ds);
    keyRow->addWidget(m_return);
    auto *column = new QVBoxLayout(this);
    column->addLayout(captionRow);
    column->addLayout(keyRow);

    // Starts at 0 because that is ftbFace, so one loop gives FTB and F1 to F8 their white faces.
    // The keys must exist by now, as setFnStyle uses their pointers.
    for (int key = 0; key <= 8; ++key)
        setFnStyle(key, false);
    m_ds->setStyleSheet(QStringLiteral("QPushButton{image: url(:/images/StyleSheet/DS.bmp);}")
                        + StripFace::baseSheet(StripFace::Base::Grey));
    m_return->setStyleSheet(QStringLiteral("QPushButton{image:url(:/images/StyleSheet/return.bmp);}")
                            + StripFace::baseSheet(StripFace::Base::Grey));

    connect(m_keys[0], &QPushButton::clicked, this, &Upper_Widget::on_btnclicked_F1);
    connect(m_keys[1], &QPushButton::clicked, this, &Upper_Widget::on_btnclicked_F2);
    connect(m_keys[2], &QPushButton::clicked, this, &Upper_Widget::on_btnclicked_F3);
    connect(m_keys[6], &QPushButton::clicked, this, &Upper_Widget::on_btnclicked_F7);
    connect(m_ftb, &QPushButton::clicked, this, &Upper_Widget::on_btnclicked_FTB);
    connect(m_ds, &QPushButton::clicked, this, &Upper_Widget::on_btnclicked_ReadBelmicdata);
    connect(m_return, &QPushButton::clicked, this, &Upper_Widget::on_btnclicked_retrun);
}

// The number picks the image file and the button, the state picks the folder and the base colour.
// For example, key 3 switched on shows green/F3.bmp on m_keys[2], and with red set it shows
// red/F3.bmp. Key 0 switched on is red whatever the red argument says, and any key switched off is
// white on grey.
void Upper_Widget::setFnStyle(int key, bool on, bool red)
{
    const bool isFtb = key == ftbFace;
    const QString file = isFtb ? QStringLiteral("FTB.bmp") : QStringLiteral("F%1.bmp").arg(key);
    const bool redFace = isFtb || red;
    const QString folder = !on ? QStringLiteral("white/") : redFace ? QStringLiteral("red/") : QStringLiteral("green/");
    const StripFace::Base base = !on ? StripFace::Base::Grey : redFace ? StripFace::Base::Red : StripFace::Base::Green;
    StripFace::show(isFtb ? m_ftb : m_keys[key - 1], folder + file, base);
}

// On a 1920 by 1080 desktop an eighth of the width is 240 and half the height is 540, which gives
// (120, 140) at normal size and (60, 0) otherwise.
QPoint Upper_Widget::formatDialogPosition(const QSize &desktop, bool normalSize)
{
    const int eighth = desktop.width() / 8;
    const int half = desktop.height() / 2;
    return normalSize ? QPoint(eighth - 120, half - 400) : QPoint(eighth - 180, half - 540);
}

// The dialog is created without a parent, so the caller has to delete it. The labels, the close
// key and the combo become its children when their layouts are added to column, and go with it.
QDialog *Upper_Widget::buildFormatDialog()
{
    auto *dialog = new QDialog;
    dialog->resize(250, 90);
    dialog->setObjectName(QStringLiteral("_dlog"));
    dialog->setStyleSheet(QStringLiteral(
        "QDialog#_dlog{background-color:rgb(58,58,58);border:2px solid rgb(83, 83,83);border-radius:5px;};"));
    // Without a frame there is no title bar to close the dialog by, hence the close key built
    // below.
    dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint);

    auto *top = new QHBoxLayout;
    auto *logo = new QLabel;
    logo->setFixedSize(90, 20);
    logo->setStyleSheet(QStringLiteral("image: url(:/images/StyleSheet/devlog.png);"));
    m_formatClose = new QPushButton;
    m_formatClose->setObjectName(QStringLiteral("btn_close"));
    m_formatClose->setFixedSize(10, 10);
    m_formatClose->setStyleSheet(QStringLiteral("QPushButton{image: url(:/images/StyleSheet/close.png);color: white;"
                                                "border-radius:0px;}QPushButton:hover{background-color:white; "
                                                "color: black;}"));
    top->addWidget(logo, 0);
    top->addWidget(m_formatClose, 1, Qt::AlignRight);
    auto *separator = new QLabel;
    separator->setStyleSheet(QStringLiteral("image: url(:/images/StyleSheet/limit2.png);"));
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(40, 0, 20, 0);
    bottom->addStretch();
    bottom->setSpacing(10);
    auto *label = new QLabel(QStringLiteral("PGM Out"));
    label->setStyleSheet(QStringLiteral("font-weight:400; color:rgb(59,115,160);"));
    auto *combo = new QComboBox;
    combo->setObjectName(QStringLiteral("combo_pgm_out"));
    combo->setFixedSize(80, 25);
    combo->setStyleSheet(QLatin1String(PageStyle::classicCombo));
    bottom->addWidget(label, 1);
    bottom->addWidget(combo, 2);
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(5, 0, 5, 20);
    column->setSpacing(0);
    column->addLayout(top);
    column->addWidget(separator);
    column->addStretch();
    column->addLayout(bottom);

    const CodeTable &formats = DirectCodes::outputFormats();
    for (int position = 0; position < formats.count; ++position)
        combo->addItem(DirectCodes::formatText(formats.codes[position]));
    // Set before the signal is connected, so opening the dialog does not send a format. While no
    // known code has been reported the index is -1 and the combo shows no choice.
    combo->setCurrentIndex(m_formatIndex);
    connect(combo, static_cast<void (QComboBox::*)(int)>(&QComboBox::currentIndexChanged), this,
            &Upper_Widget::on_coboxIndexChanged_PGMOUT);
    connect(m_formatClose, &QPushButton::clicked, this, &Upper_Widget::on_btnclicked_Close);
    // A pick is sent at once and there is nothing else to send: Return
    // would only press the close key.
    removeDefaultKeys(dialog);
    return dialog;
}

// F1 stays green for as long as the dialog is open, because exec returns only once it is closed.
void Upper_Widget::on_btnclicked_F1()
{
    setFnStyle(1, true);
    m_formatDialog = buildFormatDialog();
    ScreenFit::place(m_formatDialog, formatDialogPosition(ScreenFit::desktopSize(), normalSize), this);
    // The strip can be deleted while exec runs its event loop. The dialog is therefore also held
    // in a local variable: it can be deleted in either case, and members are touched only if the
    // strip is still alive.
    QPointer<Upper_Widget> alive(this);
    QDialog *shown = m_formatDialog;
    shown->exec();
    delete shown;
    if (!alive)
        return;
    m_formatDialog = nullptr;
    m_formatClose = nullptr;
    setFnStyle(1, false);
}

void Upper_Widget::on_btnclicked_F2()
{
    setFnStyle(2, true);
    m_link->sendF2();
    // Keeps F2 green for about 200 ms. Gone means this object no longer exists, so the face must
    // not be touched; with the other outcomes it still does, and the key goes back to white.
    if (GuardedWait::keepingWindow(this, 200) != GuardedWait::Outcome::Gone)
        setFnStyle(2, false);
}

void Upper_Widget::on_btnclicked_F3()
{
    // Flips the local state without waiting for an answer; a later setMuteFromDevice overrides it
    // with what the device reports.
    m_mute = !m_mute;
    setFnStyle(3, m_mute);
    m_link->sendF3();
}

void Upper_Widget::on_btnclicked_F7()
{
    m_f7 = !m_f7;
    setFnStyle(7, m_f7);
    m_link->sendF7();
}

void Upper_Widget::on_btnclicked_FTB()
{
    // The click toggles the blink as the device's state does.
    setFtbFromDevice(m_ftbBlink.isRunning() ? 0 : 1);
    m_link->sendFtb();
}

void Upper_Widget::on_btnclicked_ReadBelmicdata()
{
    // The pointer is null unless a subclass sets it, so the strip on its own only asks for the
    // state.
    if (m_dsPoll)
        m_dsPoll->stop();
    m_link->requestFullState();
}

void Upper_Widget::on_coboxIndexChanged_PGMOUT(int idx)
{
    // Sends the position in the list, not the format code stored there. The pick is not kept in
    // m_formatIndex, which changes only in setFormatFromDevice.
    m_link->sendResolution(uint8_t(idx));
}

void Upper_Widget::on_timerour_FTB()
{
    // Runs for the blink and swaps FTB between red and white as nextFace says.
    setFnStyle(ftbFace, m_ftbBlink.nextFace());
}

void Upper_Widget::on_btnclicked_retrun()
{
    emit on_Singnals_returnloginwin();
}

void Upper_Widget::on_btnclicked_Close()
{
    // Closing ends the exec in on_btnclicked_F1, which then deletes the dialog and clears both
    // pointers.
    if (m_formatDialog)
        m_formatDialog->close();
}

void Upper_Widget::setBlinkPeriod(int ms)
{
    m_ftbBlink.setPeriod(ms);
}

void Upper_Widget::setFtbFromDevice(uint8_t value)
{
    // 0 stops the blink and puts the white face back, since a tick may have left the key red. 1
    // starts it and leaves the face to the blink. Other values change nothing.
    if (value == 0) {
        setFnStyle(ftbFace, false);
        m_ftbBlink.stop();
    } else if (value == 1) {
        m_ftbBlink.start();
    }
}

void Upper_Widget::setFormatFromDevice(uint8_t code)
{
    // Turns the reported code into its place in the format list, which is also its combo row. A
    // code that is not listed gives a negative position and the previous index is kept. A dialog
    // already open is not updated; the next one opens on the new row.
    const int position = DirectCodes::position(DirectCodes::outputFormats(), code);
    if (position >= 0)
        m_formatIndex = position;
}

void Upper_Widget::setMuteFromDevice(uint8_t value)
{
    // Mute is reported as 0xFF for on and 0 for off, unlike FTB with its 1 and 0. Any other value
    // leaves both the state and the face alone.
    if (value == 0 || value == 0xFF) {
        m_mute = value == 0xFF;
        setFnStyle(3, m_mute);
    }
}
