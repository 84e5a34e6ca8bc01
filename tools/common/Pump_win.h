// The tools' message pump: the program's messages handled for a while, as
// its own loop would while the user watches.
#pragma once

#include <windows.h>

#include "framework/Application.h"

namespace taramel::tools {

// Messages for `ms` milliseconds.
inline void Pump(DWORD ms)
{
    const ULONGLONG end = GetTickCount64() + ms;
    do {
        Application->ProcessMessages();
        Sleep(5);
    } while (GetTickCount64() < end);
}

}  // namespace taramel::tools
