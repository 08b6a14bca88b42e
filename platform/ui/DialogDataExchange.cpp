/*
 * Moves dialog values between controls and members and checks them on the way back.
 * m_bSaveAndValidate in the CDataExchange picks the direction: loading formats the member into the
 * control, saving parses the control's text and assigns the member after the parse has succeeded.
 * The DDV_ functions then compare the saved value with its limits. A bad entry ends in FailWith,
 * which tells the user and leaves through CDataExchange::Fail, so nothing after it in the exchange
 * runs. DDV_MaxChars also relies on the control remembered from the preceding DDX_ call, so a
 * check belongs directly after the exchange of its own value.
 */
#include "platform/ui/DialogDataExchange.h"

#include <cerrno>
#include <cstdarg>
#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/mfc/UserException.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/FrameworkStrings.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/Wnd.h"

namespace {

// Declared apart from its definition because GCC does not take the attribute on a definition. It
// makes the compiler check the arguments against a literal format.
CString Formatted(LPCSTR format, ...) __attribute__((format(printf, 1, 2)));
CString Formatted(LPCSTR format, ...)
{
    va_list args;
    va_start(args, format);
    CString text;
    text.FormatV(format, args);
    va_end(args);
    return text;
}

struct ValidationText {
    UINT id;
    LPCSTR text;
};

// The built-in wording, used when the program has no string resource of the same id. FailWith
// fills %1 and %2, so a replacement string must use the same placeholders.
const ValidationText kTexts[] = {
    {AFX_IDP_PARSE_INT, "Please enter an integer."},
    {AFX_IDP_PARSE_REAL, "Please enter a number."},
    {AFX_IDP_PARSE_INT_RANGE, "Please enter an integer between %1 and %2."},
    {AFX_IDP_PARSE_REAL_RANGE, "Please enter a number between %1 and %2."},
    {AFX_IDP_PARSE_STRING_SIZE, "Please enter no more than %1 characters."},
    {AFX_IDP_PARSE_UINT, "Please enter a positive integer."},
};

CString PromptText(UINT id)
{
    CString text;
    // The program's own string comes first, so a program can reword or translate a prompt. An id
    // found in neither place gives an empty text.
    if (text.LoadString(id))
        return text;
    for (const ValidationText& entry : kTexts)
        if (entry.id == id)
            return CString(entry.text);
    return CString();
}

// Callers such as ExchangeSigned go straight on to assign the parsed value, so they depend on this
// not returning. The message must come before Fail because no code here runs after it. Arguments
// the prompt does not use stay null.
[[noreturn]] void FailWith(CDataExchange* pDX, UINT id, LPCSTR first = nullptr, LPCSTR second = nullptr)
{
    CString text;
    LPCSTR arguments[2] = {first, second};
    AfxFormatStrings(text, PromptText(id), arguments, 2);
    AfxMessageBox(text, MB_ICONEXCLAMATION);
    pDX->Fail();
}

CString WindowText(HWND control)
{
    int length = ::GetWindowTextLength(control);
    CString text;
    // One more than the length, for the terminating NUL; an empty control still gets a buffer of
    // one character. ReleaseBuffer then takes the length from where the NUL stands.
    char* buffer = text.GetBuffer(length + 1);
    ::GetWindowText(control, buffer, length + 1);
    text.ReleaseBuffer();
    return text;
}

CString Trimmed(CString text)
{
    text.TrimLeft();
    text.TrimRight();
    return text;
}

// Whole-text parses in the C locale; spaces around the number are allowed, nothing else.
bool ParseSigned(const CString& raw, long long& value)
{
    CString text = Trimmed(raw);
    if (text.IsEmpty())
        return false;
    char* end = nullptr;
    // strtoll reports overflow through errno only and leaves it alone on success, so an old value
    // must be cleared first.
    errno = 0;
    value = std::strtoll(text.GetString(), &end, 10);
    // The end pointer must have reached the terminator: "12abc" stops at the 'a' and "1 2" at the
    // space, and both are refused.
    return errno == 0 && *end == '\0';
}

bool ParseUnsigned(const CString& raw, unsigned long long& value)
{
    CString text = Trimmed(raw);
    // strtoull accepts a minus sign and negates modulo 2^64, so "-18446744073709551615" would come
    // back as 1. Trimming first makes sure the sign is at index 0.
    if (text.IsEmpty() || text[0] == '-')
        return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtoull(text.GetString(), &end, 10);
    return errno == 0 && *end == '\0';
}

bool ParseReal(const CString& raw, double& value)
{
    CString text = Trimmed(raw);
    if (text.IsEmpty())
        return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtod(text.GetString(), &end);
    // A number too large for a double, such as "1e999", sets errno and is refused instead of being
    // stored as infinity.
    return errno == 0 && *end == '\0';
}

template <typename Int>
void ExchangeSigned(CDataExchange* pDX, int nIDC, Int& value, long long low, long long high)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        ::SetWindowText(control, Formatted("%lld", static_cast<long long>(value)));
        return;
    }
    long long parsed = 0;
    // The limits are tested on the 64-bit value, before the cast: 4294967297 narrowed to a 32-bit
    // int would pass as 1. On failure the member keeps its old value.
    if (!ParseSigned(WindowText(control), parsed) || parsed < low || parsed > high)
        FailWith(pDX, AFX_IDP_PARSE_INT);
    value = static_cast<Int>(parsed);
}

// The digits argument is the number of significant decimal digits the type holds reliably, so a
// float of 0.1 is shown as "0.1"; with 15 digits it would read 0.100000001490116.
template <typename Real>
void ExchangeReal(CDataExchange* pDX, int nIDC, Real& value, int digits)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        ::SetWindowText(control, Formatted("%.*g", digits, static_cast<double>(value)));
        return;
    }
    double parsed = 0;
    if (!ParseReal(WindowText(control), parsed))
        FailWith(pDX, AFX_IDP_PARSE_REAL);
    value = static_cast<Real>(parsed);
}

