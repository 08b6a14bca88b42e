/*
 * Sends command ids and window messages through a two-level message map and checks which handler
 * runs, with what arguments and with what result. The handlers do no real work: they store their
 * arguments in public fields or append a name to one list, and the tests compare these afterwards.
 * Commands go in through OnCmdMsg or, packed as WM_COMMAND, through DispatchWindowMessage, which
 * also takes the other messages and hands the handler's result back through its last argument.
 * Each test builds its own targets, so the registered message id is the only state that outlives a
 * test.
 */
#include "platform/ui/CmdTarget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/mfc/DC.h"
#include "platform/ui/CmdUI.h"
#include "platform/win/RegisteredIds.h"

namespace cmd_target_tests {

namespace {

// This id has an entry in both maps, so it shows which one wins. The next two ids have an entry in
// one map each.
const UINT ID_SHARED = 100;
const UINT ID_BASE_ONLY = 101;
const UINT ID_DERIVED_ONLY = 102;
// Both ends belong to the range: 500 and 509 reach the handler, 499 and 510 do not.
const UINT ID_RANGE_FIRST = 500;
const UINT ID_RANGE_LAST = 509;
const UINT ID_EDIT = 400;
const UINT ID_LIST = 300;
const UINT EN_CHANGE_CODE = 0x0300;
// NMHDR holds its code as an unsigned number, so the tests cast this one: -2 is stored as
// 0xFFFFFFFE and must still match the map entry.
const int NM_CLICK_CODE = -2;
const UINT WM_TEST_PRIVATE = WM_USER + 5;
const UINT WM_BASE_PRIVATE = WM_APP + 1;

// Registered in the test: the entry must read the id when dispatching, not when the map is built.
UINT g_registeredMessage = 0;

class BaseTarget : public CCmdTarget {
public:
    // Kept in the base class so that handlers of both classes write to one list and their order
    // can be compared.
    std::vector<std::string> calls;

protected:
    // Not virtual. DerivedTarget has its own function of this name, so the choice between the two
    // comes from the message maps and not from a virtual call.
    void OnShared() { calls.push_back("base shared"); }
    void OnBaseOnly() { calls.push_back("base only"); }
    // Returns a value that is neither zero nor the 99 the caller starts with, so a result that was
    // never passed on shows up.
    LRESULT OnBasePrivate(WPARAM, LPARAM) { calls.push_back("base private"); return 7; }
    void OnPaint() { calls.push_back("base paint"); }

