// The text format bar's font box: one entry per face the screen or the printer offers, each
// drawn in its own face with a TrueType or device mark; the entry's CFontDesc is its item data.
#pragma once

#include "app/BarDataComboBox.h"

class CDC;
class CFontDesc;

class CBarFontNameCombo : public CBarDataComboBox {
    DECLARE_DYNAMIC(CBarFontNameCombo)
public:
    // Kind flags of a face.
    static constexpr int kPrinterFont = 0x100;
    static constexpr int kTrueTypeFont = 0x200;
    static constexpr int kDeviceFont = 0x400;
    // The height MeasureItem gives at least: the bar's stock font's character height.
    static int s_nItemHeight;

    // The faces of the printer when the holder has one, else of the screen; what the box showed
    // stays when it is still there.
    void FillFonts(CDC* pDC, int nCharSet);
    // The entry of that face and character set (1 for any), else the entry of that text.
    void SelectFaceAndCharset(const CString& face, int nCharSet);
    // The descriptor of the entry whose text is exactly this one, or null.
    const CFontDesc* FindFace(const CString& text) const;
    void DeleteDescriptors();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

protected:
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    static int CollectFace(const LOGFONT* logFont, const TEXTMETRIC* metrics, DWORD fontType, LPARAM data);
    void AddCollectedFaces();
    void DrawKindMark(CDC* pDC, const CRect& item, int nKind) const;

    BOOL m_bFromPrinter = FALSE;
};
