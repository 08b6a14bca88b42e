// The program's dialogs behind the shapes' Properties command.
#pragma once

#include "shapes/ShapeDialogs.h"

class CProgramShapeDialogs : public CShapeDialogs {
public:
    BOOL AskPenSize(UINT& nSize) override;
};