    DECLARE_MESSAGE_MAP()
};

// The second argument names the class whose map is searched when no entry here matches.
BEGIN_MESSAGE_MAP(BaseTarget, CCmdTarget)
    ON_COMMAND(ID_SHARED, OnShared)
    ON_COMMAND(ID_BASE_ONLY, OnBaseOnly)
    ON_MESSAGE(WM_BASE_PRIVATE, OnBasePrivate)
    ON_WM_PAINT()
END_MESSAGE_MAP()

class DerivedTarget : public BaseTarget {
public:
    // The fields start at zero or null, so a handler that never ran can be told from one that did.
    UINT rangeId = 0;
    CREATESTRUCT* created = nullptr;
    UINT sizeType = 0;
    int sizeCx = 0, sizeCy = 0;
    UINT mouseFlags = 0;
    CPoint mousePoint;
    UINT keyChar = 0, keyRepeat = 0, keyFlags = 0;
    CDC* erased = nullptr;
    UINT_PTR timerId = 0;
    short wheelDelta = 0;
    WPARAM privateW = 0;
    LPARAM privateL = 0;
    NMHDR* notified = nullptr;

protected:
    void OnShared() { calls.push_back("derived shared"); }
    void OnDerivedOnly() { calls.push_back("derived only"); }
    void OnRange(UINT id) { rangeId = id; }
    void OnEditChange() { calls.push_back("edit change"); }
    // A notify handler returns nothing itself; its result travels through the pointer.
    void OnListClick(NMHDR* header, LRESULT* result)
    {
        notified = header;
        *result = 42;
    }
    LRESULT OnPrivate(WPARAM w, LPARAM l)
    {
        privateW = w;
        privateL = l;
        // A negative result shows that the sign survives on the way back to the caller.
        return -3;
    }
    // Doubles its argument, so one number checks both directions: 21 goes in and 42 comes back.
    LRESULT OnRegistered(WPARAM w, LPARAM) { return static_cast<LRESULT>(w) * 2; }
    int OnCreate(LPCREATESTRUCT cs)
    {
        created = cs;
        return -1;
    }
    void OnSize(UINT type, int cx, int cy)
    {
        sizeType = type;
        sizeCx = cx;
        sizeCy = cy;
    }
    void OnLButtonDown(UINT flags, CPoint point)
    {
        calls.push_back("lbuttondown");
        mouseFlags = flags;
        mousePoint = point;
    }
    void OnMouseMove(UINT flags, CPoint point)
    {
        calls.push_back("mousemove");
        mouseFlags = flags;
        mousePoint = point;
    }
    void OnKeyDown(UINT ch, UINT repeat, UINT flags)
    {
        calls.push_back("keydown");
        keyChar = ch;
        keyRepeat = repeat;
        keyFlags = flags;
    }
    void OnChar(UINT ch, UINT repeat, UINT flags)
    {
        calls.push_back("char");
        keyChar = ch;
        keyRepeat = repeat;
        keyFlags = flags;
    }
    // Keeps just the pointer, so it may be compared only while the caller's CDC exists.
    BOOL OnEraseBkgnd(CDC* dc)
    {
        erased = dc;
        return TRUE;
    }
    void OnTimer(UINT_PTR id) { timerId = id; }
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point)
    {
        mouseFlags = flags;
        wheelDelta = delta;
        mousePoint = point;
        return TRUE;
    }

    DECLARE_MESSAGE_MAP()
};

// WM_PAINT, WM_BASE_PRIVATE and ID_BASE_ONLY have no entry here, so a derived object can reach
// them only through the base map.
BEGIN_MESSAGE_MAP(DerivedTarget, BaseTarget)
    ON_COMMAND(ID_SHARED, OnShared)
    ON_COMMAND(ID_DERIVED_ONLY, OnDerivedOnly)
    ON_COMMAND_RANGE(ID_RANGE_FIRST, ID_RANGE_LAST, OnRange)
    ON_CONTROL(EN_CHANGE_CODE, ID_EDIT, OnEditChange)
    ON_NOTIFY(NM_CLICK_CODE, ID_LIST, OnListClick)
    ON_MESSAGE(WM_TEST_PRIVATE, OnPrivate)
    ON_REGISTERED_MESSAGE(g_registeredMessage, OnRegistered)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_ERASEBKGND()
    ON_WM_TIMER()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

}  // namespace

