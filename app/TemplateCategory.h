// One category of the New From Template dialog: a subfolder of the program's templates folder.
#pragma once

#include "platform/mfc/String.h"

struct TemplateCategory {
    CString name;   // the subfolder's own name
    CString path;   // its full path
};
