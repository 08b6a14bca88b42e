// Text > Insert Symbol... and Insert Special Character on a real view: Insert Symbol is offered
// while text is edited, its dialog opens on the default bullet's font, and a character picked
// and inserted there goes in at the caret of an edited text frame, text block or artistic text
// in the dialog's font, as one undo step; with nothing edited the dialog's insertion changes
// nothing. Auto Page Number is offered only in a frame edited on a master.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "app/res/resource.h"
#include "app/tools/ArtisticTextTool.h"
#include "app/tools/FrameTool.h"
#include "core/CharFormat.h"
#include "dialogs/SymbolDlg.h"
#include "model/UndoStack.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ModalLoop.h"
#include "tests/app/DrawingView.h"
#include "tests/app/EnableProbe.h"
#include "text/artistic/ArtisticTextBlock.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/Story.h"
#include "text/frame/TextFrame.h"

namespace insert_character_commands_tests {

namespace {

const CharFormat* InsertCharacterRunOf(const CPtrArray& runs, int index)
{
    for (INT_PTR i = 0; i < runs.GetSize(); ++i) {
        const auto* pRun = static_cast<const CharFormat*>(runs[i]);
        if (index < pRun->length)
            return pRun;
        index -= pRun->length;
    }
    return nullptr;
}

class InsertCharacterCommands : public DrawingView {
public:
    // At 100 % the texts are big enough to hold lines of the default text.
    void SetUp() override
    {
        DrawingView::SetUp();
        view.SetZoomRatio(1, 1);
        view.ApplyZoom();
    }
    void TearDown() override
    {
        ModalLoop::SetTestHook({});
        DrawingView::TearDown();
    }
    // Typing, then the idle time that lays out what was typed, as before any menu opens.
    void Type(const std::string& text)
    {
        for (char ch : text)
            view.SendMessage(WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(ch)), 1);
        view.SendMessage(CTelvaView::kTextUpdateMessage, 1, 0);
        view.UpdateWindow();
    }
    // The frame tool drags out a frame; the Edit Text tool's click into it starts the editing.
    CTelvaObj* MakeFrame()
    {
        CTelvaView::SetCurrentTool(CFrameTool::kTextFrameTool);
        Drag(CPoint(20, 20), CPoint(180, 120));
        CTelvaView::SetCurrentTool(CTelvaView::kEditTextTool);
        Press(CPoint(60, 60));
        Release(CPoint(60, 60));
        return Last();
    }
    CTelvaObj* MakeBlock()
    {
        CTelvaView::SetCurrentTool(CFrameTool::kTextBlockTool);
        Drag(CPoint(200, 20), CPoint(380, 120));
        return Last();
    }
    CTelvaObj* MakeArtistic()
    {
        CTelvaView::SetCurrentTool(CArtisticTextTool::kArtisticTextTool);
        Press(CPoint(60, 220));
        Release(CPoint(60, 220));
        return Last();
    }
    // Text > Insert Symbol...: the dialog's face chosen, a click on the character, Insert,
    // Close. Gives the face the dialog sent.
    std::string InsertThroughDialog(int nCode, CString* pOpenedFace = nullptr)
    {
        std::string face;
        ModalLoop::SetTestHook([&](CWnd* wnd) {
            auto& shown = *static_cast<CSymbolDlg*>(wnd);
            if (pOpenedFace)
                *pOpenedFace = shown.m_font.m_strFace;
            if (shown.m_fontCombo.GetCount() > 0) {
                shown.m_fontCombo.SetCurSel(0);
                shown.SendMessage(WM_COMMAND, MAKEWPARAM(CSymbolDlg::kFontList, CBN_SELCHANGE),
                                  reinterpret_cast<LPARAM>(shown.m_fontCombo.m_hWnd));
            }
            const CPoint centre = shown.m_charMap.CellRect(nCode - 32).CenterPoint();
            shown.m_charMap.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
            shown.SendMessage(WM_COMMAND, MAKEWPARAM(CSymbolDlg::kInsertButton, BN_CLICKED),
                              reinterpret_cast<LPARAM>(shown.GetDlgItem(CSymbolDlg::kInsertButton)->m_hWnd));
            face = shown.m_font.m_strFace.GetString();
            shown.SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        view.OnTextInsertSymbol();
        ModalLoop::SetTestHook({});
        return face;
    }
    bool Offered()
    {
        EnableProbe probe;
        probe.m_nID = ID_TEXT_INSERT_SYMBOL;
        view.OnUpdateTextFormat(&probe);
        return probe.enabled;
    }
};

// The text of an edited object and the run format of one of its characters.
struct InsertSymbolKind {
    const char* name;
    std::function<CTelvaObj*(InsertCharacterCommands&)> make;
    std::function<std::string(CTelvaObj*)> text;
    std::function<const CharFormat*(CTelvaObj*, int)> runAt;
};

}  // namespace

TEST_F(InsertCharacterCommands, ThePickedCharacterGoesIntoEachEditedTextInItsOwnFontAsOneStep)
{
    const InsertSymbolKind kinds[] = {
        {"text frame", [](InsertCharacterCommands& t) { return t.MakeFrame(); },
         [](CTelvaObj* p) { return std::string(static_cast<CTextFrame*>(p)->GetStory()->text); },
         [](CTelvaObj* p, int i) { return InsertCharacterRunOf(static_cast<CTextFrame*>(p)->GetStory()->runs, i); }},
        {"text block", [](InsertCharacterCommands& t) { return t.MakeBlock(); },
         [](CTelvaObj* p) { return std::string(static_cast<COTTextBlock*>(p)->m_strText); },
         [](CTelvaObj* p, int i) { return InsertCharacterRunOf(static_cast<COTTextBlock*>(p)->m_charRuns, i); }},
        {"artistic text", [](InsertCharacterCommands& t) { return t.MakeArtistic(); },
         [](CTelvaObj* p) { return std::string(static_cast<CArtisticTextBlock*>(p)->m_strText); },
         [](CTelvaObj* p, int i) { return InsertCharacterRunOf(static_cast<CArtisticTextBlock*>(p)->m_styleRuns, i); }},
    };
    // The program's default bullet, whose font the dialog opens on.
    std::strncpy(telva.m_defaultBullet.faceName, "Symbol", sizeof(telva.m_defaultBullet.faceName) - 1);
    telva.m_defaultBullet.charSet = SYMBOL_CHARSET;
    for (const InsertSymbolKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        CTelvaObj* pText = kind.make(*this);
        ASSERT_NE(pText, nullptr);
        ASSERT_TRUE(view.IsTextEditing());
        Type("ab");
        ASSERT_EQ(kind.text(pText), "ab\r");
        const std::string typedFace = kind.runAt(pText, 0)->faceName;
        EXPECT_TRUE(Offered());
        const INT_PTR before = UndoCount();

        CString opened;
        const std::string face = InsertThroughDialog('q', &opened);
        EXPECT_EQ(opened, "Symbol");
        EXPECT_EQ(kind.text(pText), "abq\r");
        const CharFormat* pSymbol = kind.runAt(pText, 2);
        ASSERT_NE(pSymbol, nullptr);
        EXPECT_EQ(std::string(pSymbol->faceName), face);
        EXPECT_EQ(pSymbol->charSet, SYMBOL_CHARSET);
        EXPECT_EQ(std::string(kind.runAt(pText, 1)->faceName), typedFace);
        EXPECT_EQ(std::string(kind.runAt(pText, 3)->faceName), typedFace);
        // The caret is after the symbol: typing goes on behind it.
        Type("c");
        EXPECT_EQ(kind.text(pText), "abqc\r");
        ASSERT_GE(UndoCount(), before + 1);

        // Undo of the typing, then of the symbol alone.
        while (UndoCount() > before + 1)
            ASSERT_TRUE(doc.GetUndoStack().Undo(&doc, &view));
        EXPECT_EQ(kind.text(pText), "abq\r");
        ASSERT_TRUE(doc.GetUndoStack().Undo(&doc, &view));
        EXPECT_EQ(kind.text(pText), "ab\r");

        view.ClearSelectionList();
        CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
    }
}

TEST_F(InsertCharacterCommands, WithoutEditedTextTheCommandIsNotOfferedAndTheMessageChangesNothing)
{
    CTelvaObj* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    Type("ab");
    CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
    view.ClearSelectionList();
    EXPECT_FALSE(Offered());
    const INT_PTR before = UndoCount();
    CFontDesc font;
    view.SendMessage(CSymbolDlg::kInsertCharMessage, 'q', reinterpret_cast<LPARAM>(&font));
    // Selected but not edited: a text frame still offers the command (its dialog does nothing).
    view.Select(pFrame, FALSE);
    EXPECT_TRUE(Offered());
    view.SendMessage(CSymbolDlg::kInsertCharMessage, 'q', reinterpret_cast<LPARAM>(&font));
    EXPECT_EQ(std::string(static_cast<CTextFrame*>(pFrame)->GetStory()->text), "ab\r");
    EXPECT_EQ(UndoCount(), before);
}

}  // namespace insert_character_commands_tests

namespace insert_character_commands_tests {

TEST_F(InsertCharacterCommands, AutoPageNumberIsOfferedOnlyInAFrameEditedOnAMaster)
{
    auto offered = [this] {
        EnableProbe probe;
        probe.m_nID = ID_INSERT_AUTO_PAGE_NUMBER;
        view.OnUpdateInsertAutoPageNumber(&probe);
        return probe.enabled;
    };
    CTelvaObj* pOnPage = MakeFrame();
    Type("ab");
    ASSERT_TRUE(view.IsTextEditing());
    EXPECT_FALSE(offered());

    doc.ShowPage(0, 1);
    MakeFrame();
    Type("p");
    ASSERT_TRUE(view.IsTextEditing());
    auto* pOnMaster = dynamic_cast<CTextFrame*>(static_cast<CObject*>(view.GetSelection().GetHead()));
    ASSERT_NE(pOnMaster, nullptr);
    ASSERT_NE(pOnMaster, pOnPage);
    EXPECT_TRUE(offered());
    view.OnInsertAutoPageNumber();
    EXPECT_EQ(std::string(pOnMaster->GetStory()->text).size(), 3u);
    const CharFormat* pField = InsertCharacterRunOf(pOnMaster->GetStory()->runs, 1);
    ASSERT_NE(pField, nullptr);
    EXPECT_TRUE(pField->effects & CharFormat::kPageNumberField);
    // Not while the frame on the master is only selected.
    CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
    EXPECT_FALSE(offered());
}

}  // namespace insert_character_commands_tests