TEST(CmdTargetTest, DerivedMapOverridesBaseAndFallsBackForOtherIds)
{
    DerivedTarget target;
    EXPECT_TRUE(target.OnCmdMsg(ID_SHARED, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(target.OnCmdMsg(ID_BASE_ONLY, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(target.OnCmdMsg(ID_DERIVED_ONLY, CN_COMMAND, nullptr, nullptr));
    // 999 is in neither map, so the search runs to the end of the chain and reports the command as
    // unhandled.
    EXPECT_FALSE(target.OnCmdMsg(999, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(target.calls, (std::vector<std::string>{"derived shared", "base only", "derived only"}));

    // The chain runs upwards only: a plain base object uses its own handler for the shared id and
    // knows nothing of the derived one.
    BaseTarget base;
    EXPECT_TRUE(base.OnCmdMsg(ID_SHARED, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(base.OnCmdMsg(ID_DERIVED_ONLY, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(base.calls, (std::vector<std::string>{"base shared"}));

    // Window messages chain the same way.
    LRESULT result = 99;
    EXPECT_TRUE(target.DispatchWindowMessage(WM_BASE_PRIVATE, 0, 0, &result));
    EXPECT_EQ(result, 7);
    // OnPaint returns nothing, yet the result must be written: 0 replaces the 7 left by the call
    // before.
    EXPECT_TRUE(target.DispatchWindowMessage(WM_PAINT, 0, 0, &result));
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(base.DispatchWindowMessage(WM_SIZE, 0, 0, &result));
    // The root class on its own has no handler for the id, so the search must end there with
    // FALSE.
    EXPECT_FALSE(CCmdTarget().OnCmdMsg(ID_SHARED, CN_COMMAND, nullptr, nullptr));
}

TEST(CmdTargetTest, HandlerInfoReportsTheTargetWithoutCallingIt)
{
    DerivedTarget target;
    // Both members start null, so the checks below pass only if the call fills them in.
    AFX_CMDHANDLERINFO info = {nullptr, nullptr};
    // With a handler info the call only asks who would handle the command. The entry sits in the
    // base map, but the reported target must still be the whole derived object.
    EXPECT_TRUE(target.OnCmdMsg(ID_BASE_ONLY, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &target);
    EXPECT_NE(info.pmf, nullptr);
    EXPECT_TRUE(target.calls.empty());
}

TEST(CmdTargetTest, CommandRangePassesTheIdAndStopsAtItsEnds)
{
    DerivedTarget target;
    EXPECT_TRUE(target.OnCmdMsg(ID_RANGE_FIRST, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(target.rangeId, ID_RANGE_FIRST);
    EXPECT_TRUE(target.OnCmdMsg(ID_RANGE_LAST, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(target.rangeId, ID_RANGE_LAST);
    // Cleared because it still holds 509 from the last call; a handler wrongly run for 499 or 510
    // would then leave its id here.
    target.rangeId = 0;
    EXPECT_FALSE(target.OnCmdMsg(ID_RANGE_FIRST - 1, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(target.OnCmdMsg(ID_RANGE_LAST + 1, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(target.rangeId, 0u);
}

TEST(CmdTargetTest, CommandMessagesAreUnpackedAndRouted)
{
    DerivedTarget target;
    LRESULT result = 0;
    // A menu command: no control, code 0.
    EXPECT_TRUE(target.DispatchWindowMessage(WM_COMMAND, MAKEWPARAM(ID_DERIVED_ONLY, 0), 0, &result));
    // An accelerator: code 1, still a plain command.
    EXPECT_TRUE(target.DispatchWindowMessage(WM_COMMAND, MAKEWPARAM(ID_RANGE_FIRST + 3, 1), 0, &result));
    // The id is the low word of WPARAM and the code the high word, so 503 arrives without the
    // accelerator's 1 mixed in.
    EXPECT_EQ(target.rangeId, ID_RANGE_FIRST + 3);
    // A control notification reaches ON_CONTROL, and only with its own code.
    int control = 0;
    // A nonzero LPARAM marks the message as coming from a control. This is the address of an int
    // and not a window handle, so routing has to work without a real window behind it.
    LPARAM fromControl = reinterpret_cast<LPARAM>(&control);
    EXPECT_TRUE(target.DispatchWindowMessage(WM_COMMAND, MAKEWPARAM(ID_EDIT, EN_CHANGE_CODE), fromControl, &result));
    EXPECT_FALSE(target.DispatchWindowMessage(WM_COMMAND, MAKEWPARAM(ID_EDIT, 0x0100), fromControl, &result));
    // ID_EDIT has an ON_CONTROL entry but no ON_COMMAND one, so the same id sent as a plain
    // command finds nothing.
    EXPECT_FALSE(target.OnCmdMsg(ID_EDIT, CN_COMMAND, nullptr, nullptr));
    // A control's notification is not a menu command for the same id.
    EXPECT_FALSE(target.DispatchWindowMessage(WM_COMMAND, MAKEWPARAM(ID_DERIVED_ONLY, EN_CHANGE_CODE), fromControl,
                                              &result));
    // The range command is absent because OnRange stores the id instead of adding a name. The
    // rejected messages must have added nothing.
    EXPECT_EQ(target.calls, (std::vector<std::string>{"derived only", "edit change"}));
}

TEST(CmdTargetTest, NotifyMatchesCodeAndIdAndSetsResult)
{
    DerivedTarget target;
    // The members are the sending window, the control id and the code. Both id and code have to
    // match the entry, and the two headers further down each change one of them.
    NMHDR header = {nullptr, ID_LIST, static_cast<UINT>(NM_CLICK_CODE)};
    LRESULT result = -1;
    EXPECT_TRUE(target.DispatchWindowMessage(WM_NOTIFY, ID_LIST, reinterpret_cast<LPARAM>(&header), &result));
    EXPECT_EQ(target.notified, &header);
    EXPECT_EQ(result, 42);

    target.notified = nullptr;
    NMHDR otherCode = {nullptr, ID_LIST, static_cast<UINT>(-5)};
    EXPECT_FALSE(target.DispatchWindowMessage(WM_NOTIFY, ID_LIST, reinterpret_cast<LPARAM>(&otherCode), &result));
    NMHDR otherId = {nullptr, ID_LIST + 1, static_cast<UINT>(NM_CLICK_CODE)};
    EXPECT_FALSE(target.DispatchWindowMessage(WM_NOTIFY, ID_LIST + 1, reinterpret_cast<LPARAM>(&otherId), &result));
    EXPECT_EQ(target.notified, nullptr);
    // A zero LPARAM means there is no header to read, so the message must be reported as unhandled
    // before any member is touched.
    EXPECT_FALSE(target.DispatchWindowMessage(WM_NOTIFY, 0, 0, &result));
}

TEST(CmdTargetTest, PrivateAndRegisteredMessagesPassParametersAndResult)
{
    DerivedTarget target;
    LRESULT result = 0;
    // The WPARAM has bit 31 set and the LPARAM is negative, so a wrong cast on the way would
    // change one of them.
    EXPECT_TRUE(target.DispatchWindowMessage(WM_TEST_PRIVATE, 0xDEADBEEF, -12345, &result));
    EXPECT_EQ(target.privateW, 0xDEADBEEFu);
    EXPECT_EQ(target.privateL, -12345);
    EXPECT_EQ(result, -3);

    // Unregistered (0), the entry matches nothing, not even WM_NULL.
    EXPECT_FALSE(target.DispatchWindowMessage(WM_NULL, 21, 0, &result));
    // This must follow the check with id 0 above, since from here on the entry reads a real id
    // from the global.
    g_registeredMessage = RegisterWindowMessage("QuillomarkCmdTargetTest");
    // Registered ids start at 0xC000 and a failed registration gives 0. The test stops here then,
    // because the calls below would prove nothing.
    ASSERT_GE(g_registeredMessage, 0xC000u);
    EXPECT_TRUE(target.DispatchWindowMessage(g_registeredMessage, 21, 0, &result));
    EXPECT_EQ(result, 42);
    // Another registered id, or the marker value itself, is not this entry.
    UINT other = RegisterWindowMessage("QuillomarkCmdTargetTestOther");
    EXPECT_FALSE(target.DispatchWindowMessage(other, 21, 0, &result));
    // A registered id may happen to equal the marker, and then the entry would rightly match, so
    // the check is skipped in that case.
    if (g_registeredMessage != AFX_REGISTERED_MESSAGE) {
        EXPECT_FALSE(target.DispatchWindowMessage(AFX_REGISTERED_MESSAGE, 21, 0, &result));
    }
}

TEST(CmdTargetTest, WindowMessagesUnpackTheirParameters)
{
    DerivedTarget target;
    LRESULT result = 0;

    CREATESTRUCT cs = {};
    cs.cx = 640;
    EXPECT_TRUE(target.DispatchWindowMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs), &result));
    EXPECT_EQ(target.created, &cs);
    EXPECT_EQ(result, -1);

    // Sizes are unsigned words: 40000 stays 40000.
    EXPECT_TRUE(target.DispatchWindowMessage(WM_SIZE, 2, MAKELPARAM(40000, 300), &result));
    EXPECT_EQ(target.sizeType, 2u);
    // Read as a signed word, 40000 would come out as -25536.
    EXPECT_EQ(target.sizeCx, 40000);
    EXPECT_EQ(target.sizeCy, 300);

    // Mouse positions are signed: a capture drag left of and above the window is negative.
    EXPECT_TRUE(target.DispatchWindowMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT,
                                             MAKELPARAM(static_cast<WORD>(-5), 70), &result));
    EXPECT_EQ(target.mouseFlags, static_cast<UINT>(MK_LBUTTON | MK_SHIFT));
    // -5 is packed as the word 0xFFFB and has to be widened with its sign, or x would be 65531.
    EXPECT_EQ(target.mousePoint, CPoint(-5, 70));
    EXPECT_TRUE(target.DispatchWindowMessage(WM_MOUSEMOVE, MK_CONTROL, MAKELPARAM(12, static_cast<WORD>(-32768)),
                                             &result));
    EXPECT_EQ(target.mouseFlags, static_cast<UINT>(MK_CONTROL));
    // -32768 is the lowest value a signed word can hold.
    EXPECT_EQ(target.mousePoint, CPoint(12, -32768));
    EXPECT_FALSE(target.DispatchWindowMessage(WM_LBUTTONUP, 0, 0, &result));

    EXPECT_TRUE(target.DispatchWindowMessage(WM_KEYDOWN, 0x41, MAKELPARAM(3, 0xC01E), &result));
    EXPECT_EQ(target.keyChar, 0x41u);
    // The repeat count is the low word of LPARAM and the flags are the high word. The flags stay
    // unsigned, so 0xC01E keeps its top bits without a sign.
    EXPECT_EQ(target.keyRepeat, 3u);
    EXPECT_EQ(target.keyFlags, 0xC01Eu);
    EXPECT_TRUE(target.DispatchWindowMessage(WM_CHAR, 'a', MAKELPARAM(1, 0x1E), &result));
    EXPECT_EQ(target.keyChar, static_cast<UINT>('a'));
    EXPECT_EQ(target.keyFlags, 0x1Eu);

    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_TRUE(target.DispatchWindowMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0, &result));
    // The message carries only the HDC, yet the handler must receive the very CDC object that owns
    // it, not another wrapper around the same handle.
    EXPECT_EQ(target.erased, &dc);
    EXPECT_EQ(result, TRUE);

    EXPECT_TRUE(target.DispatchWindowMessage(WM_TIMER, 0x12345678u, 0, &result));
    // The id is wider than 16 bits, so cutting it to a word would leave 0x5678.
    EXPECT_EQ(target.timerId, 0x12345678u);

    EXPECT_TRUE(target.DispatchWindowMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_MBUTTON, static_cast<WORD>(-WHEEL_DELTA)),
                                             MAKELPARAM(static_cast<WORD>(-100), 200), &result));
    EXPECT_EQ(target.mouseFlags, static_cast<UINT>(MK_MBUTTON));
    // The high word of WPARAM is signed, so turning the wheel back by one notch gives -120 and not
    // 65416.
    EXPECT_EQ(target.wheelDelta, -WHEEL_DELTA);
    // The point arrives as it was packed, with no conversion between screen and window
    // coordinates.
    EXPECT_EQ(target.mousePoint, CPoint(-100, 200));

    // Only these four handlers add a name. The others are checked through their fields, and the
    // unhandled WM_LBUTTONUP must leave no trace.
    EXPECT_EQ(target.calls, (std::vector<std::string>{"lbuttondown", "mousemove", "keydown", "char"}));
}

TEST(CmdTargetTest, RuntimeClassDerivesFromCObject)
{
    CCmdTarget target;
    EXPECT_TRUE(target.IsKindOf(RUNTIME_CLASS(CCmdTarget)));
    EXPECT_TRUE(target.IsKindOf(RUNTIME_CLASS(CObject)));
}

}  // namespace cmd_target_tests
