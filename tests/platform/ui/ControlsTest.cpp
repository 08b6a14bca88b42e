// The common controls and owner drawing, in dialogs made from templates.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QScrollBar>
#include <QListWidget>
#include <QSlider>
#include <QTabBar>
#include <QTest>

#include <string>
#include <vector>

#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/WindowApi.h"
#include "../../data/ui/SheetsResource.h"

namespace controls_tests {

namespace {

// Runs the control wrappers inside live modal dialogs and checks the state of each control
// together with the messages its parent received. Dialog tests install a hook through
// ModalLoop::SetTestHook before DoModal; the hook does its work while the dialog is up and ends by
// sending IDCANCEL, which makes DoModal return. The two dialog classes serve as recorders: their
// message handlers append to vectors which the tests read during the run or afterwards. Switches
// on the second dialog let a test refuse or alter what a control proposes. The image list test
// needs no dialog and compares pixels in a memory DC.
struct DrawCall {
    UINT ctlType;
    UINT ctlId;
    UINT itemId;
    UINT state;
    ULONG_PTR data;
};

// Paints each item in the colour its item data holds.
class COwnerDrawDialog : public CDialog {
public:
    COwnerDrawDialog() : CDialog(IDD_OWNERDRAW_TEST) {}
    std::vector<DrawCall> m_draws;
    std::vector<MEASUREITEMSTRUCT> m_measures;

protected:
    void OnDrawItem(int, LPDRAWITEMSTRUCT item)
    {
        m_draws.push_back({item->CtlType, item->CtlID, item->itemID, item->itemState, item->itemData});
        // The item data is the colour itself, so the pixels on screen can be traced back to the
        // value the test added.
        CDC::FromHandle(item->hDC)->FillSolidRect(&item->rcItem, static_cast<COLORREF>(item->itemData));
    }
    void OnMeasureItem(int, LPMEASUREITEMSTRUCT item)
    {
        // The copy is taken before the height is filled in, so the record holds the request as it
        // arrived.
        m_measures.push_back(*item);
        // The list test relies on this height: with rows of 20, y = 10 lies in row 0 and y = 30 in
        // row 1.
        item->itemHeight = 20;
    }
    DECLARE_MESSAGE_MAP()
};

// The handlers override nothing; these entries are what connects them to the messages.
BEGIN_MESSAGE_MAP(COwnerDrawDialog, CDialog)
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
END_MESSAGE_MAP()

class ControlsTest : public ::testing::Test {
protected:
    // Hooks capture locals of their test by reference, so none may survive into the next test,
    // even when an assertion ends this one early.
    void TearDown() override { ModalLoop::SetTestHook({}); }
};

TEST_F(ControlsTest, OwnerDrawnListAndComboAskTheParentToMeasureAndPaintTheirItems)
{
    COwnerDrawDialog dialog;
    QImage listPixels, comboPixels;
    int listHeight = 0;
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        auto* list = static_cast<CListBox*>(wnd->GetDlgItem(IDC_OD_LIST));
        auto* combo = static_cast<CComboBox*>(wnd->GetDlgItem(IDC_OD_COMBO));
        // The string argument carries a colour, not text: RGB(255, 0, 0) becomes the pointer value
        // 0xFF. An owner-drawn list without strings keeps that value as item data and must not
        // read through it.
        list->AddString(reinterpret_cast<LPCSTR>(static_cast<UINT_PTR>(RGB(255, 0, 0))));
        list->AddString(reinterpret_cast<LPCSTR>(static_cast<UINT_PTR>(RGB(0, 0, 255))));
        // Selecting row 1 leaves row 0 unselected, so one grab shows the items in both states.
        list->SetCurSel(1);
        combo->AddString(reinterpret_cast<LPCSTR>(static_cast<UINT_PTR>(RGB(0, 255, 0))));
        combo->SetCurSel(0);
        listHeight = list->GetItemHeight(0);
        // grab() renders the widget at once, which sends the draw requests. It has to come before
        // IDCANCEL, while the controls still exist; the images outlive them.
        listPixels = list->GetWidget()->grab().toImage();
        comboPixels = combo->GetWidget()->grab().toImage();
        wnd->SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());

