#pragma once
// The control window of the Kel edition (model ids 0x27 and 0x28): PGM and
// PVW rows, transitions with four effect groups, audio, function keys F1 to
// F8 (with recording, pause and streaming on F4 to F6), PIP and the menu page.

#include <QByteArray>
#include <cstdint>

#include "editionwindow.h"

namespace Ui {
class Dravon_NEW;
}

class Dravon_NEW : public EditionWindow
{
    Q_OBJECT

public:
    explicit Dravon_NEW(QWidget *parent = nullptr);
    ~Dravon_NEW() override;

    // Mute status byte: 0 clears the F3 state, 1 sets it; any non-zero value
    // lights the face.
    void setF3State(uint8_t value);

    // The hub's transition-state signal, with the raw status bytes.
    void setTransStyle(uint8_t Trans, uint8_t wipe, uint8_t Group0, uint8_t Group1,
                       uint8_t Group2, uint8_t Group3, uint8_t Group4, uint8_t Group5,
                       uint8_t Group6, uint8_t Group7, uint8_t Group8, uint8_t Group9);

signals:
    void ExitSignals();
    void show_mic_cfg(bool Enable);
    void show_lnge_cfg(bool Enable);

public slots:
    void m_on_btnGrp_PGM_clicked(uint8_t idx);
    void m_on_btnGrp_PVW_clicked(uint8_t idx);
    void m_on_btnGrp_Rate_clicked(uint8_t idx);
    void m_on_btnGrp_AFVorMix_clicked(uint8_t idx);
    void m_on_btnCut_clicked();
    void on_btn_ftb_clicked();
    void m_on_timerour_FTB();
    void on_btn_still_clicked();
    void on_btn_src1_clicked();
    void on_btn_src2_clicked();
    void on_btnSet_clicked();
    void do_btnBack_clicked();
    void getDate(QByteArray by);
    void set_Function_Enable(uint8_t idx, bool pip_e, bool pop_e, bool key1_e, bool key2_e,
                             bool key3_e);
    void setBtnAFVorMIXStyle(uint8_t idx);
    void on_btn_ch1_vol_sub_clicked();
    void on_btn_ch1_vol_add_clicked();
    void on_btn_ch2_vol_sub_clicked();
    void on_btn_ch2_vol_add_clicked();
    void on_btn_F1_clicked();
    void on_btn_F3_clicked();
    void on_btn_F2_clicked();
    void set_Rec_Enable(bool bl);
    void m_on_btnGrp_TRANSITONS_clicked(uint8_t idx);
    void on_btn_F8_clicked();
    void setF7Widget(uint8_t idx, bool state1, bool state2);

private:
    friend class EditionWindow; // its build() runs the two steps below

    void initFaces();
    void connectSignals();
    int setWipeGroupStyle(uint8_t wipe) const;

    Ui::Dravon_NEW *ui;
    bool f3On = false;
};
