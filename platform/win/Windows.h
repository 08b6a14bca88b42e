// Everything of the Win32 stand-in in one include: types, text, files, memory and system calls.
#pragma once

#include "platform/win/WinTypes.h"
#include "platform/win/Arithmetic.h"
#include "platform/win/CodePage.h"
#include "platform/win/ErrnoMapping.h"
#include "platform/win/FileSystem.h"
#include "platform/win/GlobalMemory.h"
#include "platform/win/LastError.h"
#include "platform/win/NativePath.h"
#include "platform/win/RegisteredIds.h"
#include "platform/win/SystemInfo.h"
#include "platform/win/WildcardMatch.h"
