// The pen size dialog, alone and as the line's and the rectangle's Properties command opens it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/TelvaView.h"
#include "core/OutlineRecord.h"
#include "dialogs/PenSizeDlg.h"
#include "model/TelvaDoc.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowSystem.h"
#include "shapes/DrawLine.h"
#include "shapes/DrawRect.h"
#include "tests/model/ViewTestSupport.h"

namespace pen_size_dlg_tests {

namespace {

// The fixture plays the user. Each message box text is recorded and answered with IDOK, so a
// refusal does not wait for a click, and the modal hook works the dialog while DoModal or
// OnEditProperties is still running.
class PenSizeDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            messages.push_back(text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        // The callbacks capture this fixture; left in place, they could be called from a later
        // test after it is destroyed.
        ModalLoop::SetTestHook({});
        SetMessageBoxAnswer({});
    }
    // Types the text into the open dialog and presses OK, then Cancel if it stayed open; what the
    // edit box showed when the dialog opened goes to `shown`.
    void TypeAndPressOK(const char* text)
    {
        // The hook acts when a modal loop runs, so this method must be called before the dialog is
        // opened. It keeps the pointer and not a copy of the text, so the string has to live until
        // then, as the literals passed here do.
        ModalLoop::SetTestHook([this, text](CWnd* wnd) {
            auto* dialog = static_cast<CDialog*>(wnd);
            CString caption;
            dialog->GetWindowText(caption);
            this->caption = caption.GetString();
            CString opening;
            dialog->GetDlgItemText(CPenSizeDlg::kPenSizeEdit, opening);
            shown = opening.GetString();
            dialog->SetDlgItemText(CPenSizeDlg::kPenSizeEdit, text);
            // SendMessage returns after OK has been handled, so a count that has grown by then
            // means that this OK brought up a message.
            const size_t before = messages.size();
            dialog->SendMessage(WM_COMMAND, IDOK, 0);
            // A refused entry shows its message and keeps the dialog open.
            stayedOpen = messages.size() > before && dialog->IsWindow() != FALSE;
            // Without this Cancel a refused entry would leave the dialog in its modal loop and the
            // test waiting.
            if (stayedOpen)
                dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    }

    std::vector<std::string> messages;
    std::string shown;
    std::string caption;
    bool stayedOpen = false;
};

OutlineRecord Outline(DWORD dash, LONG width)
{
    OutlineRecord outline;
    outline.style = OutlineRecord::kGeometric | dash;
    outline.width = width;
    return outline;
}

}  // namespace

TEST_F(PenSizeDialog, TakesWholeTwipsAndRefusesTheRestWithTheFrameworkMessages)
{
    struct Case {
        const char* text;
        int result;           // IDOK or IDCANCEL
        UINT size;            // after OK
        const char* message;  // nullptr when none
    };
    // Both ends of the range are taken, 0 and 57600, and 57601 is the first value past it. The
    // refused rows end in IDCANCEL because the hook cancels after the refusal.
    const Case cases[] = {
        {"250", IDOK, 250, nullptr},
        {"0", IDOK, 0, nullptr},
        {"57600", IDOK, 57600, nullptr},
        {"-5", IDCANCEL, 0, "Please enter a positive integer."},
        {"wide", IDCANCEL, 0, "Please enter a positive integer."},
        {"57601", IDCANCEL, 0, "Please enter an integer between 0 and 57600."},
    };
    for (const Case& c : cases) {
        messages.clear();
        CPenSizeDlg dialog;
        TypeAndPressOK(c.text);
        ASSERT_EQ(dialog.DoModal(), c.result) << c.text;
        EXPECT_EQ(caption, "Line Object Editor Dialog");
        EXPECT_EQ(shown, "0");
        if (c.message) {
            EXPECT_TRUE(stayedOpen) << c.text;
            ASSERT_EQ(messages.size(), 1u) << c.text;
            EXPECT_EQ(messages[0], c.message);
        } else {
            EXPECT_TRUE(messages.empty()) << c.text;
            EXPECT_EQ(dialog.m_nPenSize, c.size);
        }
    }
}

TEST_F(PenSizeDialog, PropertiesOfALineAndARectangleSetTheOutlineWidthAndTheBounds)
{
    ViewWindow window;
    window.Resize(400, 300);
    CTelvaView& view = *window.view;
    auto* line = new CDrawLine(CRect(1000, 1000, 1000, 1000));
    // The line is level, so its ends add nothing to the height of its bounds, and a greater height
    // after the edit can come from the new width alone.
    line->m_points[0] = CPoint(1000, 1000);
    line->m_points[1] = CPoint(3000, 1000);
    line->SetPen(Outline(0, 20));
    window.doc->Add(line);
    // This is a copy, taken at width 20, because the edit changes m_rcBounds in place.
    const CRect thinBounds = line->m_rcBounds;

    TypeAndPressOK("400");
    line->OnEditProperties(&view);
    EXPECT_EQ(shown, "20");
    EXPECT_EQ(line->m_outline.width, 400);
    // A thick line's bounds take its width: they are brought up to date at once.
    EXPECT_GT(line->m_rcBounds.Height(), thinBounds.Height());

    // Cancel changes nothing.
    ModalLoop::SetTestHook([](CWnd* wnd) { wnd->SendMessage(WM_COMMAND, IDCANCEL, 0); });
    line->OnEditProperties(&view);
    EXPECT_EQ(line->m_outline.width, 400);

    // A line without an outline shows 0 and keeps its width and its missing outline.
    line->SetPen(Outline(OutlineRecord::kDashNone, 60));
    // The stored width 60 differs from both the 0 shown and the 300 typed, so the checks below can
    // tell a kept width from one overwritten by either.
    TypeAndPressOK("300");
    line->OnEditProperties(&view);
    EXPECT_EQ(shown, "0");
    EXPECT_EQ(line->m_outline.width, 60);
    EXPECT_EQ(line->m_outline.GetDashKind(), OutlineRecord::kDashNone);

    auto* rect = new CDrawRect(CRect(500, 500, 2500, 1500));
    rect->m_outline = Outline(0, 20);
    window.doc->Add(rect);
    TypeAndPressOK("0");
    rect->OnEditProperties(&view);
    EXPECT_EQ(shown, "20");
    // 0 is stored as a width like any other number; typing it is not treated as a cancel.
    EXPECT_EQ(rect->m_outline.width, 0);
}

namespace {

TEST_F(PenSizeDialog, ANewPenSizeIsOneUndoStepAndMarksTheDocumentModified)
{
    ViewWindow window;
    window.Resize(400, 300);
    CTelvaView& view = *window.view;
    CTelvaDoc& doc = *window.doc;
    auto* rect = new CDrawRect(CRect(500, 500, 2500, 1500));
    rect->m_outline = Outline(0, 20);
    doc.Add(rect);
    auto* line = new CDrawLine(CRect(1000, 1000, 1000, 1000));
    line->m_points[0] = CPoint(1000, 1000);
    line->m_points[1] = CPoint(3000, 1000);
    line->SetPen(Outline(0, 20));
    doc.Add(line);
    doc.SetModifiedFlag(FALSE);
    // The count and the cleared flag are taken after both shapes are added, so what Add itself
    // does to them does not matter below.
    const INT_PTR before = doc.GetUndoStack().GetUndoCount();

    // The same size again changes nothing and records nothing.
    TypeAndPressOK("20");
    rect->OnEditProperties(&view);
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), before);
    EXPECT_FALSE(doc.IsModified());

    TypeAndPressOK("90");
    rect->OnEditProperties(&view);
    TypeAndPressOK("300");
    line->OnEditProperties(&view);
    // Two accepted edits, rectangle to 90 and line to 300, add exactly two steps; the unchanged 20
    // before them added none.
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), before + 2);
    EXPECT_TRUE(doc.IsModified());
    const CRect thick = line->m_rcBounds;

    // Steps come back in reverse order: the first Undo returns the line from 300 to 20 and leaves
    // the rectangle at 90, the second returns the rectangle to 20. Both are read through the
    // pointers made at the start, so Undo has to restore the same objects.
    view.Undo();
    EXPECT_EQ(line->m_outline.width, 20);
    EXPECT_LT(line->m_rcBounds.Height(), thick.Height());
    EXPECT_EQ(rect->m_outline.width, 90);
    view.Undo();
    EXPECT_EQ(rect->m_outline.width, 20);
    view.Redo();
    EXPECT_EQ(rect->m_outline.width, 90);
}

}  // namespace

}  // namespace pen_size_dlg_tests
