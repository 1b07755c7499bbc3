#pragma once
// The control window of the 4K edition (model id 0x69): PGM and PVW rows,
// transitions with ten effect groups, audio, function keys F1 to F9, PIP,
// POP, keyers and pattern, and the menu page.

#include <QByteArray>
#include <array>
#include <cstdint>

#include "editionwindow.h"

namespace Ui {
class Kestiv;
}

class Kestiv : public EditionWindow
{
    Q_OBJECT

public:
    explicit Kestiv(QWidget *parent = nullptr);
    ~Kestiv() override;

    void setF9Style(bool lit);
    void setPOPStyle(bool lit);
    void setLumaStyle(bool lit);
    void setChromaStyle(bool lit);
    void setPatternStyle(bool lit);
    void setKeyPatternStyle(bool lit);
    void setMuteBtnStyle(bool lit);
    // Function faces idle and the five function pages closed.
    void clearFunctionStyle();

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
    void on_btn_mute_clicked();
    void set_MUTE_style(uint8_t Enable);
    void on_btn_F7_clicked();
    void on_btn_ch1_vol_sub_clicked();
    void on_btn_ch1_vol_add_clicked();
    void on_btn_ch2_vol_sub_clicked();
    void on_btn_ch2_vol_add_clicked();
    void on_btn_F1_clicked();
    void on_btn_F3_clicked();
    void on_btn_F2_clicked();
    void set_Rec_Enable(bool bl);
    void on_btn_key_pattern_clicked();
    void on_btn_help_clicked();

private:
    friend class EditionWindow; // its build() runs the two steps below

    void initFaces();
    void connectSignals();
    int setWipeGroupStyle(uint8_t wipe, const uint8_t groups[10]) const;
    // Lights the function button of that id (0: none) and opens its page;
    // every other function face idle and its page closed.
    void showFunction(int litId);
    // The pages of the function buttons, in id order 1 to 5.
    std::array<QWidget *, 5> functionPages() const;

    Ui::Kestiv *ui;
    bool muteOn = false;
};
