// Message-map machinery and command dispatch: the base of every class that handles commands.
#pragma once

#include "platform/mfc/Object.h"
#include "platform/mfc/Point.h"
#include "platform/ui/MessageRecords.h"
#include "platform/ui/WindowMessages.h"

class CCmdTarget;
class CCmdUI;
class CDC;

// Notification codes OnCmdMsg takes for WM_COMMAND.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI (-1)

typedef void (CCmdTarget::*AFX_PMSG)();

// How a handler is called: each entry's member pointer is cast back by its kind.
enum AfxSig : UINT_PTR {
    AfxSig_end = 0,
    AfxSig_vv,      // void ()
    AfxSig_vw,      // void (UINT id)             command ranges
    AfxSig_cmdui,   // void (CCmdUI*)
    AfxSig_lwl,     // LRESULT (WPARAM, LPARAM)
    AfxSig_notify,  // void (NMHDR*, LRESULT*)
    AfxSig_is,      // int (LPCREATESTRUCT)
    AfxSig_vwii,    // void (UINT, int, int)
    AfxSig_vwp,     // void (UINT, CPoint)
    AfxSig_vwww,    // void (UINT, UINT, UINT)
    AfxSig_bD,      // BOOL (CDC*)
    AfxSig_vt,      // void (UINT_PTR)
    AfxSig_bwsp,    // BOOL (UINT, short, CPoint)
};

// Extended commands: BOOL (UINT id); FALSE lets routing go on to the next target.
#define AfxSig_bw static_cast<UINT_PTR>(0x100)

// One row of a message map. A registered message has nMessage 0xC000 and nSig pointing at the
// variable that holds its id, as the id is only known once the program runs.
struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode;
    UINT nID;
    UINT nLastID;
    UINT_PTR nSig;
    AFX_PMSG pfn;
};

// A class's entries and the map of its base class, searched after them.
struct AFX_MSGMAP {
    const AFX_MSGMAP* pBaseMap;
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Filled instead of calling the handler when a caller only asks whether one exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    AFX_PMSG pmf;
};

// The extra argument OnCmdMsg takes for WM_NOTIFY.
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

#define AFX_REGISTERED_MESSAGE 0xC000u

// Member pointers cast to another member-pointer type and back are exact; GCC warns on each such
// cast, so the two directions live here, once.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
template <typename Pfn>
inline AFX_PMSG AfxToPmsg(Pfn pfn)
{
    return reinterpret_cast<AFX_PMSG>(pfn);
}
template <typename Pfn>
inline Pfn AfxFromPmsg(AFX_PMSG pfn)
{
    return reinterpret_cast<Pfn>(pfn);
}
#pragma GCC diagnostic pop

#define DECLARE_MESSAGE_MAP()                          \
protected:                                             \
    static const AFX_MSGMAP* GetThisMessageMap();      \
    const AFX_MSGMAP* GetMessageMap() const override;

// Function-local statics: a map is built on first use, whatever order the files start in.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                           \
    {                                                                         \
        typedef theClass ThisClass;                                           \
        typedef baseClass TheBaseClass;                                       \
        static_cast<void>(sizeof(ThisClass));                                 \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                      \
        {0, 0, 0, 0, AfxSig_end, nullptr}};                                    \
        static const AFX_MSGMAP messageMap = {TheBaseClass::GetThisMessageMap(), \
                                              &_messageEntries[0]};            \
        return &messageMap;                                                    \
    }

// The static_cast checks the handler's signature and picks the overload that has it.
#define AFX_MSG_PFN(signature, memberFxn) AfxToPmsg(static_cast<signature>(&ThisClass::memberFxn))

#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(id), AfxSig_vv, \
     AFX_MSG_PFN(void (CCmdTarget::*)(), memberFxn)},
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(idLast), AfxSig_vw, \
     AFX_MSG_PFN(void (CCmdTarget::*)(UINT), memberFxn)},
#define ON_COMMAND_EX(id, memberFxn) \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(id), AfxSig_bw, \
     AFX_MSG_PFN(BOOL (CCmdTarget::*)(UINT), memberFxn)},
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn) \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(idLast), AfxSig_bw, \
     AFX_MSG_PFN(BOOL (CCmdTarget::*)(UINT), memberFxn)},
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    {WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), static_cast<UINT>(id), static_cast<UINT>(id), \
     AfxSig_cmdui, AFX_MSG_PFN(void (CCmdTarget::*)(CCmdUI*), memberFxn)},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
    {WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), static_cast<UINT>(id), static_cast<UINT>(idLast), \
     AfxSig_cmdui, AFX_MSG_PFN(void (CCmdTarget::*)(CCmdUI*), memberFxn)},
#define ON_CONTROL(notifyCode, id, memberFxn) \
    {WM_COMMAND, static_cast<UINT>(notifyCode), static_cast<UINT>(id), static_cast<UINT>(id), AfxSig_vv, \
     AFX_MSG_PFN(void (CCmdTarget::*)(), memberFxn)},