    EXPECT_EQ(20, listHeight);
    // front() needs an element, hence the assertion that stops the test. The checks below also pin
    // that the list's request comes before any other.
    ASSERT_FALSE(dialog.m_measures.empty());
    EXPECT_EQ(static_cast<UINT>(ODT_LISTBOX), dialog.m_measures.front().CtlType);
    EXPECT_EQ(static_cast<UINT>(IDC_OD_LIST), dialog.m_measures.front().CtlID);

    // The first two flags take the verdict of the latest matching call, so a wrong later repaint
    // clears them. sawCombo latches: one correct draw of the item is enough.
    bool sawRed = false, sawSelectedBlue = false, sawCombo = false;
    for (const DrawCall& call : dialog.m_draws) {
        if (call.ctlId == IDC_OD_LIST && call.itemId == 0 && call.data == RGB(255, 0, 0))
            sawRed = (call.state & ODS_SELECTED) == 0 && call.ctlType == ODT_LISTBOX;
        if (call.ctlId == IDC_OD_LIST && call.itemId == 1 && (call.state & ODS_SELECTED) != 0)
            sawSelectedBlue = call.data == RGB(0, 0, 255);
        if (call.ctlId == IDC_OD_COMBO && call.ctlType == ODT_COMBOBOX && call.itemId == 0)
            sawCombo = sawCombo || call.data == RGB(0, 255, 0);
    }
    EXPECT_TRUE(sawRed);
    EXPECT_TRUE(sawSelectedBlue);
    EXPECT_TRUE(sawCombo);

    // The parent's paint is what shows: row 0 red, row 1 (20 pixels down) blue.
    ASSERT_FALSE(listPixels.isNull());
    // qRgb gives an opaque value, so the alpha byte is forced on before comparing. The byte order
    // differs from RGB too: red is 0xFFFF0000 here but 0x0000FF as a COLORREF.
    EXPECT_EQ(qRgb(255, 0, 0), listPixels.pixel(10, 10) | 0xFF000000);
    EXPECT_EQ(qRgb(0, 0, 255), listPixels.pixel(10, 30) | 0xFF000000);
    ASSERT_FALSE(comboPixels.isNull());
    // Looks for pure green anywhere along the middle line, so the test doesn't depend on how wide
    // the frame and the arrow are.
    bool greenShown = false;
    for (int x = 0; x < comboPixels.width() && !greenShown; ++x)
        greenShown = comboPixels.pixel(x, comboPixels.height() / 2) == qRgb(0, 255, 0);
    EXPECT_TRUE(greenShown);
}

// Dialog templates give their drop-down boxes and lists WS_VSCROLL: the bar is the list's own,
// and nothing of the window's may lie over the box's arrow or the list's bar.
TEST_F(ControlsTest, ScrollStyledBoxesOpenFromTheirArrowAndListsKeepTheirOwnBar)
{
    COwnerDrawDialog dialog;
    struct Case {
        DWORD style;
        const char* name;
    };
    const Case cases[] = {{CBS_DROPDOWNLIST, "drop-down list"}, {CBS_DROPDOWN, "drop-down"}};
    std::vector<std::string> closed;
    // These are read after the list has been destroyed, so only the addresses are compared.
    QWidget* overList = nullptr;
    QWidget* listBar = nullptr;
    QScrollBar* overShortList = nullptr;
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        // The boxes take 900 and 901, which leaves 902 for the list.
        UINT id = 900;
        for (const Case& c : cases) {
            CComboBox box;
            ASSERT_TRUE(box.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | c.style, CRect(4, 80, 124, 200), wnd,
                                   id++));
            box.AddString("One");
            box.AddString("Two");
            QWidget* field = box.GetWidget();
            QPoint arrow(field->width() - 5, field->height() / 2);
            // The press goes to whatever widget really lies at the arrow, as a user's click would.
            // A bar covering the arrow would receive it and the box would stay closed. With no
            // child there, the field itself gets the press.
            QWidget* hit = field->childAt(arrow);
            QTest::mousePress(hit != nullptr ? hit : field, Qt::LeftButton, {},
                              hit != nullptr ? hit->mapFrom(field, arrow) : arrow);
            if (!box.GetDroppedState())
                closed.push_back(c.name);
            // Closes the list before the box goes, so the next case starts with nothing dropped
            // down.
            box.ShowDropDown(FALSE);
            box.DestroyWindow();
        }
        // A short list shows no bar at all; a long one its own.
        CListBox list;
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY, CRect(130, 80, 230, 140), wnd, id));
        auto* items = static_cast<QListWidget*>(list.GetWidget());
        QPoint rightEdge(items->width() - 4, items->height() / 2);
        list.AddString("Item");
        // Layout and the showing or hiding of the bar may wait for the event loop, and childAt
        // skips hidden widgets, so pending events run before each lookup.
        QCoreApplication::processEvents();
        // The cast yields null for any widget that isn't a scroll bar, so finding the list's
        // ordinary surface here counts as no bar.
        overShortList = qobject_cast<QScrollBar*>(items->childAt(rightEdge));
        // Makes 41 rows in a list 60 pixels high, enough to need scrolling.
        for (int i = 0; i < 40; ++i)
            list.AddString("Item");
        QCoreApplication::processEvents();
        listBar = items->verticalScrollBar();
        overList = items->childAt(rightEdge);
        list.DestroyWindow();
        wnd->SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // vector.
    EXPECT_TRUE(closed.empty()) << closed.front();
    EXPECT_EQ(overShortList, nullptr);
    EXPECT_EQ(listBar, overList);
}

