#pragma once
// The commands the link sends as one frame each, one row a command: its code,
// the number of parameter bytes, the board it goes to and its debug-log text.
// A sender of the link names its row and gives the parameters; one send
// builds, logs and delivers the frame.

#include <cstdint>

enum class CommandTarget {
    Main,           // the main board
    StreamBoard,    // the stream ("His") board
    MainStreamSlot, // the main board's stream slots: 0xE0 as first address byte
};

enum class Command {
    Pgm,
    Pvw,
    Tbar,
    Cut,
    Auto,
    Ftb,
    Rate,
    Still,
    StillBus,
    Wipe,
    Pip,
    PipBorderEnable,
    PipBorderColor,
    PipBorderWidth,
    PipHPosition,
    PipVPosition,
    PipSize,
    Pop,
    PopWindow,
    PopBorderEnable,
    PopBorderColor,
    PopBorderWidth,
    PopHPosition,
    PopVPosition,
    Luma,
    Chroma,
    LumaLevel,
    ChromaBk,
    ChromaLevel,
    Pattern,
    ColorBar,
    AudioChannel,
    AudioFader,
    AfvMix,
    Src1,
    Src2,
    Src3,
    Line,
    Mic,
    AudioPage,
    F3,
    Cam,
    CamGroup,
    CamMenuSwitch,
    CamDirection,
    CamMenu,
    ZoomAdd,
    ZoomSub,
    CamFocusInc,
    CamFocusDec,
    SetPresetPressed,
    SetPreset,
    ClearPreset,
    ClearPresetArg,
    GotoPresetPressed,
    GotoPreset,
    NumberKey,
    NumberCam,
    NumberMon,
    MenuKey,
    F2,
    F7,
    F8,
    Aux,
    RequestStreamSettings,
    StreamIndex,
    RtmpRate,
    ReadStreamBoardUrl,
    Rtmp,
    Rec,
    Pause,
    RecSetPlayPause,
    RecSetUsb,
    RecSetSsd,
    RecSetPre,
    RecSetNext,
    FanMode,
    FanSpeed,
    Gpi,
    HdrOn,
    HdrCfg,
    Resolution,
    Heartbeat,
    RequestFullState,
    RequestVersion,
    Reset,
    Mix,
    Fade,
    Effect,
    SetDeviceIp,
    SetDeviceIpNoDns,
    SetDeviceIpDns,
    SetStreamBoardIp,
    ReadStreamBoardIp,
    PatternParam,
    CamMenuParam,
    Count
};

struct CommandRow
{
    Command command;
    uint8_t code;
    int length;
    CommandTarget target;
    const char *logText;
};

const CommandRow &commandRow(Command command);
