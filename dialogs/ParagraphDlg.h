// Text > Paragraph... and the Paragraph button of a paragraph style: alignment, left and right
// indents, the first-line or hanging indent and the space before. A value the caller does not
// know (paragraphs that differ) opens blank and stays out of the result until it is set.
#pragma once

#include "platform/ui/Dialog.h"

struct ParaFormat;

class CParagraphDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 135;
    static constexpr int kAlignmentList = 1063;
    static constexpr int kLeftEdit = 1054;
    static constexpr int kRightEdit = 1055;
    static constexpr int kSpecialList = 1056;
    static constexpr int kSpecialEdit = 1062;
    static constexpr int kSpaceBeforeEdit = 1058;
    static constexpr int kLeftSpin = 1335;
    static constexpr int kRightSpin = 1336;
    static constexpr int kSpecialSpin = 1337;
    static constexpr int kSpaceBeforeSpin = 1338;
    static constexpr int kLeftUnit = 1480;
    static constexpr int kRightUnit = 1481;
    static constexpr int kSpecialUnit = 1482;

    // Bits of m_dwFlags: the values that are set.
    static constexpr unsigned kAlignmentSet = 0x1;
    static constexpr unsigned kLeftSet = 0x2;
    static constexpr unsigned kRightSet = 0x4;
    static constexpr unsigned kFirstLineSet = 0x8;
    static constexpr unsigned kSpaceBeforeSet = 0x10;
    static constexpr unsigned kSpaceAfterSet = 0x20;

    // The field a check refused, in the order they are checked.
    enum Field { kNoField = 0, kLeftField, kRightField, kSpecialField, kSpaceBeforeField };

    explicit CParagraphDlg(CWnd* pParent = nullptr);

    // The dialog's values from a format whose validity entries (alignment, left, right, first
    // line, space before, space after) say which are the same in every paragraph concerned.
    void LoadFormat(const ParaFormat& format, const BOOL* pValid, int nUnitTwips);
    // The values back into the format; its mask becomes the values that are set.
    void StoreFormat(ParaFormat& format, int nUnitTwips) const;

    int m_nAlignment = 0;   // -1 unknown, 0 Left ... 4 Justify All Lines
    int m_nSpecial = 0;     // -1 unknown, 0 (none), 1 First Line, 2 Hanging
    double m_dLeftIndent = 0.0;
    double m_dRightIndent = 0.0;
    double m_dSpecialAmount = 0.0;
    double m_dSpaceBefore = 0.0;   // points
    double m_dSpaceAfter = 0.0;    // points; no field, passed through
    unsigned m_dwFlags = 0;
    double m_dMaxIndent;
    double m_dMaxSpace = 360.0;
    double m_dStepsPerUnit;
    double m_dStepsPerPoint = 2.0;

    // 0 when every field passes, else the first that failed.
    int Validate();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    struct FieldInfo {
        int edit;
        int spin;
        double* value;
        unsigned flag;
        double limit;
        double steps;
        const char* format;
        const char* message;
    };
    FieldInfo Info(int nField);
    int FieldOfControl(int nId) const;
    // The number a field's text gives.
    double ValueOfText(const FieldInfo& info, const CString& text) const;

    void UpdateAmountTexts();
    void ShowField(int nField, bool bWithText);
    void FillList(int nList, unsigned nStringId, int nSelection);
    void OnAlignmentChange();
    void OnSpecialChange();
    void OnFieldTextChange(UINT nId);
    void ShowLimitMessage(int nField);
};
