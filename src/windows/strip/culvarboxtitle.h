#pragma once

class QGroupBox;
class QLabel;

// The look the Culvar dialog's AUDIO and TRANSITIONS boxes share: a dark
// title on a light tab with rounded top corners, in a grey rounded frame.
class CulvarBoxTitle
{
public:
    static void apply(QLabel *title, QGroupBox *box);
};
