#pragma once
// Style texts shared by the settings pages and the strips. The laid-out
// pages use the "page" family, the placed pages and the strips the "classic"
// family.

#include <QString>

namespace PageStyle {

inline constexpr char pageTitle[] =
    "QLabel{background-color:#D9D9D9;border-top-left-radius:15px;border-top-right-radius:15px;"
    "font-family: Arial;font-size: 14px;font-weight: 400;line-height: 16px;text-align: left;}";

inline constexpr char classicTitle[] =
    "QLabel{background-color:#D9D9D9;border-top-left-radius:15px;border-top-right-radius:15px;}";

inline constexpr char pageCombo[] =
    "QComboBox{padding: 12px 15px 12px 15px;border-radius: 5px;border: 1px solid #8D8D8D;"
    "background-color: rgba(0,0,0,0);font-family: Arial;font-size: 14px;font-weight: 500;"
    "line-height: 16px;text-align: center;color: #FFFFFF;}"
    "QComboBox QAbstractItemView {outline:0px;width:214px;height:160px;border-radius: 5px;"
    "border: 1px solid #434547;background:#434547;font-family: Arial;font-size: 14px;"
    "font-weight: 500;line-height: 16px;text-align: center;color: #FFFFFF;}"
    "QComboBox QAbstractItemView::item {width:214px;height:40px;padding: 0px 15px 0px 15px;"
    "border-radius: 5px;}"
    "QComboBox QAbstractItemView::item:selected {width:214px;height:40px;"
    "padding: 0px 15px 0px 15px;background-color: #545761;}"
    "QComboBox::drop-down{border:none;}"
    "QComboBox::down-arrow    {background-image: url(:/images/4k/default/setting/Vector 1.png);"
    "width:16px;height:10px;right:15px;}"
    "QComboBox::down-arrow:on {background-image: url(:/images/4k/default/setting/Vector 2.png);"
    "width:16px;height:10px;right:15px;}";

inline constexpr char pageSpin[] =
    "QSpinBox{qproperty-alignment:AlignHCenter;color:rgb(225,225,225);border-radius: 5px;"
    "border: 1px solid #8D8D8D;background:rgba(0,0,0,0);padding-left:15px;padding-right:15px;"
    "font-family: Arial;font-size: 14px;font-weight: 500;line-height: 16px;"
    "text-align:center center;color: #FFFFFF;}"
    "QSpinBox::up-button{subcontrol-origin:border;subcontrol-position:right;"
    "background-image:url(:/images/4k/default/setting/VectorRight.png);width:10px;height:16px;"
    "right:15px;}"
    "QSpinBox::down-button{subcontrol-origin:border;subcontrol-position:left;"
    "background-image:url(:/images/4k/default/setting/VectorLeft.png);width:10px;height:16px;"
    "left:15px;}";

// A field the user cannot change takes the grey of its label, its text and
// its arrows; a field that can be changed keeps its look. It follows the page
// spin and combo styles, in the same sheet or in one that holds them. Qt reads
// a spin box's readOnly only as it polishes the box.
inline constexpr char fixedField[] =
    "QSpinBox:disabled,QSpinBox[readOnly=\"true\"],QLineEdit:disabled,QLineEdit:read-only,"
    "QComboBox:disabled{color:#787878;}"
    "QSpinBox::up-button:disabled,QSpinBox[readOnly=\"true\"]::up-button"
    "{background-image:url(:/images/4k/grey/setting/VectorRight.png);}"
    "QSpinBox::down-button:disabled,QSpinBox[readOnly=\"true\"]::down-button"
    "{background-image:url(:/images/4k/grey/setting/VectorLeft.png);}"
    "QComboBox::down-arrow:disabled{background-image:url(:/images/4k/grey/setting/Vector 1.png);}";

inline constexpr char classicCombo[] =
    "QComboBox{color:rgb(225,225,225);border:1px solid gray; border-radius:3px; padding: 5px; "
    "min-width:40px;background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 #777777, "
    "stop: 0.4 #838383,stop: 0.5 #535353, stop: 1.0 #646464);}"
    "QComboBox::drop-down{subcontrol-origin:padding; subcontrol-position:top right; width:20px; "
    "border-left-width:1px;border-left-color:darkgray; border-left-style:solid; "
    "border-top-right-radius:3px; border-bottom-right-radius:3px;min-height:40px;}"
    "QComboBox QAbstractItemView::item { min-height:25px; min-width: 60px;}"
    "QComboBox QAbstractItemView{outline: 0px solid gray;border: 1px solid rgb(64,64,64);"
    "color: white;background-color: rgb(84, 84, 84);selection-background-color:rgb(1,190,37);}";

// The camera page adds its paddings at the end of the first rule.
inline QString classicSpin(const QString &firstRuleExtra = QString())
{
    return QStringLiteral("QSpinBox{color:rgb(225,225,225);padding-right:15px;"
                          "border:1px solid rgb(100,100,100);border-radius:5px;"
                          "background:rgb(100,100,100);")
           + firstRuleExtra
           + QStringLiteral(
               "}"
               "QSpinBox::up-button{subcontrol-origin:border;subcontrol-position:right;"
               "border-image:url(:/images/StyleSheet/toright.png);width: 12px;height: 20px;"
               "border-top-right-radius:5px;border-bottom-right-radius:5px;"
               "border:1px solid rgb(83,83,83);background:rgb(83,83,83);}"
               "QSpinBox::down-button{subcontrol-origin:border;subcontrol-position:left;"
               "border-image:url(:/images/StyleSheet/toleft.png);width: 12px;height: 20px;"
               "border-top-left-radius:5px;border-bottom-left-radius:5px;"
               "border:1px solid rgb(83,83,83);background:rgb(83,83,83);}"
               "QSpinBox::up-button:pressed {background:rgb(25,25,25);border-style:flat;}"
               "QSpinBox::down-button:pressed {background:rgb(25,25,25);border-style:flat;}");
}

// Placed-page labels; some carry the closing semicolon, some do not.
inline constexpr char classicLabel[] = "font-weight:600; color:#ffffff;";
inline constexpr char classicLabelShort[] = "font-weight:600; color:#ffffff";

// Laid-out pages: a light label marks a changeable value, a grey one a fixed value.
inline constexpr char lightColour[] = "#ffffff";
inline constexpr char greyColour[] = "#787878";

} // namespace PageStyle
