// What the five pages of the Transformation panel share: the page list at the top that switches
// pages, the Apply button that Enter presses, reading typed numbers with the measurement
// message, the limit messages, the up-down controls, and the view the pages send their records
// to. A page never changes objects itself.
#pragma once

#include "platform/ui/Dialog.h"

class CTransformPageHost;

class CTransformPage : public CDialog {
public:
    static constexpr int kPageList = 1297;
    // The page list's string: "Position;Rotate;Size;Mirror;Skew;".
    static constexpr UINT kPageListString = 9;
    // "This is not a valid measurement."
    static constexpr UINT kInvalidMeasurementString = 50;

    int GetPageIndex() const { return m_nPageIndex; }
    // The view shows an existing page again: its own name is chosen in the page list.
    void SelectOwnPage();
    // The page's "&Apply" button, the default button whenever the page is shown.
    virtual UINT GetApplyButtonId() const = 0;

    // A page's limits for one kind of unit: the range every value must lie in and the up-down
    // steps per unit.
    struct Limits {
        double minimum;
        double maximum;
        double steps;
    };
    // Inch-long units take the inch limits and centimetres the centimetre ones. Points and
    // picas take the inch limits' extent in their own measure, with steps of about the same
    // length: a range of a few points would keep the objects within an inch of the page corner.
    static Limits LimitsForUnit(int nUnit, const Limits& inch, const Limits& centimetre);

protected:
    CTransformPage(UINT nIDTemplate, int nPageIndex);

    // Every page fills its page list, chooses its own name and shows its values.
    BOOL OnInitDialog() override;
    // The IDOK command (Enter) applies.
    void OnOK() override;
    // Apply and Apply To Duplicate: the values checked, then the record sent with the message.
    virtual void ApplyWith(UINT message) = 0;
    virtual void OnApply();
    void OnApplyToDuplicate();
    void OnSelchangePage();

    static CTransformPageHost* Host();
    static int CurrentUnit();
    static int UnitTwips(int nUnit);
    static int CurrentUnitTwips();
    static CString CurrentUnitName();
    // The view of the active document window; null without one.
    static CWnd* GetTargetView();
    // Sends the record to the target view; FALSE when there is none.
    static BOOL SendToView(UINT message, WPARAM wParam, const void* pRecord);

    // The number the edit's text starts with, as the C library reads it (0 without one).
    double ReadEditNumber(int nEdit) const;
    // FALSE, after "This is not a valid measurement.", when the edit's text holds a letter.
    BOOL CheckMeasurement(int nEdit) const;
    void WriteEdit(int nEdit, const char* format, double value);
    void SetSpin(int nSpin, int nLower, int nUpper, int nPos);
    int GetSpinPos(int nSpin) const;
    // The range message, filled with the two values, and the focus into the edit.
    void ShowLimitMessage(const char* format, double minimum, double maximum, int nEdit);
    // A two-value page's answer to its check: the record sent (0), or the range message of the
    // value that failed (1 the first, 2 the second).
    struct ValueFailures {
        const char* firstFormat;
        int firstEdit;
        const char* secondFormat;
        int secondEdit;
    };
    void SendOrExplain(UINT message, int nResult, const void* pRecord, const Limits& limits,
                       const ValueFailures& failures);
    // A value shown in one unit, in another: its whole twips over the new unit's twips.
    static double ConvertValue(double value, int nOldUnit, int nNewUnit);
    BOOL HasWindow() const;
    void EnableApplyButtons(BOOL bEnable, int nApplyToDuplicate);

    // The up-down mapping of the pages whose positions count from the minimum.
    static int OffsetToSpin(double value, double minimum, double steps);
    static double SpinToOffset(int nPos, double minimum, double steps);
    // An up-down and its edit show the value; the range runs from the minimum to the maximum.
    void ShowValue(int nEdit, int nSpin, double value, const Limits& limits, const char* format);
    // An up-down step: the value at the new position, written into the buddy edit.
    void TakeSpinValue(int nSpin, int nEdit, double& value, const Limits& limits, const char* format);
    // EN_CHANGE: a typed number within the limits becomes the value and moves the up-down.
    void TakeTypedValue(int nEdit, int nSpin, double& value, const Limits& limits);
    enum class Reading { kValid, kOutOfRange, kLetter };
    // An edit's number checked for a letter (with the message) and against the limits.
    Reading ReadLimited(int nEdit, const Limits& limits, double& number) const;
    // Both edits of a two-value page: 0 when both pass, else the code of the last failing one
    // (1 the first, 2 the second); a letter stops at once and sets *pLetter. A value that passes
    // is stored.
    int ReadValuePair(int nFirstEdit, int nSecondEdit, const Limits& limits, double& first, double& second,
                      bool* pLetter = nullptr) const;

    int m_nPageIndex;

    DECLARE_MESSAGE_MAP()
};