// DDV works on the value just exchanged: only on saving, against the control DDX prepared.
template <typename Value>
void CheckRange(CDataExchange* pDX, Value value, Value minVal, Value maxVal, UINT prompt, LPCSTR format)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString low = Formatted(format, minVal);
    CString high = Formatted(format, maxVal);
    FailWith(pDX, prompt, low, high);
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) { ExchangeSigned(pDX, nIDC, value, INT_MIN, INT_MAX); }

// Uses the limits of int, so 3000000000 is refused even where long is 64 bits wide.
void DDX_Text(CDataExchange* pDX, int nIDC, long& value) { ExchangeSigned(pDX, nIDC, value, INT_MIN, INT_MAX); }

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        ::SetWindowText(control, Formatted("%u", value));
        return;
    }
    unsigned long long parsed = 0;
    // The parse is 64 bits wide, so 4294967296 is caught here rather than wrapping to 0 in the
    // cast.
    if (!ParseUnsigned(WindowText(control), parsed) || parsed > UINT_MAX)
        FailWith(pDX, AFX_IDP_PARSE_UINT);
    value = static_cast<UINT>(parsed);
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value) { ExchangeReal(pDX, nIDC, value, DBL_DIG); }

void DDX_Text(CDataExchange* pDX, int nIDC, float& value) { ExchangeReal(pDX, nIDC, value, FLT_DIG); }

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = WindowText(control);
    else
        ::SetWindowText(control, value);
}

// Passes the button's check state through as a number, so a three-state button can also give 2,
// BST_INDETERMINATE.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessage(control, BM_GETCHECK, 0, 0));
    else
        ::SendMessage(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND first = pDX->PrepareCtrl(nIDC);
    // Stays -1 if the loop finds no checked button. When loading, a value of -1 equals no index
    // and so unchecks the whole group.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (HWND button = first; button != nullptr; button = ::GetWindow(button, GW_HWNDNEXT)) {
        // The first button normally carries WS_GROUP itself, so only a later one with that style
        // ends the group.
        if (button != first && (button->style & WS_GROUP) != 0)
            break;
        // Other controls between the buttons are passed over without using up an index: with a
        // radio button, a label and a second radio button, the second has index 1.
        if ((::SendMessage(button, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) == 0)
            continue;
        if (pDX->m_bSaveAndValidate) {
            if (::SendMessage(button, BM_GETCHECK, 0, 0) == BST_CHECKED)
                value = index;
        } else {
            ::SendMessage(button, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

// No selection is CB_ERR, -1, in both directions: it is saved as -1, and loading -1 clears the
// selection.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessage(control, CB_GETCURSEL, 0, 0));
    else
        ::SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// Loading selects the first item the text begins; a drop-down list without one shows none,
// an editable box shows the text itself.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = WindowText(control);
        return;
    }
    // A start index of -1 makes the search begin at the first item. On CB_ERR the selection is
    // cleared before the text is set, because clearing it also empties an edit box in Win32.
    LRESULT found = ::SendMessage(control, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
    if (found == CB_ERR) {
        ::SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        ::SetWindowText(control, value);
    }
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessage(control, LB_GETCURSEL, 0, 0));
    else
        ::SendMessage(control, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        // Emptied first, so a list without a selection saves an empty string rather than leaving
        // the old text.
        value.Empty();
        int index = static_cast<int>(::SendMessage(control, LB_GETCURSEL, 0, 0));
        if (index == LB_ERR)
            return;
        int length = static_cast<int>(::SendMessage(control, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0));
        char* buffer = value.GetBuffer(length + 1);
        ::SendMessage(control, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
        value.ReleaseBuffer();
        return;
    }
    LRESULT found = ::SendMessage(control, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
    if (found == LB_ERR)
        ::SendMessage(control, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // DoDataExchange runs for each load and save, but a control can be subclassed only once; later
    // passes stop here. The direction does not matter.
    if (rControl.m_hWnd != nullptr)
        return;
    pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassDlgItem(static_cast<UINT>(nIDC), pDX->m_pDlgWnd))
        AfxThrowUserException();
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, AFX_IDP_PARSE_INT_RANGE, "%d");
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, AFX_IDP_PARSE_INT_RANGE, "%u");
}

void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, AFX_IDP_PARSE_INT_RANGE, "%ld");
}

void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal)
{
    // Written as "not inside the limits" so that a NaN, which strtod accepts as "nan", fails both
    // comparisons and is refused. CheckRange is not used because "%.*g" takes the digit count as
    // an extra argument.
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    FailWith(pDX, AFX_IDP_PARSE_REAL_RANGE, Formatted("%.*g", DBL_DIG, minVal),
             Formatted("%.*g", DBL_DIG, maxVal));
}

void DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minVal, float maxVal)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    FailWith(pDX, AFX_IDP_PARSE_REAL_RANGE, Formatted("%.*g", FLT_DIG, static_cast<double>(minVal)),
             Formatted("%.*g", FLT_DIG, static_cast<double>(maxVal)));
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    // Loading has nothing to check, so the limit goes to the edit control that the last DDX_ call
    // prepared. Called after a different control's exchange, this would limit the wrong one.
    if (!pDX->m_bSaveAndValidate) {
        if (pDX->m_hWndLastControl != nullptr)
            ::SendMessage(pDX->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
        return;
    }
    // A text of exactly nChars characters passes.
    if (value.GetLength() > nChars)
        FailWith(pDX, AFX_IDP_PARSE_STRING_SIZE, Formatted("%d", nChars));
}
