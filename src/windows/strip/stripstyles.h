#pragma once
// Style texts shared by the strips and their small dialogs.

namespace StripStyle {

// The framed, titled group boxes (PIP, AUDIO, TRANSITIONS, FUNC, SWITCHER IP).
inline constexpr char groupBox[] =
    "QGroupBox{font-size:18px;font-weight:bold;margin-top:2ex;color:#898989;border:2px solid rgb(137,137,137);"
    "border-radius:15px}QGroupBox::title{subcontrol-origin: margin;subcontrol-position:top centre;padding:3 3px;}";

// Spin boxes with the arrow images left and right of the value.
inline constexpr char spinBox[] =
    "QSpinBox{color:rgb(225,225,225);padding-right:15px;border:1px solid rgb(100,100,100);border-radius:5px;"
    "background:rgb(100,100,100);}"
    "QSpinBox::up-button{subcontrol-origin:border;subcontrol-position:right;"
    "border-image:url(:/images/StyleSheet/toright.png);width: 12px;height: 20px;"
    "border-top-right-radius:5px;border-bottom-right-radius:5px;"
    "border:1px solid rgb(54,54,54);background:rgb(54,54,54);}"
    "QSpinBox::down-button{subcontrol-origin:border;subcontrol-position:left;"
    "border-image:url(:/images/StyleSheet/toleft.png);width: 12px;height: 20px;"
    "border-top-left-radius:5px;border-bottom-left-radius:5px;"
    "border:1px solid rgb(54,54,54);background:rgb(54,54,54);}"
    "QSpinBox::up-button:pressed {background:rgb(25,25,25);border-style:flat;}"
    "QSpinBox::down-button:pressed {background:rgb(25,25,25);border-style:flat;}";

} // namespace StripStyle
