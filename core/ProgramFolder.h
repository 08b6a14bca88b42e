// The program folder: the folder of the running executable, where the program's data files sit.
#pragma once

#include "platform/mfc/String.h"

// Without a trailing separator; CTelvaApp::GetProgramFolder gives the same folder with one.
CString GetProgramFolder();
