#pragma once
// The four frame sheets of the hub windows' keys: a dark rounded key with a
// coloured hover border and a coloured pressed face. A face is an image rule
// followed by one of them.

#include <QString>

class FrameSheets
{
public:
    static QString white();
    static QString red();
    static QString green();
    static QString yellow();
};
