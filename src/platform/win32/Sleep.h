#pragma once

#include "platform/win32/WinTypes.h"

// Suspends the calling thread for dwMilliseconds.
void Sleep(DWORD dwMilliseconds);
