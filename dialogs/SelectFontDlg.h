// Select Font: the dialog every character format of the program is edited in (face, style, size,
// colour, leading, kerning, underline, strikethrough, superscript, subscript, spacing and
// position) with a sample of the caller's text. An attribute the selection mixes stays out of
// the result until the user sets it: the record's mask tells the caller what the result sets.
#pragma once

#include "core/CharFormat.h"
#include "dialogs/ColorButton.h"
#include "dialogs/FontNameCombo.h"
#include "dialogs/FontSampleWnd.h"
#include "dialogs/FontSizeCombo.h"
#include "dialogs/SampleButton.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/Dialog.h"

class CScrollBar;

class CSelectFontDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 371;
    static constexpr int kColorSample = 1106;
    static constexpr int kColorArrow = 1107;
    static constexpr int kFace = 1343;
    static constexpr int kStyle = 1344;
    static constexpr int kSize = 1345;
    static constexpr int kSuperscript = 1346;
    static constexpr int kSubscript = 1347;
    static constexpr int kStrikeOut = 1348;
    static constexpr int kSpacing = 1349;
    static constexpr int kPosition = 1350;
    static constexpr int kSpacingBy = 1351;
    static constexpr int kSpacingSpin = 1352;
    static constexpr int kPositionBy = 1353;
    static constexpr int kPositionSpin = 1354;
    static constexpr int kPreview = 1355;
    static constexpr int kUnderline = 1356;
    static constexpr int kKerning = 1520;
    static constexpr int kLeading = 1522;
    static constexpr int kAutoLeading = 1608;
    // The entries of the validity array the dialog reads.
    static constexpr int kValidBold = 0;
    static constexpr int kValidItalic = 1;
    static constexpr int kValidSubscript = 11;
    static constexpr int kValidSuperscript = 12;
    static constexpr int kValidKerning = 13;
    static constexpr int kValidityCount = 16;
    // Check box states.
    static constexpr int kUnchecked = 0;
    static constexpr int kChecked = 1;
    static constexpr int kUnknown = 2;
    // What reading the controls found.
    static constexpr int kAccepted = 0;
    static constexpr int kRejected = 1;

    explicit CSelectFontDlg(CWnd* pParent = nullptr);

    // Loads a record; validity holds 16 entries, nonzero where the selection agrees.
    void SetCharFormat(const CharFormat& format, const int* pValidity);
    // Reads the controls into the record; kRejected when a value was refused, with its message
    // when bReport.
    int UpdateFormat(BOOL bReport = FALSE);
    // The leading Auto Leading gives a height: 1.2 times its size, truncated.
    static LONG AutoLeadingFor(LONG nHeight);
    // The index 0 zero, 1 positive, 2 negative of an amount in the spacing and position lists.
    static int SignClassOf(double dAmount);

    CharFormat m_format;
    int m_nUnderline = kUnknown;
    int m_nStrikeOut = kUnknown;
    int m_nSuperscript = kUnknown;
    int m_nSubscript = kUnknown;
    int m_nKerning = kUnchecked;
    int m_nAutoLeading = kUnchecked;
    int m_nStyle = -1;       // -1 unknown, 0 Normal, 1 Bold, 2 Italic, 3 Bold Italic
    int m_nSize = -1;        // twips, -1 unknown
    int m_nLeading = -1;     // twips, -1 unknown
    COLORREF m_crColor = 0;
    double m_dSpacing = 0.0;    // points, positive expanded
    double m_dPosition = 0.0;   // points, positive raised
    double m_dMinAmount = -180.0;
    double m_dMaxAmount = 180.0;
    double m_dSpinScale = 2.0;   // spin steps per point
    CString m_strPreviewText;

    CFontNameCombo m_faceCombo;
    CFontSizeCombo m_sizeCombo;
    CFontSizeCombo m_leadingCombo;
    CFontSampleWnd m_sample;
    CColorButton m_colorArrow;
    CSampleButton m_colorSample;
    CDC m_printerDC;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnFaceChange();
    void OnFaceCloseUp();
    void OnKillfocusFont();
    void OnStyleChange();
    void OnSizeChange();
    void OnDropdownSize();
    void OnSpacingChange();
    void OnPositionChange();
    void OnSpacingTextChange();
    void OnPositionTextChange();
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnUnderline();
    void OnStrikeOut();
    void OnKerning();
    void OnSuperscript();
    void OnSubscript();
    void OnAutoLeading();
    void OnColorArrow();
    DECLARE_MESSAGE_MAP()

private:
    // One of the two amounts with its controls and mask bit.
    struct Amount {
        double* pValue;   // points
        LONG* pField;     // the record's twips
        int nList;
        int nEdit;
        int nSpin;
        DWORD nMaskBit;
        double dLowest;   // spacing reads 0 to 180, position -180 to 180
    };
    Amount SpacingAmount();
    Amount PositionAmount();

    void LoadCheckStates(const int* pValidity);
    void OpenFaceList();
    void OpenSizeList(CFontSizeCombo& box, int nId, int nTwips);
    void OpenStyleAndAmountLists();
    void OpenColour();
    void OpenSample();
    void ShowCheckStates();
    void UpdateAmountTexts();
    void ShowAmountText(const Amount& amount);
    void MoveSpin(const Amount& amount);
    void OnAmountListChange(const Amount& amount);
    void OnAmountTextChange(const Amount& amount);
    // The number in an amount's edit (0 for none).
    double ReadAmountText(const Amount& amount) const;
    // The signed amount the list's sign class gives a magnitude.
    double SignedByList(const Amount& amount, double dMagnitude) const;
    void ClickTriState(int& nState, int nId, DWORD nMaskBit);
    void ClickScript(int& nClicked, int& nOther);
    void ApplyAutoLeading();
    void UpdatePreview();

    void ReadFace();
    void ReadStyle(DWORD& effects);
    BOOL ReadSize(BOOL bReport);
    BOOL ReadLeading(BOOL bReport);
    void ReadScripts(DWORD& effects);
    void ReadLines(DWORD& effects);
    // The amount's number into the record, signed by its list; FALSE for one beyond its limits
    // while its attribute is set.
    BOOL ReadAmount(const Amount& amount, BOOL bReport);
    void ReadKerning();
    BOOL ReportAmountRange(const Amount& amount, BOOL bReport);
    void SetTypedFace(const CString& face);
    void CopyFace(const CFontDesc& desc);
};
