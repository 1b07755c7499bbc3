#pragma once

#include <QWidget>

#include <cstdint>

#include "blink.h"

class Estrin_workdata;
class QDialog;
class QLabel;
class QPushButton;
class QTimer;

// The top band of BelmicUI: F1 (output format), F2, F3 (mute), F7, FTB, DS
// and the return key, with captions above. F4, F5, F6 and F8 are shown and
// do nothing here; the Dravon variant gives them their work.
class Upper_Widget : public QWidget
{
    Q_OBJECT

public:
    // A caption above the keys; an unstyled one has no text colour of its own.
    struct Caption
    {
        const char *text;
        int width;
        bool styled;
    };

    Upper_Widget(QWidget *parent, Estrin_workdata *link);

    // Written by the owning dialog: false while it is maximised.
    bool normalSize = true;

    // For tests: the period of every blink of the strip; a running blink
    // starts anew on it, a stopped one stays stopped.
    virtual void setBlinkPeriod(int ms);

    void setFtbFromDevice(uint8_t value);
    void setFormatFromDevice(uint8_t code);
    void setMuteFromDevice(uint8_t value);

    // F1..F8 as 1..8.
    QPushButton *functionKey(int number) const { return m_keys[number - 1]; }
    QPushButton *ftbKey() const { return m_ftb; }
    QPushButton *dsKey() const { return m_ds; }
    QPushButton *returnKey() const { return m_return; }
    // The open F1 dialog, or null.
    QDialog *formatDialog() const { return m_formatDialog; }
    int formatIndex() const { return m_formatIndex; }
    static QPoint formatDialogPosition(const QSize &desktop, bool normalSize);

signals:
    void on_Singnals_returnloginwin();

private slots:
    void on_btnclicked_F1();
    void on_btnclicked_F2();
    void on_btnclicked_F3();
    void on_btnclicked_F7();
    void on_btnclicked_FTB();
    void on_btnclicked_ReadBelmicdata();
    void on_coboxIndexChanged_PGMOUT(int idx);
    void on_timerour_FTB();
    void on_btnclicked_retrun();
    void on_btnclicked_Close();

protected:
    Upper_Widget(QWidget *parent, Estrin_workdata *link, const Caption *captions, int count);

    // The face of F1..F8 (1..8) or of FTB (0): off white, on green (red for
    // FTB and a red-lit key).
    void setFnStyle(int key, bool on, bool red = false);
    Estrin_workdata *link() const { return m_link; }
    // The variant's full-state poll, stopped by the first DS click.
    QTimer *m_dsPoll = nullptr;
    static constexpr int ftbFace = 0;

private:
    void buildLayout(const Caption *captions, int count);
    QDialog *buildFormatDialog();

    QPushButton *m_return = nullptr;
    QPushButton *m_keys[8] = {};
    QDialog *m_formatDialog = nullptr;
    QPushButton *m_formatClose = nullptr;
    QPushButton *m_ftb = nullptr;
    QPushButton *m_ds = nullptr;
    Blink m_ftbBlink;
    bool m_mute = false;
    bool m_f7 = false;
    int m_formatIndex = -1;
    Estrin_workdata *m_link;
};
