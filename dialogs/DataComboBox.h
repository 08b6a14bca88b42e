// A combo box whose entries carry records as their item data. While a list is being built the
// records wait in the box's array; once each is an entry's item data the array is emptied and
// the entries own them.
#pragma once

#include <vector>

#include "platform/ui/ComboBox.h"

class CDataComboBox : public CComboBox {
public:
    CDataComboBox() = default;

    // CB_LIMITTEXT; the limit is remembered when the control takes it.
    BOOL LimitText(int nMaxChars);
    int GetTextLimit() const { return m_nTextLimit; }
    // What the field shows: typed text stays typed text even while an entry is still selected
    // from before; the selected entry's text when the field is empty.
    CString GetShownText() const;

protected:
    // A box the program creates itself takes the program's dialog font; one taken over from a
    // dialog template keeps the template's.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

    std::vector<void*> m_items;
    int m_nTextLimit = 0;
};
