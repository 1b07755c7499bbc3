#pragma once

#include <QWidget>

#include <cstdint>

class Estrin_workdata;
class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QPushButton;
class QTimer;

// The bus band of the strip dialogs: PGM and PVW rows (sources 1..4 and
// BAR), the rates, CUT and AUTO. Keys send at once and light their own
// faces; the status reader and the T-bar set the highlights through the
// setters, which send nothing.
class Below_Widget : public QWidget
{
    Q_OBJECT

public:
    Below_Widget(QWidget *parent, Estrin_workdata *link);

    bool pipMode = false;

    void setPgmHighlight(uint8_t code);
    void setPvwHighlight(uint8_t code);
    void setRateHighlight(uint8_t code);
    void setAutoActive(bool on);
    uint8_t pgmSource() const { return m_pgmCode; }
    uint8_t pvwSource() const { return m_pvwCode; }
    // PGM takes PVW's source and PVW the former PGM's.
    void swapHighlights();

signals:
    void on_get_slider_vol();
    void on_slider_auto_vol(uint8_t value);

private slots:
    void on_btnGrp_PGM_clicked(uint8_t idx);
    void on_btnGrp_PVW_clicked(uint8_t idx);
    void on_btnGrp_Rate_clicked(uint8_t idx);
    void on_btnCut_clicked();
    void on_btnAuto_clicked();
    void on_Time_cut();

private:
    enum class Bus { Pgm, Pvw };

    void buildLayout();
    QGroupBox *buildBusRow(Bus bus);
    QGroupBox *buildControls();
    QPushButton *makeKey(const QString &name, int side);
    void lightBus(Bus bus, uint8_t code);
    void showPgm(uint8_t code);
    void showPvw(uint8_t code);

    QGroupBox *m_pgmBox = nullptr;
    QGroupBox *m_pvwBox = nullptr;
    QGroupBox *m_controlBox = nullptr;
    QButtonGroup *m_pgmGroup = nullptr;
    QButtonGroup *m_pvwGroup = nullptr;
    QButtonGroup *m_rateGroup = nullptr;
    QPushButton *m_cut = nullptr;
    QPushButton *m_auto = nullptr;
    QTimer *m_cutTimer = nullptr;
    uint8_t m_pgmCode = 0;
    uint8_t m_pvwCode = 0;
    // Counts the highlights the status reader set, so an AUTO can tell that
    // the device's state arrived during its wait.
    unsigned m_outsideChanges = 0;
    Estrin_workdata *m_link;
};
