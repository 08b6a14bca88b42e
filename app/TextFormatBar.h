// The main frame's "Formatting" toolbar: the font, size and leading boxes over its first three
// slots show the character format of the selection and send what the user enters to the active
// view; its other buttons are the view's commands. Creating it sets the program's default text
// formats.
#pragma once

#include "app/BarFontNameCombo.h"
#include "app/BarFontSizeCombo.h"
#include "app/BarLeadingCombo.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/ToolBar.h"

class CTelvaApp;
class CTelvaView;
struct CharFormat;

class CTextFormatBar : public CToolBar {
    DECLARE_DYNAMIC(CTextFormatBar)
public:
    static constexpr UINT kBarId = 32961;

    CTextFormatBar();
    ~CTextFormatBar() override;

    // The program's default LOGFONT and character formats: 12-point Arial, with a copy for text
    // without a selection and a 48-point one for new artistic text.
    static void InitTextFormatDefaults(CTelvaApp& app);

    // Places the three boxes over slots 0, 2 and 4 at their widths.
    void PositionCombos();
    // The boxes show the format the active view reports; nothing without a view.
    void RefreshFromSelection();
    // One of the view's format bar messages (CTelvaView::kFormatControl...), with the bar's id.
    void NotifyView(UINT message);
    void ApplyCharFormat(const CharFormat& format);
    CTelvaView* GetActiveView() const;
    // Tab and Shift+Tab in a box.
    void FocusNextBox(CWnd* pBox, BOOL bBackward);
    BOOL IsFocusInBoxes() const;

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    CBarFontNameCombo m_fontBox;
    CBarFontSizeCombo m_sizeBox;
    CBarLeadingCombo m_leadingBox;

    // What leaving a box enters (public for the tests, which type without a keyboard focus).
    void EnterFace();
    void EnterSize();
    void EnterLeading();
    // What opening the size and leading lists checks first.
    void PrepareSizeList();
    void PrepareLeadingList();

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    LRESULT OnPrinterChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnUpdateTextFormat(WPARAM wParam, LPARAM lParam);
    void OnBoxSetFocus(UINT nID);
    void OnBoxCloseUp(UINT nID);
    void OnFontKillFocus();
    void OnSizeKillFocus();
    void OnLeadingKillFocus();
    void OnSizeDropDown();
    void OnLeadingDropDown();

    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateCombos();
    void EnableCombos(BOOL bEnable);
    // Size and leading texts outside the boxes' range get the bar's message; TRUE when v may go.
    // The message a size or leading read from a box gets: for a text that is no number, for a
    // size outside the sizes the view applies; 0 for the others (an empty box included).
    static UINT BoxValueProblem(int value);
    static void ReportBoxValue(UINT nProblem);
    static int AutoLeadingOf(int size) { return static_cast<int>(size * 1.2); }
    // The message to the active view with a block of that code and record; FALSE without a
    // view. The view's answer lands in the record.
    BOOL SendToView(UINT message, UINT code, CharFormat* pFormat);
    // Sends a record of these attributes alone.
    void SendAttributes(CharFormat& format, DWORD mask);

    static UINT s_msgPrinterChanged;

    // The face the last refresh showed, with its character set and pitch: a face the list lacks
    // goes back with them while the box still shows it, so passing through the box changes
    // nothing.
    CString m_strShownFace;
    BYTE m_nShownCharSet = DEFAULT_CHARSET;
    BYTE m_nShownPitchAndFamily = 0;

    CDC m_printerDC;          // the current printer, once one has been announced
    int m_cxAverageChar = 8;
    int m_cyChar = 16;
};
