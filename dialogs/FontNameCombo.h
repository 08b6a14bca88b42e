// The dialogs' list of installed faces: one entry per face and character set, each owning its
// font descriptor as item data, drawn by the list itself in the dialog's font.
#pragma once

#include "dialogs/DataComboBox.h"
#include "text/services/FontDesc.h"

class CDC;

class CFontNameCombo : public CDataComboBox {
public:
    // Every caller limits a typed face to this many characters.
    static constexpr int kFaceLimit = 32;
    static constexpr int kMinItemHeight = 18;

    CFontNameCombo() = default;
    ~CFontNameCombo() override;

    // Lists the faces of a character set (1 all, 2 symbol fonts) on the holder's printer DC, or
    // on the screen when the holder has no DC; the text shown before stays, matched as a prefix.
    void FillFonts(CDC* pPrinterHolder, BYTE nCharSet);
    // The face the field shows.
    void GetFaceText(CString& text) const;
    // The entry with the text (exactly or as a prefix, either without regard to case); without
    // one, no selection and the text in the edit field.
    void SelectFace(const CString& text, BOOL bExact);
    // The entry of exactly that face, else "Symbol", else none.
    void SelectFaceOrSymbol(const CString& face);
    // The selected entry's descriptor; the output stays as it is when nothing is selected.
    void GetSelFontDesc(CFontDesc& desc) const;
    // The descriptor of the entry whose text is exactly the face (without regard to case); null
    // without one.
    const CFontDesc* FindFontDesc(const CString& face) const;
    // The descriptor of the face the field shows: the selected entry's while it shows that, else
    // the entry of exactly the text; null for a face the list lacks.
    const CFontDesc* GetShownFontDesc() const;

    // The kind flags of a face the enumeration reported; FALSE for a face the list leaves out
    // (raster faces of the screen).
    static BOOL KindFlagsOf(DWORD nFontType, BOOL bPrinter, DWORD* pFlags);
    // Whether a face of that character set belongs in a list (ANSI and symbol faces only).
    static BOOL IsListedCharSet(BYTE nCharSet) { return nCharSet == ANSI_CHARSET || nCharSet == SYMBOL_CHARSET; }
    // The item height every font list shares, set by the symbol dialogs from their font.
    static void SetSharedItemHeight(int nHeight) { s_nSharedItemHeight = nHeight; }
    static int GetSharedItemHeight() { return s_nSharedItemHeight; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

protected:
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    static int AddEnumeratedFace(const LOGFONT* pLogFont, const TEXTMETRIC* pMetrics, DWORD nFontType, LPARAM data);
    void AddCollectedFaces();
    void DeleteDescriptors();

    static int s_nSharedItemHeight;
    BOOL m_bFillingFromPrinter = FALSE;
};