// Records what the common controls tell their parent.
class CCommonDialog : public CDialog {
public:
    CCommonDialog() : CDialog(IDD_COMMON_CONTROLS) {}
    struct Scroll {
        UINT message;
        UINT code;
        UINT pos;
        // The position read back from the control inside the handler; stays 0 for vertical
        // messages, which don't ask.
        int ctlPos;
    };
    std::vector<Scroll> m_scrolls;
    std::vector<NMUPDOWN> m_deltas;
    std::vector<UINT> m_tabCodes;
    bool m_bVetoDelta = false;
    // 0 leaves the proposed step alone.
    int m_nReplaceDelta = 0;
    bool m_bVetoTab = false;

protected:
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*) { m_scrolls.push_back({WM_VSCROLL, nSBCode, nPos, 0}); }
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* bar)
    {
        // The sender arrives typed as a scroll bar but is the slider here, so it is used only as a
        // window to send to. Asking during the handler shows whether the slider had moved before
        // it told the parent.
        int pos = static_cast<int>(reinterpret_cast<CWnd*>(bar)->SendMessage(TBM_GETPOS));
        m_scrolls.push_back({WM_HSCROLL, nSBCode, nPos, pos});
    }
    void OnDeltaPos(NMHDR* header, LRESULT* result)
    {
        // The header is the first member of NMUPDOWN, so its address is also that of the whole
        // structure.
        auto* change = reinterpret_cast<NMUPDOWN*>(header);
        // Recorded before any replacement, so m_deltas holds the step the control proposed.
        m_deltas.push_back(*change);
        // Writing into the structure changes the step the control then takes: from 5 with a
        // proposed 1, a replacement of 3 gives 8.
        if (m_nReplaceDelta != 0)
            change->iDelta = m_nReplaceDelta;
        *result = m_bVetoDelta ? TRUE : FALSE;
    }
    void OnTabChanging(NMHDR*, LRESULT* result)
    {
        m_tabCodes.push_back(TCN_SELCHANGING);
        *result = m_bVetoTab ? TRUE : FALSE;
    }
    void OnTabChange(NMHDR*, LRESULT*) { m_tabCodes.push_back(TCN_SELCHANGE); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCommonDialog, CDialog)
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_NOTIFY(UDN_DELTAPOS, IDC_SPIN, OnDeltaPos)
    ON_NOTIFY(TCN_SELCHANGING, IDC_TABS, OnTabChanging)
    ON_NOTIFY(TCN_SELCHANGE, IDC_TABS, OnTabChange)
