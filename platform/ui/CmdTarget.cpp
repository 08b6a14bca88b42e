/*
 * Finds the handler for a command or window message in a class's message map, then in its base
 * maps, and calls it. DispatchWindowMessage takes the raw message: WM_COMMAND and WM_NOTIFY are
 * unpacked and go through the virtual OnCmdMsg, while other messages are looked up in the maps
 * directly. A row's nSig selects the type its member pointer is cast back to, so nSig and pfn must
 * agree. Handler results collect in one local value, which reaches the caller only when the
 * message was handled.
 */
#include "platform/ui/CmdTarget.h"

#include "platform/gdi/mfc/DC.h"
#include "platform/ui/CmdUI.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {

// Each kind's handler type, for the cast back from AFX_PMSG.
typedef void (CCmdTarget::*PfnVW)(UINT);
typedef BOOL (CCmdTarget::*PfnBW)(UINT);
typedef void (CCmdTarget::*PfnCmdUI)(CCmdUI*);
typedef LRESULT (CCmdTarget::*PfnLWL)(WPARAM, LPARAM);
typedef void (CCmdTarget::*PfnNotify)(NMHDR*, LRESULT*);
typedef int (CCmdTarget::*PfnIS)(LPCREATESTRUCT);
typedef void (CCmdTarget::*PfnVWII)(UINT, int, int);
typedef void (CCmdTarget::*PfnVWP)(UINT, CPoint);
typedef void (CCmdTarget::*PfnVWWW)(UINT, UINT, UINT);
typedef BOOL (CCmdTarget::*PfnBD)(CDC*);
typedef void (CCmdTarget::*PfnVT)(UINT_PTR);
typedef BOOL (CCmdTarget::*PfnBWSP)(UINT, short, CPoint);

// Lets through just the kinds that have a case in OnCmdMsg's switch; a new command kind has to be
// added in both places.
bool IsCommandKind(UINT_PTR sig)
{
    return sig == AfxSig_vv || sig == AfxSig_vw || sig == AfxSig_cmdui || sig == AfxSig_notify || sig == AfxSig_bw;
}

// Relies on the order of AfxSig: kinds from AfxSig_lwl up count, including larger values that
// DispatchExtendedSignature overrides unpack. Notify and bw (0x100) lie in that range too, so they
// are excluded by name.
bool IsWindowMessageKind(UINT_PTR sig)
{
    return sig == AfxSig_vv || (sig >= AfxSig_lwl && sig != AfxSig_notify && sig != AfxSig_bw);
}

}  // namespace

// The root of the chain: its null base map ends the outer search loops, and its only row is the
// end mark.
const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

// Virtual, so a search begins at the map of the object's own class, not at this empty one.
const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Everything but update-UI packs the message in the high word; 0 there means WM_COMMAND.
    UINT message = 0;
    UINT code = static_cast<UINT>(nCode);
    // For a notify code of -2, MAKELONG(-2, WM_NOTIFY) splits into message WM_NOTIFY and code
    // 0xFFFE, which is what ON_NOTIFY stores. CN_UPDATE_COMMAND_UI (-1) must stay whole as
    // 0xFFFFFFFF to match its rows; split, it would give message 0xFFFF.
    if (nCode != CN_UPDATE_COMMAND_UI) {
        message = HIWORD(code);
        code = LOWORD(code);
    }
    if (message == 0)
        message = WM_COMMAND;

    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr; map = map->pBaseMap) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nSig != AfxSig_end; ++e) {
            if (e->nMessage != message || e->nCode != code || nID < e->nID || nID > e->nLastID ||
                !IsCommandKind(e->nSig))
                continue;
            // A query stops at the first matching row and runs nothing, so an AfxSig_bw row counts
            // as found even if its handler would pass.
            if (pHandlerInfo != nullptr) {
                pHandlerInfo->pTarget = this;
                pHandlerInfo->pmf = e->pfn;
                return TRUE;
            }
            switch (e->nSig) {
            case AfxSig_vv:
                (this->*e->pfn)();
                return TRUE;
            case AfxSig_vw:
                (this->*AfxFromPmsg<PfnVW>(e->pfn))(nID);
                return TRUE;
            case AfxSig_bw:
                // FALSE: the handler passed, and the search goes on in the base maps.
                if ((this->*AfxFromPmsg<PfnBW>(e->pfn))(nID))
                    return TRUE;
                // Continues the row loop, so later rows of this same map are tried before the base
                // maps.
                continue;
            case AfxSig_cmdui: {
                CCmdUI* ui = static_cast<CCmdUI*>(pExtra);
                if (ui == nullptr)
                    return FALSE;
                // Cleared first, so that only a request made by this handler counts.
                ui->m_bContinueRouting = FALSE;
                (this->*AfxFromPmsg<PfnCmdUI>(e->pfn))(ui);
                // A handler that asks for routing to go on leaves the item to the next target.
                BOOL handled = !ui->m_bContinueRouting;
                ui->m_bContinueRouting = FALSE;
                // FALSE here also ends this target's search; the base maps are not tried.
                return handled;
            }
            case AfxSig_notify: {
                AFX_NOTIFY* notify = static_cast<AFX_NOTIFY*>(pExtra);
                if (notify == nullptr)
                    return FALSE;
                (this->*AfxFromPmsg<PfnNotify>(e->pfn))(notify->pNMHDR, notify->pResult);
                return TRUE;
            }
            default:
                return FALSE;
            }
        }
    }
    return FALSE;
}

