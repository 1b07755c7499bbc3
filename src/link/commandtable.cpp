/*
 * Holds the fixed properties of each command in one constant table: its code byte, its parameter
 * byte count, the target it goes to and a text for people to read. commandRow turns a Command
 * straight into a row by using its value as the index, so there is no search and no "not found"
 * result. That works only while the rows stand in the order of the enumeration, which
 * oneRowEachInOrder proves during compilation. A new command therefore needs its enumerator and
 * its row at the same position.
 */
#include "commandtable.h"

#include <iterator>

namespace {

// Neither the code nor the code with its count identifies a command, so look rows up by Command.
// Code 0x6C is StreamIndex with 2 bytes for MainStreamSlot, but FanMode with 1 byte for Main; 0x6A
// goes to two different targets; Still and StillBus share 0xCF and differ in count. SetDeviceIp
// and SetDeviceIpNoDns differ only in their text. The count excludes header and checksum: 13 is
// three IPv4 addresses of 4 bytes plus 1 byte, 17 has a fourth address for DNS, and
// CommandFrame::build turns them into frames of 33 and 37 bytes.
constexpr CommandRow rows[] = {
    {Command::Pgm, 0x80, 1, CommandTarget::Main, "点击PGM通道senbuf的数据"},
    {Command::Pvw, 0x81, 1, CommandTarget::Main, "点击PVW通道senbuf的数据"},
    {Command::Tbar, 0x82, 2, CommandTarget::Main, "视频推杆:"},
    {Command::Cut, 0x83, 0, CommandTarget::Main, "点击CUT切换senbuf的数据"},
    {Command::Auto, 0x84, 0, CommandTarget::Main, "点击AUTO切换senbuf的数据"},
    {Command::Ftb, 0x85, 0, CommandTarget::Main, "FTB senbuf的数据"},
    {Command::Rate, 0xB1, 1, CommandTarget::Main, "点击RATE切换特效senbuf的数据"},
    {Command::Still, 0xCF, 0, CommandTarget::Main, "STILL senbuf的数据"},
    {Command::StillBus, 0xCF, 1, CommandTarget::Main, "STILL senbuf的数据"},
    {Command::Wipe, 0x8F, 0, CommandTarget::Main, "SET_WIPE senbuf的数据"},
    {Command::Pip, 0x86, 1, CommandTarget::Main, "PIP senbuf的数据"},
    {Command::PipBorderEnable, 0x9D, 1, CommandTarget::Main, "PIP_Border_Enable senbuf的数据"},
    {Command::PipBorderColor, 0x9E, 1, CommandTarget::Main, "PIP_Border_Color senbuf的数据"},
    {Command::PipBorderWidth, 0x9F, 1, CommandTarget::Main, "PIP_Border_Width senbuf的数据"},
    {Command::PipHPosition, 0xA0, 2, CommandTarget::Main, "PIP_H_Position senbuf的数据"},
    {Command::PipVPosition, 0xA1, 2, CommandTarget::Main, "PIP_V_Position senbuf的数据"},
    {Command::PipSize, 0xA2, 1, CommandTarget::Main, "PIP_Border_Size senbuf的数据"},
    {Command::Pop, 0xA7, 1, CommandTarget::Main, "点击POP按钮senbuf的数据"},
    {Command::PopWindow, 0xA8, 1, CommandTarget::Main, "点击POP WINDOW按钮senbuf的数据"},
    {Command::PopBorderEnable, 0xA9, 1, CommandTarget::Main, "点击POP BORDER ENABLE按钮senbuf的数据"},
    {Command::PopBorderColor, 0xAA, 1, CommandTarget::Main, "点击POP BORDER CLOLOR按钮senbuf的数据"},
    {Command::PopBorderWidth, 0xAB, 1, CommandTarget::Main, "点击POP BORDER WIDTH按钮senbuf的数据"},
    {Command::PopHPosition, 0xAC, 2, CommandTarget::Main, "点击POP H按钮senbuf的数据"},
    {Command::PopVPosition, 0xAD, 2, CommandTarget::Main, "点击POP V 按钮senbuf的数据"},
    {Command::Luma, 0x8B, 1, CommandTarget::Main, "点击LUMA按钮senbuf的数据"},
    {Command::Chroma, 0x8C, 1, CommandTarget::Main, "CHROMA按钮senbuf的数据"},
    {Command::LumaLevel, 0x94, 1, CommandTarget::Main, "点击luma按钮senbuf的数据"},
    {Command::ChromaBk, 0x98, 1, CommandTarget::Main, "点击CHROMA_BK按钮senbuf的数据"},
    {Command::ChromaLevel, 0x99, 1, CommandTarget::Main, "点击CHROMA_LEVEL按钮senbuf的数据"},
    {Command::Pattern, 0xDA, 1, CommandTarget::Main, "点击PATTERN按钮senbuf的数据"},
    {Command::ColorBar, 0x6B, 1, CommandTarget::Main, "点击SET_C0LORBAR senbuf的数据"},
    {Command::AudioChannel, 0xB3, 1, CommandTarget::Main, "点击CH1_CH2_MASTER senbuf的数据(参数:0-CH1,1-CH2,3-MASTER)"},
    {Command::AudioFader, 0xB8, 2, CommandTarget::Main, "音频推子 senbuf的数据"},
    {Command::AfvMix, 0xB6, 1, CommandTarget::Main, "点击MIXorAFV senbuf的数据(参数:0-AFV,1-MIX)"},
    {Command::Src1, 0xB9, 1, CommandTarget::Main, "SRC1 senbuf的数据"},
    {Command::Src2, 0xBA, 1, CommandTarget::Main, "SRC2 senbuf的数据"},
    {Command::Src3, 0xBB, 1, CommandTarget::Main, "SRC3 senbuf的数据"},
    {Command::Line, 0xDC, 0, CommandTarget::Main, "点击LINE senbuf的数据"},
    {Command::Mic, 0xDD, 0, CommandTarget::Main, "点击MIC senbuf的数据"},
    {Command::AudioPage, 0xDE, 2, CommandTarget::Main, "AUDIO_PAGE senbuf的数据"},
    {Command::F3, 0xD6, 0, CommandTarget::Main, "F3 senbuf的数据"},
    {Command::Cam, 0xAF, 1, CommandTarget::Main, "点击CAM1~6按钮senbuf的数据"},
    {Command::CamGroup, 0x76, 1, CommandTarget::Main, "点击CAM GROUP按钮senbuf的数据"},
    {Command::CamMenuSwitch, 0x70, 1, CommandTarget::Main, "点击CAM菜单总开关键按钮senbuf的数据"},
    {Command::CamDirection, 0x75, 1, CommandTarget::Main, "点击CAM方向键senbuf的数据"},
    {Command::CamMenu, 0x7D, 0, CommandTarget::Main, "点击CAM_MIENU senbuf的数据"},
    {Command::ZoomAdd, 0x72, 1, CommandTarget::Main, "点击Z+按钮senbuf的数据"},
    {Command::ZoomSub, 0x73, 1, CommandTarget::Main, "点击Z-按钮senbuf的数据"},
    {Command::CamFocusInc, 0x77, 1, CommandTarget::Main, "点击CAM_FOCUS_INC按钮senbuf的数据"},
    {Command::CamFocusDec, 0x78, 1, CommandTarget::Main, "点击CAM_FOCUS_DEC按钮senbuf的数据"},
    {Command::SetPresetPressed, 0x79, 1, CommandTarget::Main, "点击Set_preset senbuf的数据"},
    {Command::SetPreset, 0x79, 0, CommandTarget::Main, "点击Set_preset senbuf的数据"},
    {Command::ClearPreset, 0x7A, 0, CommandTarget::Main, "点击Clear_preset senbuf的数据"},
    {Command::ClearPresetArg, 0x7A, 1, CommandTarget::Main, "点击Clear_preset senbuf的数据"},
    {Command::GotoPresetPressed, 0x7B, 1, CommandTarget::Main, "点击Goto_preset senbuf的数据"},
    {Command::GotoPreset, 0x7B, 0, CommandTarget::Main, "点击Goto_preset senbuf的数据"},
    {Command::NumberKey, 0x7C, 1, CommandTarget::Main, "点击NUMBER_KEY senbuf的数据"},
    {Command::NumberCam, 0x7E, 0, CommandTarget::Main, "点击NUMBER_CAM senbuf的数据"},
    {Command::NumberMon, 0x7F, 0, CommandTarget::Main, "点击NUMBER_MON senbuf的数据"},
    {Command::MenuKey, 0xD9, 2, CommandTarget::Main, "点击菜单按钮senbuf的数据"},
    {Command::F2, 0xD2, 0, CommandTarget::Main, "F2 senbuf的数据"},
    {Command::F7, 0xD8, 0, CommandTarget::Main, "F7 senbuf的数据"},
    {Command::F8, 0xD7, 0, CommandTarget::Main, "F8 senbuf的数据"},
    {Command::Aux, 0xC8, 1, CommandTarget::Main, "点击AUX按钮senbuf的数据"},
    {Command::RequestStreamSettings, 0x6A, 1, CommandTarget::MainStreamSlot, "点击READ_STREAM_DATA senbuf的数据"},
    {Command::StreamIndex, 0x6C, 2, CommandTarget::MainStreamSlot, "点击SET_STREAM_INDEX senbuf的数据"},
    {Command::RtmpRate, 0x31, 2, CommandTarget::MainStreamSlot, "点击SendCMD_SW_SET_RTMP_RATE senbuf的数据"},
    {Command::ReadStreamBoardUrl, 0x6A, 1, CommandTarget::StreamBoard, "读取设备上His板URL信息 senbuf的数据"},
    {Command::Rtmp, 0x87, 1, CommandTarget::Main, "点击RTMP按钮senbuf的数据"},
    {Command::Rec, 0xB2, 1, CommandTarget::Main, "点击REC按钮senbuf的数据"},
    {Command::Pause, 0xC7, 0, CommandTarget::Main, "点击暂停按钮senbuf的数据"},
    {Command::RecSetPlayPause, 0x51, 0, CommandTarget::Main, "点击REC_SET_PLAY_PAUSE senbuf的数据"},
    {Command::RecSetUsb, 0x52, 0, CommandTarget::Main, "点击REC_SET_USB senbuf的数据"},
    {Command::RecSetSsd, 0x53, 0, CommandTarget::Main, "点击REC_SET_SSD senbuf的数据"},
    {Command::RecSetPre, 0x54, 0, CommandTarget::Main, "点击REC_SET_PRE senbuf的数据"},
    {Command::RecSetNext, 0x55, 0, CommandTarget::Main, "点击REC_SET_NEXT senbuf的数据"},
    {Command::FanMode, 0x6C, 1, CommandTarget::Main, "点击FAN_mod senbuf的数据"},
    {Command::FanSpeed, 0x6D, 2, CommandTarget::Main, "点击FAN_speed senbuf的数据"},
    {Command::Gpi, 0x6E, 2, CommandTarget::Main, "GPIsenbuf的数据"},
    {Command::HdrOn, 0xDF, 1, CommandTarget::Main, "点击HDR_ON senbuf的数据"},
    {Command::HdrCfg, 0xE0, 1, CommandTarget::Main, "点击HDR_CFG senbuf的数据"},
    {Command::Resolution, 0xA3, 1, CommandTarget::Main, "F1 分辨率设置 senbuf的数据"},
    {Command::Heartbeat, 0x06, 0, CommandTarget::Main, "点击HEART senbuf的数据"},
    {Command::RequestFullState, 0x0A, 0, CommandTarget::Main, "点击DS按钮senbuf的数据"},
    {Command::RequestVersion, 0x49, 0, CommandTarget::Main, "读取版本信息senbuf的数据"},
    {Command::Reset, 0x0B, 0, CommandTarget::Main, "点击复位按钮senbuf的数据"},
    {Command::Mix, 0x8D, 0, CommandTarget::Main, "TRANSITONS设置 senbuf的数据"},
    {Command::Fade, 0x8E, 0, CommandTarget::Main, "TRANSITONS设置 senbuf的数据"},
    {Command::Effect, 0x92, 1, CommandTarget::Main, "TRANSITONS设置 senbuf的数据"},
    {Command::SetDeviceIp, 0x05, 13, CommandTarget::Main, "SetHis_IP senbuf的数据"},
    {Command::SetDeviceIpNoDns, 0x05, 13, CommandTarget::Main, "Set IP 无DNS senbuf的数据"},
    {Command::SetDeviceIpDns, 0x05, 17, CommandTarget::Main, "Set IP 有DNS senbuf的数据"},
    {Command::SetStreamBoardIp, 0x05, 13, CommandTarget::StreamBoard, "设置设备上His板IP、网关、掩码、senbuf的数据"},
    {Command::ReadStreamBoardIp, 0x24, 13, CommandTarget::StreamBoard, "ReadHis_IP senbuf的数据"},
    {Command::PatternParam, 0xDB, 3, CommandTarget::Main, "点击SendCMDPATTERN_PAGE按钮senbuf的数据"},
    {Command::CamMenuParam, 0x71, 2, CommandTarget::Main, "更新CAM菜单页面里的数据senbuf的数据"},
};

// Runs at compile time over the constant table, so a misplaced row stops the build instead of
// sending another command's code. It compares only the command member of each row; codes, counts,
// targets and texts are not checked here and need care when a row is edited.
constexpr bool oneRowEachInOrder()
{
    // The length has to be compared separately, because the loop sees only rows that exist. If the
    // last row, CamMenuParam, were dropped, the remaining rows would still match their positions
    // and the loop alone would pass. Count must stay the last enumerator for this to hold.
    if (std::size(rows) != std::size_t(Command::Count))
        return false;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // Row i must carry the enumerator with value i, which also rules out duplicates and gaps.
        // If the Cut and Auto rows changed places, row 3 would hold Auto, whose value is 4, and
        // the check would fail there.
        if (rows[i].command != Command(i))
            return false;
    }
    return true;
}
// commandRow relies on this and does no checking of its own at run time. When it fires after an
// enumerator was added, moved or removed, bring the rows into the same order.
static_assert(oneRowEachInOrder(), "one row per command, in the order of Command");

} // namespace

// The reference points into the constant table, so it stays valid for the whole run and the caller
// frees nothing. The argument must be a real command below Count, since Count itself would index
// one past the last row.
const CommandRow &commandRow(Command command)
{
    // For example, Auto has the value 4 and so selects the fifth row, with code 0x84 and no
    // parameters.
    return rows[int(command)];
}
