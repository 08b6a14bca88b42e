// Message-map entries for dialogs and their controls: control notifications, owner draw and
// control colours. Windows that use the owner-draw and colour entries unpack them through
// DispatchControlSignature (CDialog and CPropertySheet do).
#pragma once

#include "platform/ui/ControlMessages.h"
#include "platform/ui/WindowMapEntries.h"

class CDC;

// Kept apart from the window kinds' numbers, which grow with CWnd.
enum AfxControlSig : UINT_PTR {
    // The kinds after this one count on from it, 0x301 and 0x302, so a new kind goes at the end
    // and needs its own case in DispatchControlSignature.
    AfxSig_vOWNER = 0x300,   // void (int, LPDRAWITEMSTRUCT)      WM_DRAWITEM
    AfxSig_vMEASURE,         // void (int, LPMEASUREITEMSTRUCT)   WM_MEASUREITEM
    // One kind serves all the colour messages; the message number passed to the dispatcher tells
    // them apart.
    AfxSig_hDWw,             // HBRUSH (CDC*, CWnd*, UINT)        WM_CTLCOLOR*
};

// Unpacks the kinds above; FALSE for any other kind.
BOOL DispatchControlSignature(CCmdTarget* target, UINT_PTR sig, AFX_PMSG pfn, UINT message, WPARAM wParam,
                              LPARAM lParam, LRESULT* pResult);

// The handler's name is fixed, so the class that uses the entry must have an OnDrawItem. The
// signature written here has to stay the same as PfnOwner in the dispatcher, which casts the
// stored pointer back to that type before calling it.
#define ON_WM_DRAWITEM() \
    AFX_ON_WM(WM_DRAWITEM, AfxSig_vOWNER, void (CCmdTarget::*)(int, LPDRAWITEMSTRUCT), OnDrawItem)
#define ON_WM_MEASUREITEM() \
    AFX_ON_WM(WM_MEASUREITEM, AfxSig_vMEASURE, void (CCmdTarget::*)(int, LPMEASUREITEMSTRUCT), OnMeasureItem)
#define AFX_ON_CTLCOLOR(message) AFX_ON_WM(message, AfxSig_hDWw, HBRUSH (CCmdTarget::*)(CDC*, CWnd*, UINT), OnCtlColor)
// Expands to seven entries that share one OnCtlColor, which tells the kinds of control apart by
// its UINT argument. A colour message left out of this list would never reach the handler.
#define ON_WM_CTLCOLOR()                                                                                \
    AFX_ON_CTLCOLOR(WM_CTLCOLORMSGBOX) AFX_ON_CTLCOLOR(WM_CTLCOLOREDIT) AFX_ON_CTLCOLOR(WM_CTLCOLORLISTBOX) \
    AFX_ON_CTLCOLOR(WM_CTLCOLORBTN) AFX_ON_CTLCOLOR(WM_CTLCOLORDLG) AFX_ON_CTLCOLOR(WM_CTLCOLORSCROLLBAR)  \
    AFX_ON_CTLCOLOR(WM_CTLCOLORSTATIC)

// One handler serves every id from id to idLast, both included: 100 and 103 cover four controls.
// AfxSig_vw passes it the id, which is how it knows the control that sent the notification. The
// casts are needed because a negative code, such as CBN_ERRSPACE, may not be narrowed to UINT
// inside braces.
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn) \
    {WM_COMMAND, static_cast<UINT>(wNotifyCode), static_cast<UINT>(id), static_cast<UINT>(idLast), AfxSig_vw, \
     AFX_MSG_PFN(void (CCmdTarget::*)(UINT), memberFxn)},

// BN_CLICKED is 0, the code a menu choice also carries in WM_COMMAND, so the code alone does not
// tell a button from a menu command with the same id.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
// EN_UPDATE comes before the edit control shows altered text and EN_CHANGE after it.
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
// A static control sends these only when it has the SS_NOTIFY style.
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)
// Combo box and list box codes overlap without matching, so the macro must fit the control:
// ON_LBN_SETFOCUS used on a combo box would wait for code 4, which is CBN_KILLFOCUS there.
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
// A list box sends its selection and double-click codes only when it has the LBS_NOTIFY style.
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
