// The dialogs the shapes open from their Properties command, which the application provides and
// registers when it starts.
#pragma once

#include "platform/mfc/Afx.h"

class CShapeDialogs {
public:
    virtual ~CShapeDialogs() = default;

    static void Register(CShapeDialogs* pDialogs);
    // Null until registered: the commands then change nothing.
    static CShapeDialogs* Find();

    // Shows the pen size dialog with nSize; TRUE with the size typed after OK, FALSE after Cancel.
    virtual BOOL AskPenSize(UINT& nSize) = 0;
};