END_MESSAGE_MAP()

// Runs `body` with the dialog up, then closes it.
template <typename Body>
void WithCommonDialog(CCommonDialog& dialog, Body body)
{
    // Holding `body` by reference works because DoModal returns before this function does.
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        body(static_cast<CCommonDialog*>(wnd));
        // A failed ASSERT inside `body` leaves only `body`, so the dialog still closes.
        wnd->SendMessage(WM_COMMAND, IDCANCEL);
    });
    dialog.DoModal();
    ModalLoop::SetTestHook({});
}

CString TextOf(CWnd* wnd)
{
    CString text;
    wnd->GetWindowText(text);
    return text;
}

TEST_F(ControlsTest, SpinButtonAttachesToTheEditBeforeItAndKeepsItsTextAsThePosition)
{
    CCommonDialog dialog;
    WithCommonDialog(dialog, [](CCommonDialog* dlg) {
        // The dynamic cast also checks that the template's control got the right wrapper class.
        auto* spin = dynamic_cast<CSpinButtonCtrl*>(dlg->GetDlgItem(IDC_SPIN));
        CWnd* edit = dlg->GetDlgItem(IDC_SPIN_EDIT);
        ASSERT_NE(nullptr, spin);
        // The test never sets a buddy; the control found it while the dialog was being created.
        EXPECT_EQ(edit, spin->GetBuddy());
        // Aligned right: the arrows sit at the edit's right edge, the edit gave up their width.
        CRect spinRect, editRect;
        spin->GetWindowRect(&spinRect);
        edit->GetWindowRect(&editRect);
        EXPECT_EQ(editRect.right, spinRect.left);
        EXPECT_EQ(editRect.top, spinRect.top);

        spin->SetRange(0, 10);
        spin->SetPos(3);
        EXPECT_STREQ("3", TextOf(edit));
        EXPECT_TRUE(spin->Step(1));
        EXPECT_STREQ("4", TextOf(edit));
        // Exactly one message: SetPos above told the parent nothing, and Step reported the
        // position it had already moved to.
        ASSERT_EQ(1u, dlg->m_scrolls.size());
        EXPECT_EQ(static_cast<UINT>(WM_VSCROLL), dlg->m_scrolls[0].message);
        EXPECT_EQ(static_cast<UINT>(SB_THUMBPOSITION), dlg->m_scrolls[0].code);
        EXPECT_EQ(4u, dlg->m_scrolls[0].pos);
        spin->EndSteps();
        EXPECT_EQ(static_cast<UINT>(SB_ENDSCROLL), dlg->m_scrolls.back().code);

        // Typed text is the position the next step starts from; the arrow keys in the edit step.
        edit->SetWindowText("7");
        // Gives 8 and not 5, because the step starts from the typed 7 and not from the earlier 4.
        QTest::keyClick(edit->GetWidget(), Qt::Key_Up);
        EXPECT_STREQ("8", TextOf(edit));
        EXPECT_EQ(8, LOWORD(spin->GetPos()));
        edit->SetWindowText("abc");
        // The low word of GetPos is the position and the high word an error flag, set here because
        // the text is no number.
        EXPECT_NE(0, HIWORD(spin->GetPos()));
    });
}

struct StepCase {
    const char* name;
    // lower may exceed upper; a step of 1 then moves towards the smaller number.
    int lower, upper, start, direction;
    bool veto;
    int replaceDelta;
    bool wrap;
    int expected;
    // The step as first proposed, before a replacement, clamping or wrapping changes the outcome.
    int reportedDelta;
};

