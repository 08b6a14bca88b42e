/*
 * Calls the handler of a control-related message map entry, turning the raw wParam and lParam into
 * the typed arguments it declares. The entry's kind alone picks the member-function type its
 * pointer is cast back to, so kind and handler signature must agree.
 */
#include "platform/ui/ControlMapEntries.h"

#include "platform/gdi/mfc/DC.h"
#include "platform/ui/Wnd.h"

namespace {

typedef void (CCmdTarget::*PfnOwner)(int, LPDRAWITEMSTRUCT);
typedef void (CCmdTarget::*PfnMeasure)(int, LPMEASUREITEMSTRUCT);
typedef HBRUSH (CCmdTarget::*PfnCtlColor)(CDC*, CWnd*, UINT);

}  // namespace

BOOL DispatchControlSignature(CCmdTarget* target, UINT_PTR sig, AFX_PMSG pfn, UINT message, WPARAM wParam,
                              LPARAM lParam, LRESULT* pResult)
{
    // *pResult is written only for a kind handled here; after FALSE the caller must not read it as
    // an answer.
    switch (sig) {
    case AfxSig_vOWNER:
        (target->*AfxFromPmsg<PfnOwner>(pfn))(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        *pResult = TRUE;
        return TRUE;
    case AfxSig_vMEASURE:
        (target->*AfxFromPmsg<PfnMeasure>(pfn))(static_cast<int>(wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        *pResult = TRUE;
        return TRUE;
    case AfxSig_hDWw: {
        CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
        CWnd* control = CWnd::FromHandle(reinterpret_cast<HWND>(lParam));
        // The colour messages are consecutive, so the difference is the CTLCOLOR_ kind:
        // WM_CTLCOLORSTATIC gives 0x0138 - 0x0132 = 6, CTLCOLOR_STATIC.
        HBRUSH brush = (target->*AfxFromPmsg<PfnCtlColor>(pfn))(dc, control, message - WM_CTLCOLORMSGBOX);
        *pResult = reinterpret_cast<LRESULT>(brush);
        return TRUE;
    }
    default:
        return FALSE;
    }
}
