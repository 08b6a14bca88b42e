// The common base of the text format bar's three boxes: the record pointers a font list holds
// while it is built, the text limit last set, the bar's keys (Tab, Escape, Enter, the arrows)
// and the reading of a point value typed into a size or leading box.
#pragma once

#include "platform/mfc/PtrArray.h"
#include "platform/ui/ComboBox.h"

class CTextFormatBar;

class CBarDataComboBox : public CComboBox {
    DECLARE_DYNAMIC(CBarDataComboBox)
public:
    // The point sizes every size and leading list offers.
    static constexpr int kStandardSizeCount = 18;
    static const int kStandardSizes[kStandardSizeCount];
    // Twips read from a point value with blanks around it: -1 for nothing, -2 for a text that is
    // not a number, 0 for a negative one.
    static int ReadPointText(const char* text);

    BOOL LimitText(int nMaxChars);
    int GetTextLimit() const { return m_nTextLimit; }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The box's text: the selected entry's, or what is typed.
    CString GetBoxText() const;
    // Selects the entry of exactly this text (case aside), else puts the text in the field.
    void ShowText(const CString& text);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    CTextFormatBar* GetBar() const;
    void AddStandardSizes();

    CPtrArray m_items;
    int m_nTextLimit = 0;

    DECLARE_MESSAGE_MAP()
};