BOOL CCmdTarget::DispatchExtendedSignature(UINT_PTR, AFX_PMSG, WPARAM, LPARAM, LRESULT*)
{
    return FALSE;
}

BOOL CCmdTarget::DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT result = 0;
    BOOL handled = FALSE;

    if (message == WM_COMMAND) {
        UINT id = LOWORD(wParam);
        int code = HIWORD(wParam);
        // Menus (code 0) and accelerators (code 1) have no control window: both are commands.
        if (lParam == 0) {
            // A menu or accelerator command with id 0 never reaches OnCmdMsg.
            if (id == 0)
                return FALSE;
            // An accelerator's code 1 would otherwise miss the ON_COMMAND rows, which hold code 0.
            code = CN_COMMAND;
        }
        handled = OnCmdMsg(id, code, nullptr, nullptr);
        result = 1;
    } else if (message == WM_NOTIFY) {
        NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
        if (header == nullptr)
            return FALSE;
        // The handler writes its answer through this pointer into the local result, copied out at
        // the end.
        AFX_NOTIFY notify = {&result, header};
        handled = OnCmdMsg(static_cast<UINT>(header->idFrom), MAKELONG(header->code, WM_NOTIFY), &notify,
                           nullptr);
    } else {
        const AFX_MSGMAP_ENTRY* found = nullptr;
        UINT_PTR sig = AfxSig_end;
        // The break below leaves only the row loop; testing found here keeps a base class's row
        // from replacing the derived one.
        for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr && found == nullptr; map = map->pBaseMap) {
            for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nSig != AfxSig_end; ++e) {
                if (e->nMessage == AFX_REGISTERED_MESSAGE) {
                    // The id is read through the pointer at each dispatch, so it may be registered
                    // after the map was built; 0 means not yet registered and matches nothing.
                    UINT registered = *reinterpret_cast<const UINT*>(e->nSig);
                    if (registered != 0 && registered == message) {
                        found = e;
                        // nSig holds an address here, so the kind is set by hand.
                        sig = AfxSig_lwl;
                        break;
                    }
                } else if (e->nMessage == message && IsWindowMessageKind(e->nSig)) {
                    found = e;
                    sig = e->nSig;
                    break;
                }
            }
        }
        if (found == nullptr)
            return FALSE;

        AFX_PMSG pfn = found->pfn;
        // Finding a row is enough: a handler returning FALSE or 0 still counts as handled, and
        // void handlers leave result at 0.
        handled = TRUE;
        switch (sig) {
        case AfxSig_vv:
            (this->*pfn)();
            break;
        case AfxSig_lwl:
            result = (this->*AfxFromPmsg<PfnLWL>(pfn))(wParam, lParam);
            break;
        case AfxSig_is:
            result = (this->*AfxFromPmsg<PfnIS>(pfn))(reinterpret_cast<LPCREATESTRUCT>(lParam));
            break;
        case AfxSig_vwii:
            (this->*AfxFromPmsg<PfnVWII>(pfn))(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
            break;
        // Coordinates are sign-extended, so a low word of 0xFFFF becomes x = -1; the LOWORD and
        // HIWORD of the size case above stay 0 to 65535.
        case AfxSig_vwp:
            (this->*AfxFromPmsg<PfnVWP>(pfn))(static_cast<UINT>(wParam),
                                                    CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
            break;
        case AfxSig_vwww:
            (this->*AfxFromPmsg<PfnVWWW>(pfn))(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
            break;
        case AfxSig_bD:
            result = (this->*AfxFromPmsg<PfnBD>(pfn))(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
            break;
        case AfxSig_vt:
            (this->*AfxFromPmsg<PfnVT>(pfn))(wParam);
            break;
        case AfxSig_bwsp:
            result = (this->*AfxFromPmsg<PfnBWSP>(pfn))(LOWORD(wParam), GET_WHEEL_DELTA_WPARAM(wParam),
                                                             CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
            break;
        default:
            // The override decides whether the message counts as handled; the base version refuses
            // every kind.
            handled = DispatchExtendedSignature(sig, pfn, wParam, lParam, &result);
            break;
        }
    }

    // When nothing handled the message, the caller's *pResult keeps its old value.
    if (handled && pResult != nullptr)
        *pResult = result;
    return handled;
}
