// Text > Select Font... on the one selected text: the dialog opens on the text's format and
// selected words, OK hands the object what the user set, Cancel hands it nothing, and the
// command is off without one text to format.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/CharFormat.h"
#include "dialogs/SelectFontDlg.h"
#include "model/UndoStack.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ModalLoop.h"
#include "tests/app/DrawingView.h"
#include "tests/app/EnableProbe.h"
#include "tests/dialogs/ModalAnswers.h"

namespace telva_view_select_font_tests {

namespace {

// Text of one format, underlined in its first half only; whatever it is handed it records, with
// an undo step.
class UnderlinedHalf : public CTelvaObj {
public:
    explicit UnderlinedHalf(CTelvaDoc& doc) : CTelvaObj(CRect(0, 0, 1000, 1000)), m_doc(doc)
    {
        shared.mask = CharFormat::kCompleteMask & ~CharFormat::kUnderline;
        shared.size = -240;
        std::strcpy(shared.faceName, "Liberation Serif");
    }

    BOOL IsTextObject() override { return TRUE; }
    BOOL HasText() override { return TRUE; }
    BOOL IsEditingText(CObjectView* /*pView*/) override { return TRUE; }
    void GetSelectedText(CString& text) override { text = selected; }
    void GetCharFormat(CharFormat* pFormat, BOOL* pAgree, int nFlag) override
    {
        ranges.push_back(nFlag);
        *pFormat = shared;
        for (int i = 0; i < 16; ++i)
            pAgree[i] = TRUE;
    }
    void SetCharFormat(CObjectView* /*pView*/, CharFormat* pFormat) override
    {
        applied.push_back(*pFormat);
        m_doc.GetUndoStack().Push(new CUndoAction(50, 0, 0, 0, nullptr));
    }

    CTelvaDoc& m_doc;
    CharFormat shared;
    CString selected = "Half underlined";
    std::vector<int> ranges;
    std::vector<CharFormat> applied;
};

class SelectFontCommand : public DrawingView, public ModalAnswers {
protected:
    void SetUp() override
    {
        DrawingView::SetUp();
        CTelvaView::SetCurrentTool(CTelvaView::kEditTextTool);
        pText = new UnderlinedHalf(doc);
        doc.Add(pText);
        view.AddToSelectionList(pText);
        doc.SetModifiedFlag(FALSE);
        ModalLoop::SetTestHook([this](CWnd* wnd) { Give(wnd); });
    }
    void TearDown() override
    {
        ModalLoop::SetTestHook({});
        doc.GetUndoStack().Clear();
        view.ClearSelectionList();
        DrawingView::TearDown();
    }

    UnderlinedHalf* pText = nullptr;
};

}  // namespace

TEST_F(SelectFontCommand, OkHandsTheTextWhatTheUserSetAndLeavesTheMixedUnderlineAlone)
{
    Answer<CSelectFontDlg>([](CSelectFontDlg& d) {
        EXPECT_STREQ(d.m_strPreviewText, "Half underlined");
        EXPECT_EQ(d.m_nUnderline, CSelectFontDlg::kUnknown);
        EXPECT_EQ(d.m_sizeCombo.GetSize(), 240);
        d.SetDlgItemText(CSelectFontDlg::kSize, "30");
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    view.OnTextSelectFont();
    ASSERT_EQ(pText->applied.size(), 1u);
    EXPECT_EQ(pText->ranges, std::vector<int>{0});
    const CharFormat& sent = pText->applied[0];
    EXPECT_EQ(sent.size, -600);
    EXPECT_NE(sent.mask & CharFormat::kMaskSize, 0u);
    EXPECT_EQ(sent.mask & CharFormat::kUnderline, 0u);
    EXPECT_STREQ(sent.faceName, "Liberation Serif");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(SelectFontCommand, CancelHandsNothingAndANamelessSelectionGetsASample)
{
    pText->selected.Empty();
    Answer<CSelectFontDlg>([](CSelectFontDlg& d) {
        EXPECT_FALSE(d.m_strPreviewText.IsEmpty());
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    view.OnTextSelectFont();
    EXPECT_TRUE(pText->applied.empty());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(SelectFontCommand, TheCommandNeedsOneTextObject)
{
    EnableProbe one;
    view.OnUpdateTextSelectFont(&one);
    EXPECT_TRUE(one.enabled);
    view.ClearSelectionList();
    EnableProbe none;
    view.OnUpdateTextSelectFont(&none);
    EXPECT_FALSE(none.enabled);
    // Without a selection the command does nothing at all.
    view.OnTextSelectFont();
    EXPECT_TRUE(pText->applied.empty());
}

}  // namespace telva_view_select_font_tests
