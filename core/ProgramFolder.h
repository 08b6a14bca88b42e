// The program folder: the folder of the running executable, where the program's data files sit.
#pragma once

#include "platform/mfc/String.h"

// Without a trailing separator. The application object takes this over once it exists.
CString GetProgramFolder();
