// The Formatting toolbar in the program's main frame: the defaults its creation sets, what its
// font, size and leading boxes show for the selection, what they send the view when a value is
// entered (and what they refuse, with which message), and a size applied to a real text frame
// and undone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TelvaApp.h"
#include "app/TextFormatBar.h"
#include "commands/FormatBarNotify.h"
#include "core/CharFormat.h"
#include "model/UndoStack.h"
#include "platform/ui/MessageBox.h"
#include "shapes/DrawRect.h"
#include "tests/app/MainFrameWithDocument.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/TextFrame.h"

namespace text_format_bar_tests {

namespace {

// A text object of one format: it answers with it and keeps every record it is handed.
class OneFormatText : public CTelvaObj {
public:
    OneFormatText() : CTelvaObj(CRect(1440, 1440, 4320, 2880)) {}

    BOOL IsTextObject() override { return TRUE; }
    BOOL HasText() override { return TRUE; }
    void GetCharFormat(CharFormat* pFormat, BOOL* pAgree, int /*nFlag*/) override
    {
        *pFormat = text;
        for (int i = 0; i < 16; ++i)
            pAgree[i] = TRUE;
    }
    void SetCharFormat(CObjectView* /*pView*/, CharFormat* pFormat) override
    {
        applied.push_back(*pFormat);
        if (pFormat->mask & CharFormat::kMaskSize)
            text.size = pFormat->size;
        if (pFormat->mask & CharFormat::kMaskLeading)
            text.leading = pFormat->leading;
    }

    CharFormat text;
    std::vector<CharFormat> applied;
};

CharFormat TextOf(LONG size, LONG leading, const char* face)
{
    CharFormat format;
    format.mask = CharFormat::kCompleteMask | CharFormat::kMaskLeading;
    format.size = size;
    format.leading = leading;
    format.charSet = 0;
    std::strncpy(format.faceName, face, sizeof(format.faceName) - 1);
    return format;
}

class TextFormatBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenMainFrameWithDocument(telva, main, docTemplate, doc, view));
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            messages.push_back(text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        SetMessageBoxAnswer(nullptr);
        CloseMainFrameWithDocument(telva, main, doc);
    }

    CTextFormatBar& Bar() { return main->m_formattingBar; }
    static std::string Text(CWnd& box)
    {
        CString text;
        box.GetWindowText(text);
        return text.GetString();
    }
    OneFormatText* SelectText(const CharFormat& format)
    {
        auto* pText = new OneFormatText;
        pText->text = format;
        doc->Add(pText);
        Select(pText);
        return pText;
    }
    void Select(CTelvaObj* pObj)
    {
        view->ClearSelectionList();
        if (pObj != nullptr)
            view->AddToSelectionList(pObj);
        Bar().RefreshFromSelection();
    }

    CTelvaApp telva;
    CMainFrame* main = nullptr;
    CMultiDocTemplate* docTemplate = nullptr;
    CTelvaDoc* doc = nullptr;
    CTelvaView* view = nullptr;
    std::vector<std::string> messages;
};

TEST_F(TextFormatBar, CreationSetsTheDefaultFormatsAndFillsTheLists)
{
    const CharFormat& format = telva.m_defaultCharFormat;
    EXPECT_EQ(format.mask, 0xF801000Fu);
    EXPECT_EQ(format.size, -240);
    EXPECT_EQ(format.leading, 288);
    EXPECT_EQ(format.pitchAndFamily, 0x22);
    EXPECT_EQ(format.kerning, 1);
    EXPECT_EQ(format.auxByte, 12);
    EXPECT_STREQ(format.faceName, "Arial");
    EXPECT_EQ(telva.m_baseCharFormat.size, -240);
    EXPECT_EQ(telva.m_largeCharFormat.size, -960);
    EXPECT_EQ(telva.m_defaultLogFont.lfHeight, -240);
    EXPECT_STREQ(telva.m_defaultLogFont.lfFaceName, "Arial");

    EXPECT_EQ(Bar().m_sizeBox.GetCount(), 18);
    ASSERT_EQ(Bar().m_leadingBox.GetCount(), 19);
    CString first;
    Bar().m_leadingBox.GetLBText(0, first);
    EXPECT_EQ(first, "Auto");
    EXPECT_GT(Bar().m_fontBox.GetCount(), 0);
    EXPECT_EQ(Bar().m_fontBox.GetTextLimit(), 32);
    EXPECT_EQ(Bar().m_sizeBox.GetTextLimit(), 6);
    // The three boxes stand on slots 0, 2 and 4, left to right.
    CRect font, size, leading;
    Bar().m_fontBox.GetWindowRect(&font);
    Bar().m_sizeBox.GetWindowRect(&size);
    Bar().m_leadingBox.GetWindowRect(&leading);
    EXPECT_LT(font.right, size.left);
    EXPECT_LT(size.right, leading.left);
    EXPECT_EQ(Bar().GetItemID(0), UINT(IDC_FONT_NAME_BOX));
    EXPECT_EQ(Bar().GetItemID(4), UINT(IDC_LEADING_BOX));
}