// Notify codes are negative ints; like OnCmdMsg's packed code, only their low word is kept.
#define ON_NOTIFY(wNotifyCode, id, memberFxn) \
    {WM_NOTIFY, static_cast<WORD>(static_cast<int>(wNotifyCode)), static_cast<UINT>(id), \
     static_cast<UINT>(id), AfxSig_notify, AFX_MSG_PFN(void (CCmdTarget::*)(NMHDR*, LRESULT*), memberFxn)},
#define ON_MESSAGE(message, memberFxn) \
    {static_cast<UINT>(message), 0, 0, 0, AfxSig_lwl, \
     AFX_MSG_PFN(LRESULT (CCmdTarget::*)(WPARAM, LPARAM), memberFxn)},
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn) \
    {AFX_REGISTERED_MESSAGE, 0, 0, 0, reinterpret_cast<UINT_PTR>(static_cast<const UINT*>(&nMessageVariable)), \
     AFX_MSG_PFN(LRESULT (CCmdTarget::*)(WPARAM, LPARAM), memberFxn)},

#define AFX_ON_WM(message, sig, signature, memberFxn) \
    {message, 0, 0, 0, sig, AFX_MSG_PFN(signature, memberFxn)},
#define ON_WM_CREATE() AFX_ON_WM(WM_CREATE, AfxSig_is, int (CCmdTarget::*)(LPCREATESTRUCT), OnCreate)
#define ON_WM_DESTROY() AFX_ON_WM(WM_DESTROY, AfxSig_vv, void (CCmdTarget::*)(), OnDestroy)
#define ON_WM_CLOSE() AFX_ON_WM(WM_CLOSE, AfxSig_vv, void (CCmdTarget::*)(), OnClose)
#define ON_WM_PAINT() AFX_ON_WM(WM_PAINT, AfxSig_vv, void (CCmdTarget::*)(), OnPaint)
#define ON_WM_SIZE() AFX_ON_WM(WM_SIZE, AfxSig_vwii, void (CCmdTarget::*)(UINT, int, int), OnSize)
#define ON_WM_ERASEBKGND() AFX_ON_WM(WM_ERASEBKGND, AfxSig_bD, BOOL (CCmdTarget::*)(CDC*), OnEraseBkgnd)
#define ON_WM_TIMER() AFX_ON_WM(WM_TIMER, AfxSig_vt, void (CCmdTarget::*)(UINT_PTR), OnTimer)
#define ON_WM_KEYDOWN() AFX_ON_WM(WM_KEYDOWN, AfxSig_vwww, void (CCmdTarget::*)(UINT, UINT, UINT), OnKeyDown)
#define ON_WM_KEYUP() AFX_ON_WM(WM_KEYUP, AfxSig_vwww, void (CCmdTarget::*)(UINT, UINT, UINT), OnKeyUp)
#define ON_WM_CHAR() AFX_ON_WM(WM_CHAR, AfxSig_vwww, void (CCmdTarget::*)(UINT, UINT, UINT), OnChar)
#define ON_WM_MOUSEMOVE() AFX_ON_WM(WM_MOUSEMOVE, AfxSig_vwp, void (CCmdTarget::*)(UINT, CPoint), OnMouseMove)
#define ON_WM_LBUTTONDOWN() \
    AFX_ON_WM(WM_LBUTTONDOWN, AfxSig_vwp, void (CCmdTarget::*)(UINT, CPoint), OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_ON_WM(WM_LBUTTONUP, AfxSig_vwp, void (CCmdTarget::*)(UINT, CPoint), OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() \
    AFX_ON_WM(WM_LBUTTONDBLCLK, AfxSig_vwp, void (CCmdTarget::*)(UINT, CPoint), OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() \
    AFX_ON_WM(WM_RBUTTONDOWN, AfxSig_vwp, void (CCmdTarget::*)(UINT, CPoint), OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_ON_WM(WM_RBUTTONUP, AfxSig_vwp, void (CCmdTarget::*)(UINT, CPoint), OnRButtonUp)
#define ON_WM_MOUSEWHEEL() \
    AFX_ON_WM(WM_MOUSEWHEEL, AfxSig_bwsp, BOOL (CCmdTarget::*)(UINT, short, CPoint), OnMouseWheel)

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;

    // Runs the command or update-UI handler for id; code is CN_COMMAND, CN_UPDATE_COMMAND_UI, a
    // control notification, or MAKELONG(notify code, WM_NOTIFY). TRUE when handled.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // Runs the map's handler for a window message; WM_COMMAND and WM_NOTIFY are unpacked and go
    // through OnCmdMsg so routing overrides see them. TRUE with *pResult set when handled.
    BOOL DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
    // Handler kinds beyond this class's (those taking windows, menus, scroll bars) are unpacked by
    // the class that knows them; FALSE when the kind is unknown.
    virtual BOOL DispatchExtendedSignature(UINT_PTR sig, AFX_PMSG pfn, WPARAM wParam, LPARAM lParam,
                                           LRESULT* pResult);
};