TEST_F(ControlsTest, SpinStepsAsTheParentAndTheRangeAllow)
{
    // The clamped case still proposes 1 although 10 stays 10; with wrapping the same step lands on
    // 0. In the range 10 to 0, stepping up from 5 proposes -1 and gives 4.
    const StepCase cases[] = {
        {"plain up", 0, 10, 5, 1, false, 0, false, 6, 1},
        {"vetoed", 0, 10, 5, 1, true, 0, false, 5, 1},
        {"step replaced", 0, 10, 5, 1, false, 3, false, 8, 1},
        {"clamped at the top", 0, 10, 10, 1, false, 0, false, 10, 1},
        {"wraps to the bottom", 0, 10, 10, 1, false, 0, true, 0, 1},
        {"inverted range counts down", 10, 0, 5, 1, false, 0, false, 4, -1},
    };
    for (const StepCase& c : cases) {
        // A new dialog for each case, so the counts below start from nothing.
        CCommonDialog dialog;
        dialog.m_bVetoDelta = c.veto;
        dialog.m_nReplaceDelta = c.replaceDelta;
        WithCommonDialog(dialog, [&](CCommonDialog* dlg) {
            auto* spin = dynamic_cast<CSpinButtonCtrl*>(dlg->GetDlgItem(IDC_SPIN));
            if (c.wrap)
                spin->ModifyStyle(0, UDS_WRAP);
            spin->SetRange32(c.lower, c.upper);
            spin->SetPos32(c.start);
            spin->Step(c.direction);
            EXPECT_EQ(c.expected, spin->GetPos32()) << c.name;
            EXPECT_STREQ(std::to_string(c.expected).c_str(), TextOf(dlg->GetDlgItem(IDC_SPIN_EDIT))) << c.name;
            ASSERT_EQ(1u, dlg->m_deltas.size()) << c.name;
            EXPECT_EQ(c.start, dlg->m_deltas[0].iPos) << c.name;
            EXPECT_EQ(c.reportedDelta, dlg->m_deltas[0].iDelta) << c.name;
            // A veto ends the step before the scroll message. The clamped step moves nothing yet
            // still sends one.
            EXPECT_EQ(c.veto ? 0u : 1u, dlg->m_scrolls.size()) << c.name;
        });
    }
}

TEST_F(ControlsTest, SliderMovesItselfAndThenTellsTheParentWithTrackbarCodes)
{
    CCommonDialog dialog;
    WithCommonDialog(dialog, [](CCommonDialog* dlg) {
        auto* slider = dynamic_cast<CSliderCtrl*>(dlg->GetDlgItem(IDC_SLIDER));
        ASSERT_NE(nullptr, slider);
        slider->SetRange(0, 50);
        slider->SetPageSize(10);
        slider->SetPos(20);
        EXPECT_TRUE(dlg->m_scrolls.empty());   // the program's moves tell no one

        struct KeyCase {
            Qt::Key key;
            UINT code;
            int pos;
        };
        // The keys build on each other, so their order matters: 20, 21, 20, 30, 20, 50, 0.
        const KeyCase keys[] = {{Qt::Key_Right, TB_LINEDOWN, 21}, {Qt::Key_Up, TB_LINEUP, 20},
                                {Qt::Key_PageDown, TB_PAGEDOWN, 30}, {Qt::Key_PageUp, TB_PAGEUP, 20},
                                {Qt::Key_End, TB_BOTTOM, 50}, {Qt::Key_Home, TB_TOP, 0}};
        for (const KeyCase& k : keys) {
            dlg->m_scrolls.clear();
            QTest::keyClick(slider->GetWidget(), k.key);
            // A key click is a press and a release: the first message carries the move's code, the
            // second ends the tracking.
            ASSERT_EQ(2u, dlg->m_scrolls.size()) << k.code;
            EXPECT_EQ(static_cast<UINT>(WM_HSCROLL), dlg->m_scrolls[0].message);
            EXPECT_EQ(k.code, dlg->m_scrolls[0].code);
            EXPECT_EQ(k.pos, dlg->m_scrolls[0].ctlPos) << "the handler reads the new position";
            EXPECT_EQ(static_cast<UINT>(TB_ENDTRACK), dlg->m_scrolls[1].code);
        }

        slider->SetTicFreq(5);
        EXPECT_EQ(5, slider->GetTicFreq());
        EXPECT_EQ(5, static_cast<QSlider*>(slider->GetWidget())->tickInterval());
        EXPECT_TRUE(slider->SetTic(25));
        // 60 lies outside 0 to 50 and is refused, so one tick is held; the ticks implied by the
        // frequency aren't counted.
        EXPECT_FALSE(slider->SetTic(60));
        EXPECT_EQ(1u, slider->GetTics().size());
    });
}

