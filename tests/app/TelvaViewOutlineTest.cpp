// Change Outline on real selections: what the Outline dialog opens with for one object, a group,
// several objects and none; what OK writes into the current outline and the objects, with one
// "Pen format" record that Undo and Redo play back; and that Cancel after No Outline leaves all.
#include <gtest/gtest.h>

#include <functional>

#include "app/res/resource.h"
#include "core/OutlineRecord.h"
#include "dialogs/ColorMessages.h"
#include "dialogs/OutlineDlg.h"
#include "model/DrawingDefaults.h"
#include "model/GroupObj.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalLoop.h"
#include "shapes/DrawLine.h"
#include "shapes/DrawRectCurve.h"
#include "tests/app/DrawingView.h"
#include "undo/UndoPenFormat.h"

namespace telva_view_outline_tests {

namespace {

// What the dialog showed when it opened.
struct Shown {
    COLORREF colour = 0;
    double width = 0;
    // The indexes start at -1 because 0 is a valid value for them; a hook that never ran cannot
    // pass for a dialog showing the first choice.
    int dash = -1;
    int miter = -1;
    int begin = -1;
    int end = -1;
    int arrows = -1;
    // GetCurSel returns -1 for a list without a selection, so -9 keeps "never read" apart from
    // "nothing selected".
    int cap = -9;
    int join = -9;
    CString widthText;
};

// Widths are in twips, 20 to the point, while the dialog works in points: 45 here is 2.25 there.
// The style takes the Windows pen bits for type, end cap and join.
OutlineRecord Outline(DWORD style, LONG width, COLORREF colour, LONG dash = 0, LONG miter = 10)
{
    OutlineRecord outline;
    outline.style = style;
    outline.width = width;
    outline.colour = colour;
    outline.dashPattern = dash;
    outline.miterLimit = miter;
    return outline;
}

class ChangeOutline : public DrawingView {
protected:
    void SetUp() override
    {
        DrawingView::SetUp();
        // The current outline is shared state that outlives a test, so it is copied here and put
        // back in TearDown; otherwise one test's OK would change what the next one opens with.
        saved = DrawingDefaults::CurrentOutline();
        DrawingDefaults::CurrentOutline() = Outline(0x10000, 2, RGB(0, 0, 0));
        telva.m_currentBeginArrow = 0;
        telva.m_currentEndArrow = 0;
    }
    void TearDown() override
    {
        // Drops the hook first, so that no lambda holding references to a finished test's locals
        // can be called later.
        ModalLoop::SetTestHook({});
        DrawingDefaults::CurrentOutline() = saved;
        DrawingView::TearDown();
    }
    // Runs the command with the dialog answered by act after its opening values are kept.
    Shown Run(const std::function<void(COutlineDlg&)>& act)
    {
        Shown shown;
        ModalLoop::SetTestHook([&](CWnd* wnd) {
            auto* d = dynamic_cast<COutlineDlg*>(wnd);
            // The hook is handed a plain CWnd, so windows other than the outline dialog are passed
            // over untouched.
            if (d == nullptr)
                return;
            shown.colour = d->m_crColor;
            shown.width = d->m_dWidth;
            shown.dash = d->m_nDash;
            shown.miter = d->m_nMiterLimit;
            shown.begin = d->m_nBeginArrow;
            shown.end = d->m_nEndArrow;
            shown.arrows = d->m_bArrows;
            shown.cap = static_cast<CComboBox*>(d->GetDlgItem(COutlineDlg::kCapList))->GetCurSel();
            shown.join = static_cast<CComboBox*>(d->GetDlgItem(COutlineDlg::kJoinList))->GetCurSel();
            d->GetDlgItemText(COutlineDlg::kWidthEdit, shown.widthText);
            // Runs after the values above are copied, so its edits never show up in the result. It
            // also has to end the dialog, by OK, Cancel or No Outline, for the command below to
            // return.
            act(*d);
        });
        // SendMessage returns only when the command has been handled, dialog included, so shown is
        // filled by the next line.
        view.SendMessage(WM_COMMAND, ID_OBJECT_CHANGE_OUTLINE, 0);
        // The hook refers to shown and act, which end with this call, so it must not stay
        // installed.
        ModalLoop::SetTestHook({});
        return shown;
    }
    static void Cancel(COutlineDlg& d) { d.SendMessage(WM_COMMAND, IDCANCEL, 0); }
    CDrawLine* AddLine(const OutlineRecord& outline, int begin, int end, const CRect& r = CRect(1000, 1000, 3000, 2000))
    {
        auto* line = new CDrawLine(r);
        line->SetPen(outline);
        line->SetArrows(begin, end);
        doc.Add(line);
        return line;
    }
    CDrawRectCurve* AddRect(const OutlineRecord& outline, const CRect& r = CRect(1000, 2500, 3000, 3500))
    {
        auto* rect = new CDrawRectCurve(r);
        rect->SetPen(outline);
        doc.Add(rect);
        return rect;
    }
    // Returns a copy, so a pen read before a command can still be compared after the command has
    // changed the object.
    static OutlineRecord PenOf(CTelvaObj* pObject)
    {
        OutlineRecord outline;
        pObject->GetPen(&outline);
        return outline;
    }
    // Compares field by field, so a failure names the field that differs.
    static void ExpectSame(const OutlineRecord& a, const OutlineRecord& b)
    {
        EXPECT_EQ(a.style, b.style);
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.colour, b.colour);
        EXPECT_EQ(a.dashPattern, b.dashPattern);
        EXPECT_EQ(a.miterLimit, b.miterLimit);
    }