TEST_F(TextFormatBar, BoxesShowTheSelectionsFormat)
{
    struct Case {
        const char* what;
        LONG size;
        LONG leading;
        DWORD mask;
        const char* sizeText;
        const char* leadingText;
        const char* faceText;
    };
    const Case cases[] = {
        {"whole points", -240, 360, CharFormat::kCompleteMask | CharFormat::kMaskLeading, "12", "18", "Arial"},
        {"between points", -250, 400, CharFormat::kCompleteMask | CharFormat::kMaskLeading, "12.50", "20", "Arial"},
        {"automatic leading", -240, 288, CharFormat::kCompleteMask | CharFormat::kMaskLeading, "12", "(14.40)",
         "Arial"},
        {"mixed size and leading", -240, 288, CharFormat::kCompleteMask & ~CharFormat::kMaskSize, "", "", "Arial"},
        {"mixed faces", -240, 288, CharFormat::kMaskSize, "12", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CharFormat format = TextOf(c.size, c.leading, "Arial");
        format.mask = c.mask;
        SelectText(format);
        EXPECT_EQ(Text(Bar().m_sizeBox), c.sizeText);
        EXPECT_EQ(Text(Bar().m_leadingBox), c.leadingText);
        EXPECT_EQ(Text(Bar().m_fontBox), c.faceText);
        EXPECT_TRUE(Bar().m_sizeBox.IsWindowEnabled());
    }
}

TEST_F(TextFormatBar, NothingOrAShapeSelectedShowsEmptyBoxesOrTheDefaultSize)
{
    Select(nullptr);
    EXPECT_EQ(Text(Bar().m_fontBox), "");
    EXPECT_EQ(Text(Bar().m_sizeBox), "");
    EXPECT_EQ(Text(Bar().m_leadingBox), "");

    auto* pRect = new CDrawRect(CRect(1440, 1440, 2880, 2880));
    doc->Add(pRect);
    Select(pRect);
    // Size and face are reported without the character set: the face stays empty.
    EXPECT_EQ(Text(Bar().m_sizeBox), "12");
    EXPECT_EQ(Text(Bar().m_fontBox), "");
}

TEST_F(TextFormatBar, TheBoxesAreOffWithoutADocumentWindow)
{
    Bar().OnUpdateCmdUI(main, TRUE);
    EXPECT_TRUE(Bar().m_sizeBox.IsWindowEnabled());
    doc->SetModifiedFlag(FALSE);
    main->MDIGetActive()->SendMessage(WM_CLOSE);
    doc = nullptr;
    ASSERT_EQ(main->GetActiveTelvaView(), nullptr);
    Bar().OnUpdateCmdUI(main, TRUE);
    EXPECT_FALSE(Bar().m_fontBox.IsWindowEnabled());
    EXPECT_FALSE(Bar().m_sizeBox.IsWindowEnabled());
    EXPECT_FALSE(Bar().m_leadingBox.IsWindowEnabled());
}

TEST_F(TextFormatBar, EnteredSizesAreSentOrRefusedWithTheirMessage)
{
    struct Case {
        const char* typed;
        BOOL sent;
        LONG size;
        const char* message;
    };
    const Case cases[] = {
        {"14", TRUE, -280, nullptr},
        {" 10.5 ", TRUE, -210, nullptr},
        {"720", TRUE, -14400, nullptr},
        {"", FALSE, 0, nullptr},
        {"0.5", FALSE, 0, "The number must be between 1 and 720."},
        // The view applies no size above ten inches: the box says so instead of sending it.
        {"1000", FALSE, 0, "The number must be between 1 and 720."},
        {"12pt", FALSE, 0, "This is not a valid number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        OneFormatText* pText = SelectText(TextOf(-240, 360, "Arial"));
        messages.clear();
        // What is typed replaces the entry the box showed.
        Bar().m_sizeBox.SetCurSel(-1);
        Bar().m_sizeBox.SetWindowText(c.typed);
        Bar().EnterSize();
        ASSERT_EQ(pText->applied.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(pText->applied[0].mask, CharFormat::kMaskSize);
            EXPECT_EQ(pText->applied[0].size, c.size);
        }
        EXPECT_EQ(messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

TEST_F(TextFormatBar, AutomaticLeadingFollowsAnEnteredSize)
{
    OneFormatText* pText = SelectText(TextOf(-240, 288, "Arial"));
    Bar().m_sizeBox.SetWindowText("20");
    Bar().EnterSize();
    ASSERT_EQ(pText->applied.size(), 1u);
    EXPECT_EQ(pText->applied[0].mask, CharFormat::kMaskSize | CharFormat::kMaskLeading);
    EXPECT_EQ(pText->applied[0].leading, 480);
    EXPECT_EQ(Text(Bar().m_leadingBox), "(24)");

    // Auto with size 10 sends 240 and shows it in parentheses.
    pText = SelectText(TextOf(-200, 300, "Arial"));
    Bar().m_leadingBox.SetWindowText("Auto");
    Bar().EnterLeading();
    ASSERT_EQ(pText->applied.size(), 1u);
    EXPECT_EQ(pText->applied[0].mask, CharFormat::kMaskLeading);
    EXPECT_EQ(pText->applied[0].leading, 240);
    EXPECT_TRUE(Bar().m_leadingBox.m_bAutoLeading);
    EXPECT_EQ(Text(Bar().m_leadingBox), "(12)");

    // A typed leading that is not the size's automatic one ends the automatic leading.
    pText = SelectText(TextOf(-200, 240, "Arial"));
    Bar().m_leadingBox.SetWindowText("(15)");
    Bar().EnterLeading();
    ASSERT_EQ(pText->applied.size(), 1u);
    EXPECT_EQ(pText->applied[0].leading, 300);
    EXPECT_FALSE(Bar().m_leadingBox.m_bAutoLeading);
    EXPECT_EQ(Text(Bar().m_leadingBox), "15");

    messages.clear();
    Bar().m_leadingBox.SetWindowText("900");
    Bar().EnterLeading();
    EXPECT_EQ(pText->applied.size(), 1u);
    EXPECT_EQ(messages, std::vector<std::string>{"The number must be between 1 and 720."});
}

TEST_F(TextFormatBar, AnEnteredFaceCompletesToTheListsEntry)
{
    ASSERT_GT(Bar().m_fontBox.GetCount(), 0);
    CString entry;
    Bar().m_fontBox.GetLBText(0, entry);
    OneFormatText* pText = SelectText(TextOf(-240, 288, "Arial"));
    Bar().m_fontBox.SetCurSel(-1);
    CString typed = entry.Left(2);
    typed.MakeLower();
    Bar().m_fontBox.SetWindowText(typed);
    Bar().EnterFace();
    ASSERT_EQ(pText->applied.size(), 1u);
    EXPECT_EQ(pText->applied[0].mask, CharFormat::kMaskFace | CharFormat::kMaskCharSet);
    EXPECT_EQ(pText->applied[0].effects, 0u);

    // A face the list lacks goes as typed, for any character set.
    Bar().m_fontBox.SetCurSel(-1);
    Bar().m_fontBox.SetWindowText("Zz No Such Face");
    Bar().EnterFace();
    ASSERT_EQ(pText->applied.size(), 2u);
    EXPECT_STREQ(pText->applied[1].faceName, "Zz No Such Face");
    EXPECT_EQ(pText->applied[1].charSet, DEFAULT_CHARSET);
}

TEST_F(TextFormatBar, ASizeEnteredForAFrameChangesItsTextAndUndoes)
{
    ASSERT_TRUE(telva.InitTextDefaults());
    auto* pFrame = new CTextFrame(CRect(1440, 1440, 5760, 4320));
    doc->Add(pFrame);
    CString words("Some words to size");
    pFrame->CreateStoryWithText(view, words);
    Select(pFrame);
    EXPECT_EQ(Text(Bar().m_sizeBox), "12");
    // Passing through the boxes without a change records nothing (the face, which the list may
    // not hold, included).
    doc->SetModifiedFlag(FALSE);
    const INT_PTR records = doc->GetUndoStack().GetUndoCount();
    Bar().EnterFace();
    EXPECT_EQ(doc->GetUndoStack().GetUndoCount(), records) << "face";
    Bar().EnterSize();
    EXPECT_EQ(doc->GetUndoStack().GetUndoCount(), records) << "size";
    Bar().EnterLeading();
    EXPECT_EQ(doc->GetUndoStack().GetUndoCount(), records) << "leading";
    EXPECT_FALSE(doc->IsModified());

    Bar().m_sizeBox.SetWindowText("18");
    Bar().EnterSize();
    CharFormat format;
    BOOL agree[16] = {};
    pFrame->GetCharFormat(&format, agree, 1);
    EXPECT_EQ(format.size, -360);
    EXPECT_TRUE(doc->IsModified());
    Bar().RefreshFromSelection();
    EXPECT_EQ(Text(Bar().m_sizeBox), "18");

    view->Undo();
    pFrame->GetCharFormat(&format, agree, 1);
    EXPECT_EQ(format.size, -240);
}

TEST_F(TextFormatBar, ASizeEnteredForATextBlockChangesItsTextAndUndoes)
{
    ASSERT_TRUE(telva.InitTextDefaults());
    auto* pBlock = new COTTextBlock(CRect(1440, 1440, 5760, 4320));
    doc->Add(pBlock);
    Select(pBlock);
    CharFormat before;
    BOOL agree[16] = {};
    pBlock->GetCharFormat(&before, agree, 1);
    ASSERT_NE(before.mask & CharFormat::kMaskSize, 0u);

    Bar().m_sizeBox.SetCurSel(-1);
    Bar().m_sizeBox.SetWindowText("30");
    Bar().EnterSize();
    CharFormat after;
    pBlock->GetCharFormat(&after, agree, 1);
    EXPECT_EQ(after.size, -600);
    Bar().RefreshFromSelection();
    EXPECT_EQ(Text(Bar().m_sizeBox), "30");

    view->Undo();
    pBlock->GetCharFormat(&after, agree, 1);
    EXPECT_EQ(after.size, before.size);
}

}  // namespace

}  // namespace text_format_bar_tests