TEST_F(ControlsTest, ProgressStepsWrapAndPositionsStayInRange)
{
    CCommonDialog dialog;
    WithCommonDialog(dialog, [](CCommonDialog* dlg) {
        auto* progress = dynamic_cast<CProgressCtrl*>(dlg->GetDlgItem(IDC_PROGRESS));
        ASSERT_NE(nullptr, progress);
        // Starting from -1 shows that GetRange wrote both values.
        int lower = -1, upper = -1;
        progress->GetRange(lower, upper);
        EXPECT_EQ(0, lower);
        EXPECT_EQ(100, upper);
        // SetStep returns the previous step, here the default of 10.
        EXPECT_EQ(10, progress->SetStep(30));
        // StepIt returns the position before the step, so 0 comes back while the bar moves to 30.
        EXPECT_EQ(0, progress->StepIt());
        progress->StepIt();
        progress->StepIt();
        EXPECT_EQ(90, progress->GetPos());
        // 90 + 30 = 120 passes the top of 100, and the 20 left over becomes the position.
        progress->StepIt();
        EXPECT_EQ(20, progress->GetPos());
        // Returns the old position; unlike a step, a position set too high stops at 100 without
        // wrapping.
        EXPECT_EQ(20, progress->SetPos(500));
        EXPECT_EQ(100, progress->GetPos());
        // Narrowing the range pulls the position of 100 down to the new top, 20.
        progress->SetRange32(10, 20);
        EXPECT_EQ(20, progress->GetPos());
        // 20 - 50 = -30 is held at the lower end, 10.
        EXPECT_EQ(20, progress->OffsetPos(-50));
        EXPECT_EQ(10, progress->GetPos());
    });
}

TEST_F(ControlsTest, TabControlAsksTheParentBeforeTheUsersChange)
{
    for (bool veto : {false, true}) {
        CCommonDialog dialog;
        dialog.m_bVetoTab = veto;
        WithCommonDialog(dialog, [&](CCommonDialog* dlg) {
            auto* tabs = dynamic_cast<CTabCtrl*>(dlg->GetDlgItem(IDC_TABS));
            ASSERT_NE(nullptr, tabs);
            EXPECT_EQ(-1, tabs->GetCurSel());
            for (const char* name : {"One", "&Two", "Three"})
                tabs->InsertItem(tabs->GetItemCount(), name);
            // The first tab inserted becomes the current one. It does so silently, since the codes
            // compared after the click hold only the click's own.
            EXPECT_EQ(0, tabs->GetCurSel());
            char text[16] = {};
            TCITEM item = {};
            item.mask = TCIF_TEXT;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            ASSERT_TRUE(tabs->GetItem(1, &item));
            // The ampersand marks the access key and isn't part of the text read back.
            EXPECT_STREQ("Two", text);
            EXPECT_FALSE(tabs->GetItem(7, &item));

            CRect rect;
            ASSERT_TRUE(tabs->GetItemRect(2, &rect));
            EXPECT_FALSE(rect.IsRectEmpty());
            auto* bar = tabs->GetWidget()->findChild<QTabBar*>();
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
            std::vector<UINT> expected = {TCN_SELCHANGING};
            if (!veto)
                expected.push_back(TCN_SELCHANGE);
            EXPECT_EQ(expected, dlg->m_tabCodes);
            EXPECT_EQ(veto ? 0 : 2, tabs->GetCurSel());
            // Control and bar must agree: after a veto the bar too has to show tab 0.
            EXPECT_EQ(veto ? 0 : 2, bar->currentIndex());

            dlg->m_tabCodes.clear();
            // Returns the previous selection. A change made by the program asks and tells the
            // parent nothing.
            EXPECT_EQ(veto ? 0 : 2, tabs->SetCurSel(1));
            EXPECT_TRUE(dlg->m_tabCodes.empty());
            EXPECT_TRUE(tabs->DeleteItem(1));
            // Deleting the current tab selects no neighbour.
            EXPECT_EQ(-1, tabs->GetCurSel());
            EXPECT_FALSE(tabs->DeleteItem(5));
        });
    }
}