    OutlineRecord saved;
};

}  // namespace

TEST_F(ChangeOutline, TheDialogOpensOnWhatTheSelectionHolds)
{
    // The current outline: 0.3 pt, so it shows as the 0.5 pt minimum; round cap and join.
    DrawingDefaults::CurrentOutline() = Outline(0x10000, 6, RGB(1, 2, 3), 0, 10);
    telva.m_currentBeginArrow = 4;
    telva.m_currentEndArrow = 5;

    // One line: its own outline (a negative dash counts as 0) and arrowheads.
    CDrawLine* line = AddLine(Outline(0x10007 | 0x200 | 0x1000, 45, RGB(255, 0, 0), -3, 7), 2, 3);
    view.Select(line, FALSE);
    Shown one = Run(Cancel);
    EXPECT_EQ(one.colour, RGB(255, 0, 0));
    EXPECT_DOUBLE_EQ(one.width, 2.25);
    EXPECT_STREQ(one.widthText, "2.25");
    EXPECT_EQ(one.dash, 0);
    EXPECT_EQ(one.miter, 7);
    // The flat cap (0x200) is item 0 of its list and the bevel join (0x1000) item 2 of the other.
    // The cases below add round, with no bits set, as item 1 of both, the square cap (0x100) as
    // item 2 and the miter join (0x2000) as item 0.
    EXPECT_EQ(one.cap, 0);
    EXPECT_EQ(one.join, 2);
    EXPECT_EQ(one.begin, 2);
    EXPECT_EQ(one.end, 3);
    EXPECT_EQ(one.arrows, 1);

    // One rectangle: its outline, no arrowheads.
    CDrawRectCurve* rect = AddRect(Outline(0x10000 | 0x100 | 0x2000, 100, RGB(0, 0, 255), 2));
    view.Select(rect, FALSE);
    Shown shape = Run(Cancel);
    EXPECT_DOUBLE_EQ(shape.width, 5.0);
    EXPECT_EQ(shape.dash, 2);
    EXPECT_EQ(shape.cap, 2);
    EXPECT_EQ(shape.join, 0);
    EXPECT_EQ(shape.begin, 0);
    EXPECT_EQ(shape.end, 0);
    EXPECT_EQ(shape.arrows, 0);

    // Several objects and none: the current outline and arrowheads, no arrows offered.
    view.Select(line, TRUE);
    // The first pass has the line and the rectangle selected; the Select(nullptr) at its end
    // empties the selection for the second, which must show the same values.
    for (int pass = 0; pass < 2; ++pass) {
        Shown many = Run(Cancel);
        EXPECT_EQ(many.colour, RGB(1, 2, 3)) << pass;
        EXPECT_DOUBLE_EQ(many.width, 0.5) << pass;
        EXPECT_STREQ(many.widthText, "0.50") << pass;
        EXPECT_EQ(many.cap, 1) << pass;
        EXPECT_EQ(many.join, 1) << pass;
        EXPECT_EQ(many.begin, 4) << pass;
        EXPECT_EQ(many.end, 5) << pass;
        EXPECT_EQ(many.arrows, 0) << pass;
        view.Select(nullptr, FALSE);
    }

    // Another single object: the current outline, arrows offered.
    auto* plain = new CTelvaObj(CRect(4000, 1000, 5000, 2000));
    doc.Add(plain);
    view.Select(plain, FALSE);
    Shown other = Run(Cancel);
    EXPECT_EQ(other.colour, RGB(1, 2, 3));
    EXPECT_EQ(other.begin, 4);
    EXPECT_EQ(other.arrows, 1);
    // Cancel has closed the dialog every time so far, and none of those runs may leave a record.
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(ChangeOutline, AGroupShowsWhatItsMembersShareAndTheCurrentOutlineForTheRest)
{
    // Values that neither member has, so a field filled from here is told apart from one taken
    // from the group.
    DrawingDefaults::CurrentOutline() = Outline(0x10000, 30, RGB(9, 9, 9), 4, 10);
    telva.m_currentBeginArrow = 1;
    telva.m_currentEndArrow = 1;
    // Same colour and end arrow; widths, dashes and begin arrows differ. Caps and joins come
    // from the first member.
    auto* first = new CDrawLine(CRect(1000, 1000, 3000, 2000));
    first->SetPen(Outline(0x10007 | 0x200 | 0x2000, 40, RGB(0, 128, 0), 2));
    first->SetArrows(3, 5);
    auto* second = new CDrawLine(CRect(1000, 2500, 3000, 3000));
    second->SetPen(Outline(0x10000 | 0x100, 80, RGB(0, 128, 0), 0));
    second->SetArrows(2, 5);
    CObList members;
    members.AddTail(first);
    members.AddTail(second);
    auto* group = new CGroupObj(CRect(1000, 1000, 3000, 3000), &members);
    doc.Add(group);
    view.Select(group, FALSE);

    Shown shown = Run(Cancel);
    EXPECT_EQ(shown.colour, RGB(0, 128, 0));
    // The members' widths, 40 and 80, disagree, so the current outline's 30 twips shows: 30 / 20 =
    // 1.5 points. The dashes, 2 and 0, give way to 4 in the same manner.
    EXPECT_DOUBLE_EQ(shown.width, 1.5);
    EXPECT_EQ(shown.dash, 4);
    // No fallback for caps and joins: the second member has a square cap and a round join, yet the
    // first one's flat cap and miter join are shown.
    EXPECT_EQ(shown.cap, 0);
    EXPECT_EQ(shown.join, 0);
    // Begin arrows 3 and 2 differ, so the current 1 stands in; both end arrows are 5, so that is
    // kept.
    EXPECT_EQ(shown.begin, 1);
    EXPECT_EQ(shown.end, 5);
    EXPECT_EQ(shown.arrows, 1);
}

TEST_F(ChangeOutline, OkWritesTheOutlineAndArrowheadsWithOneRecordThatUndoAndRedoPlayBack)
{
    CDrawLine* line = AddLine(Outline(0x10000, 20, RGB(0, 0, 0)), 0, 0);
    CDrawRectCurve* rect = AddRect(Outline(0x10000, 20, RGB(0, 0, 0)));
    auto* first = new CDrawRectCurve(CRect(4000, 1000, 5000, 2000));
    first->SetPen(Outline(0x10000, 10, RGB(0, 0, 255)));
    CObList members;
    members.AddTail(first);
    auto* group = new CGroupObj(CRect(4000, 1000, 5000, 2000), &members);
    doc.Add(group);
    view.Select(line, FALSE);
    view.Select(rect, TRUE);
    view.Select(group, TRUE);
    const OutlineRecord before = PenOf(line);

    Run([](COutlineDlg& d) {
        d.m_crColor = RGB(200, 10, 10);
        d.m_nDash = 3;
        d.m_nEndArrow = 4;
        d.m_nBeginArrow = 1;
        // The width goes in as text, to be parsed on OK: 1.26 points is 25.2 twips, stored as 25.
        d.SetDlgItemText(COutlineDlg::kWidthEdit, "1.26");
        static_cast<CComboBox*>(d.GetDlgItem(COutlineDlg::kCapList))->SetCurSel(2);
        static_cast<CComboBox*>(d.GetDlgItem(COutlineDlg::kJoinList))->SetCurSel(0);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    // The dash pattern chosen, 3, comes with pen type 7 in the style; list items 2 and 0 become
    // the square cap and miter join bits. The miter limit was not touched, so it keeps the 10 of
    // the current outline the dialog opened with.
    const OutlineRecord expected = Outline(0x10007 | 0x100 | 0x2000, 25, RGB(200, 10, 10), 3, 10);
    ExpectSame(DrawingDefaults::CurrentOutline(), expected);
    EXPECT_EQ(telva.m_currentBeginArrow, 1);
    EXPECT_EQ(telva.m_currentEndArrow, 4);
    for (CTelvaObj* changed : {static_cast<CTelvaObj*>(line), static_cast<CTelvaObj*>(rect),
                               static_cast<CTelvaObj*>(first)})
        ExpectSame(PenOf(changed), expected);
    int begin = -1, end = -1;
    line->GetArrows(&begin, &end);
    EXPECT_EQ(begin, 1);
    EXPECT_EQ(end, 4);
    ASSERT_EQ(UndoCount(), 1);
    EXPECT_EQ(LastUndoCode(), CUndoPenFormat::kAction);
    CString name;
    name.LoadString(doc.GetUndoStack().GetUndo(0)->GetNameId());
    EXPECT_STREQ(name, "Pen format");
    EXPECT_TRUE(doc.IsModified());
    // One entry per leaf: the group's member in place of the group.
    EXPECT_EQ(static_cast<CUndoPenFormat*>(doc.GetUndoStack().GetUndo(0))->m_outlines.GetSize(), 3);

    view.Undo();
    ExpectSame(PenOf(line), before);
    // The group's member gets back its own width of 10 and its blue, not the line's old pen, so
    // the record must hold a separate former outline for each object.
    ExpectSame(PenOf(first), Outline(0x10000, 10, RGB(0, 0, 255)));
    line->GetArrows(&begin, &end);
    EXPECT_EQ(begin, 0);
    EXPECT_EQ(end, 0);
    view.Redo();
    ExpectSame(PenOf(line), expected);
    line->GetArrows(&begin, &end);
    EXPECT_EQ(end, 4);
}

TEST_F(ChangeOutline, NoOutlineNullsOnlyTheStyleAndCancelAfterARefusalChangesNothing)
{
    CDrawRectCurve* rect = AddRect(Outline(0x10000, 40, RGB(0, 0, 200), 0));
    view.Select(rect, FALSE);
    const OutlineRecord current = DrawingDefaults::CurrentOutline();
    // Adding the rectangle is not what is tested, so the flag is cleared here and the check below
    // speaks for the refused command alone.
    doc.SetModifiedFlag(FALSE);

    // No Outline with a bad width is refused; Cancel then leaves everything as it was.
    SetMessageBoxAnswer([](LPCSTR, LPCSTR, UINT) { return IDOK; });
    // The order matters: the bad width makes No Outline fail and leaves the dialog open, and the
    // Cancel that follows closes it.
    Run([](COutlineDlg& d) {
        d.SetDlgItemText(COutlineDlg::kWidthEdit, "x");
        d.SendMessage(WM_COMMAND, MAKEWPARAM(COutlineDlg::kNoOutline, BN_CLICKED), 0);
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    SetMessageBoxAnswer({});
    ExpectSame(DrawingDefaults::CurrentOutline(), current);
    ExpectSame(PenOf(rect), Outline(0x10000, 40, RGB(0, 0, 200), 0));
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_FALSE(doc.IsModified());

    // With a good width the button ends the dialog by itself; no IDOK is sent.
    Run([](COutlineDlg& d) { d.SendMessage(WM_COMMAND, MAKEWPARAM(COutlineDlg::kNoOutline, BN_CLICKED), 0); });
    OutlineRecord none = current;
    // 5 is the Windows null pen style. It replaces the whole style, cap and join bits included,
    // while width, colour, dash and miter limit stay as they were.
    none.style = 5;
    ExpectSame(DrawingDefaults::CurrentOutline(), none);
    EXPECT_EQ(PenOf(rect).GetDashKind(), OutlineRecord::kDashNone);
    EXPECT_EQ(UndoCount(), 1);
}

TEST_F(ChangeOutline, WithNothingSelectedOnlyTheCurrentOutlineChanges)
{
    // Added but not selected, so it shows that OK leaves objects outside the selection alone: it
    // keeps 40 while the current width becomes 3 * 20 = 60.
    CDrawRectCurve* rect = AddRect(Outline(0x10000, 40, RGB(0, 0, 200), 0));
    Run([](COutlineDlg& d) {
        d.SetDlgItemText(COutlineDlg::kWidthEdit, "3");
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(DrawingDefaults::CurrentOutline().width, 60);
    EXPECT_EQ(PenOf(rect).width, 40);
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(ChangeOutline, TheOutlinePopupsLineEffectMessageOpensTheDialog)
{
    CDrawRectCurve* rect = AddRect(Outline(0x10000, 40, RGB(0, 0, 200), 0));
    view.Select(rect, FALSE);
    bool opened = false;
    // Set by hand instead of through Run, which would send the menu command; here the dialog has
    // to be opened by the message alone.
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        if (auto* d = dynamic_cast<COutlineDlg*>(wnd)) {
            opened = true;
            d->SetDlgItemText(COutlineDlg::kWidthEdit, "6");
            d->SendMessage(WM_COMMAND, IDOK, 0);
        }
    });
    EXPECT_EQ(view.SendMessage(ColorMessages::kOutlineMessage, ColorMessages::kOpenOutline, 0), 0);
    ModalLoop::SetTestHook({});
    EXPECT_TRUE(opened);
    // 6 points * 20 = 120 twips, so OK reaches the selected object by this route too, with the
    // same kind of record.
    EXPECT_EQ(PenOf(rect).width, 120);
    EXPECT_EQ(LastUndoCode(), CUndoPenFormat::kAction);
}

}  // namespace telva_view_outline_tests
