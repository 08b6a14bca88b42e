// String resources that hold a list: each piece ends with a semicolon, and text after the last
// semicolon is dropped. A resource that cannot be loaded gets the program's message and FALSE.
#pragma once

#include "platform/mfc/Afx.h"
#include "platform/mfc/String.h"

class CComboBox;

namespace StringResourceLists {

// Adds every piece to the box, in order.
BOOL FillCombo(CComboBox* pBox, UINT nId);
// Stores every piece from out[0] on; out must have room for them all.
BOOL Split(CString* out, UINT nId);

}  // namespace StringResourceLists