// A 2-cell strip of 4x4 images: cell 0 red, cell 1 green, each with a magenta corner.
void MakeStrip(CBitmap* bitmap)
{
    std::vector<DWORD> bits(8 * 4);
    // The corner test holds at x = 0 and x = 4 in the top row. The values are 0xRRGGBB, so red is
    // 0xFF0000 here, while RGB(255, 0, 0) is 0x0000FF.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            bits[size_t(y * 8 + x)] = (x % 4 == 0 && y == 0) ? 0xFF00FF : (x < 4 ? 0xFF0000 : 0x00FF00);
    bitmap->CreateBitmap(8, 4, 1, 32, bits.data());
}

TEST_F(ControlsTest, ImageListCutsABitmapIntoImagesAndDrawsThemWithTheirMasks)
{
    CImageList images;
    EXPECT_FALSE(images.Create(0, 4, ILC_COLOR24 | ILC_MASK, 2, 2));
    ASSERT_TRUE(images.Create(4, 4, ILC_COLOR24 | ILC_MASK, 2, 2));
    CBitmap strip;
    MakeStrip(&strip);
    // Returns the index of the first image added. A strip 8 wide holds two images of 4, and
    // magenta pixels become transparent.
    EXPECT_EQ(0, images.Add(&strip, RGB(255, 0, 255)));
    EXPECT_EQ(2, images.GetImageCount());
    EXPECT_EQ(-1, images.Add(static_cast<CBitmap*>(nullptr), RGB(0, 0, 0)));

    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap target;
    target.CreateBitmap(16, 4, 1, 32, nullptr);
    // The old bitmap is kept so it can be selected back before `target` is destroyed, which
    // happens before `dc` goes.
    CBitmap* previous = dc.SelectObject(&target);
    // The bitmap was created without bits, so this fill defines its contents; blue then marks the
    // places nothing was drawn on.
    dc.FillSolidRect(0, 0, 16, 4, RGB(0, 0, 255));
    EXPECT_TRUE(images.Draw(&dc, 0, CPoint(0, 0), ILD_TRANSPARENT));
    EXPECT_TRUE(images.Draw(&dc, 1, CPoint(4, 0), ILD_NORMAL));   // CLR_NONE background: transparent too
    images.SetBkColor(RGB(255, 255, 255));
    // With a background colour set, the masked corner at (8, 0) is painted white where the
    // previous draw left blue.
    EXPECT_TRUE(images.Draw(&dc, 1, CPoint(8, 0), ILD_NORMAL));
    // Only images 0 and 1 exist; the refused draw leaves the pixel at (12, 0) blue.
    EXPECT_FALSE(images.Draw(&dc, 2, CPoint(12, 0), ILD_NORMAL));
    EXPECT_EQ(RGB(0, 0, 255), dc.GetPixel(0, 0));
    EXPECT_EQ(RGB(255, 0, 0), dc.GetPixel(1, 1));
    EXPECT_EQ(RGB(0, 0, 255), dc.GetPixel(4, 0));
    EXPECT_EQ(RGB(0, 255, 0), dc.GetPixel(5, 1));
    EXPECT_EQ(RGB(255, 255, 255), dc.GetPixel(8, 0));
    EXPECT_EQ(RGB(0, 0, 255), dc.GetPixel(12, 0));
    dc.SelectObject(previous);

    EXPECT_TRUE(images.Remove(0));
    EXPECT_EQ(1, images.GetImageCount());
    EXPECT_FALSE(images.Remove(3));
    // An index of -1 empties the list.
    EXPECT_TRUE(images.Remove(-1));
    EXPECT_EQ(0, images.GetImageCount());
}

}  // namespace

}  // namespace controls_tests
