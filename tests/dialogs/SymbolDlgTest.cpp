// The Symbol dialog of Text > Insert Symbol...: its template and the grid over its placeholder,
// a click that only picks and makes Insert the default button, Insert and a double-click that
// send the character and the list's font to the view that opened it and keep the dialog open,
// and nothing sent without a view.
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/SymbolDlg.h"
#include "platform/ui/ComboBox.h"
#include "tests/dialogs/DialogCheckRun.h"

namespace symbol_dlg_tests {

namespace {

struct SentSymbol {
    int code;
    std::string face;
    int charSet;
};

// The view's side of the message: what the dialog asked it to insert.
class SymbolDlgViewProbe : public CWnd {
public:
    std::vector<SentSymbol> sent;

protected:
    LRESULT OnInsertChar(WPARAM wParam, LPARAM lParam)
    {
        const auto* pFont = reinterpret_cast<const CFontDesc*>(lParam);
        sent.push_back({static_cast<int>(wParam), pFont ? pFont->m_strFace.GetString() : "", pFont ? pFont->m_nCharSet : -1});
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SymbolDlgViewProbe, CWnd)
    ON_MESSAGE(CSymbolDlg::kInsertCharMessage, OnInsertChar)
END_MESSAGE_MAP()

class SymbolDialog : public DialogCheckRun {
protected:
    void SetUp() override
    {
        DialogCheckRun::SetUp();
        ASSERT_TRUE(view.CreateEx(0, nullptr, "view", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr));
    }
    void TearDown() override
    {
        view.DestroyWindow();
        DialogCheckRun::TearDown();
    }
    static void ClickCell(CSymbolDlg& shown, int code, UINT message = WM_LBUTTONDOWN)
    {
        const CPoint centre = shown.m_charMap.CellRect(code - 32).CenterPoint();
        shown.m_charMap.SendMessage(message, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    }
    // The list's entry of a face the machine has, selected as the user does; its face.
    static std::string ChooseFirstFace(CSymbolDlg& shown)
    {
        if (shown.m_fontCombo.GetCount() == 0)
            return "";
        Choose(shown, CSymbolDlg::kFontList, 0);
        CString face;
        shown.m_fontCombo.GetLBText(0, face);
        return face.GetString();
    }

    SymbolDlgViewProbe view;
};

}  // namespace

TEST_F(SymbolDialog, OpensOnItsTemplateWithTheGridOverThePlaceholderAndNoCellPicked)
{
    CSymbolDlg dialog(&view);
    EXPECT_EQ(dialog.m_font.m_strFace, "Symbol");
    EXPECT_EQ(dialog.m_font.m_nCharSet, SYMBOL_CHARSET);
    dialog.SetSymbolFont(CFontDesc("Symbol", " ", SYMBOL_CHARSET, 34, 0), 0);
    CString caption;
    bool gridInPlace = false, sampleInPlace = false;
    int selection = 0, picked = -1;
    int listed = 0;
    bool onlySymbolSets = true;
    Run<CSymbolDlg>(dialog, [&](CSymbolDlg& shown) {
        shown.GetWindowText(caption);
        gridInPlace = shown.GetDlgItem(CSymbolDlg::kMapPlace) == &shown.m_charMap;
        sampleInPlace = shown.GetDlgItem(CSymbolDlg::kSamplePlace) == &shown.m_sample;
        selection = shown.m_charMap.m_nSelection;
        picked = shown.m_charMap.GetSelectedChar();
        listed = shown.m_fontCombo.GetCount();
        for (int i = 0; i < listed; ++i) {
            const auto* pDesc = static_cast<const CFontDesc*>(shown.m_fontCombo.GetItemDataPtr(i));
            onlySymbolSets = onlySymbolSets && pDesc != nullptr && pDesc->m_nCharSet == SYMBOL_CHARSET;
        }
    }, IDCANCEL);
    EXPECT_EQ(caption, "Symbol");
    EXPECT_TRUE(gridInPlace);
    EXPECT_TRUE(sampleInPlace);
    // Code 0 lies before the grid's first cell: nothing framed, and 0 until a click.
    EXPECT_EQ(selection, -32);
    EXPECT_EQ(picked, 0);
    EXPECT_TRUE(onlySymbolSets);
    EXPECT_TRUE(view.sent.empty());
}

TEST_F(SymbolDialog, TheGridFramesTheOpeningCharacterInBlueAndDrawsNoLineUnderItsLastRow)
{
    CSymbolDlg dialog(&view);
    dialog.SetSymbolFont(CFontDesc("Symbol", " ", SYMBOL_CHARSET, 34, 0), 'A');
    QImage shown;
    CRect cell, client;
    int cellWidth = 0, cellHeight = 0;
    Run<CSymbolDlg>(dialog, [&](CSymbolDlg& open) {
        CCharMapWnd& map = open.m_charMap;
        map.Invalidate(TRUE);
        map.UpdateWindow();
        shown = map.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        cell = map.CellRect('A' - 32);
        cellWidth = map.m_nCellWidth;
        cellHeight = map.m_nCellHeight;
        map.GetClientRect(&client);
    }, IDCANCEL);
    ASSERT_FALSE(shown.isNull());
    auto blue = [&](int x, int y) {
        const QRgb p = shown.pixel(x, y);
        return qBlue(p) > 200 && qRed(p) < 80 && qGreen(p) < 80;
    };
    auto black = [&](int x, int y) { return qGray(shown.pixel(x, y)) < 64; };
    // The frame runs two pixels inside the cell; the next cell has none.
    const int middle = cell.CenterPoint().y;
    EXPECT_TRUE(blue(cell.left + 2, middle));
    EXPECT_TRUE(blue(cell.right - 3, middle));
    EXPECT_FALSE(blue(cell.right + 2, middle));
    // Lines at the top and between the rows; none under the last row. Between cells, away
    // from their characters: a column's left edge plus one.
    const int x = cellWidth + 1;
    EXPECT_TRUE(black(x, 0));
    EXPECT_TRUE(black(x, 10 * cellHeight));
    if (11 * cellHeight < client.bottom) {
        EXPECT_FALSE(black(x, 11 * cellHeight));
    }
    // Twenty-one vertical lines, the last one a strip's width from the right edge.
    EXPECT_TRUE(black(20 * cellWidth, middle));
    EXPECT_FALSE(black(client.right - 1, 5));
}

TEST_F(SymbolDialog, AClickPicksAndInsertSendsTheCharacterInTheListsFontLeavingTheDialogOpen)
{
    CSymbolDlg dialog(&view);
    std::string face;
    int sampleChar = 0;
    DWORD defaultAfterClick = 0, defaultAfterDouble = 0;
    size_t sentAfterClick = 0;
    bool openAfterInsert = false;
    Run<CSymbolDlg>(dialog, [&](CSymbolDlg& shown) {
        face = ChooseFirstFace(shown);
        ClickCell(shown, 'q');
        sentAfterClick = view.sent.size();
        sampleChar = shown.m_sample.m_nChar;
        defaultAfterClick = LOWORD(shown.GetDefID());
        Click(shown, CSymbolDlg::kInsertButton);
        openAfterInsert = shown.IsWindowVisible() != FALSE;
        // A double-click reaches the dialog as a click, then the double-click that inserts.
        ClickCell(shown, 'W');
        ClickCell(shown, 'W', WM_LBUTTONDBLCLK);
        defaultAfterDouble = LOWORD(shown.GetDefID());
    }, IDCANCEL);
    EXPECT_EQ(sentAfterClick, 0u);
    EXPECT_EQ(sampleChar, 'q');
    EXPECT_EQ(defaultAfterClick, static_cast<DWORD>(CSymbolDlg::kInsertButton));
    EXPECT_TRUE(openAfterInsert);
    EXPECT_EQ(defaultAfterDouble, static_cast<DWORD>(IDCANCEL));
    ASSERT_EQ(view.sent.size(), 2u);
    EXPECT_EQ(view.sent[0].code, 'q');
    EXPECT_EQ(view.sent[1].code, 'W');
    // The font sent is the list's selected face; with no symbol face listed, the one opened on.
    const std::string expected = face.empty() ? "Symbol" : face;
    for (const SentSymbol& s : view.sent) {
        EXPECT_EQ(s.face, expected);
        EXPECT_EQ(s.charSet, SYMBOL_CHARSET);
    }
    EXPECT_EQ(dialog.m_nCode, 'W');
}

TEST_F(SymbolDialog, LeavingTheListSendsItsFaceToTheGridAndWithoutOneChangesNothing)
{
    CSymbolDlg dialog(&view);
    dialog.SetSymbolFont(CFontDesc("No Such Face", " ", SYMBOL_CHARSET, 34, 0), 0);
    int selectedAfterEmpty = 0;
    std::string gridAfterEmpty, gridAfterFace, listed;
    Run<CSymbolDlg>(dialog, [&](CSymbolDlg& shown) {
        shown.m_fontCombo.SetCurSel(-1);
        shown.SendMessage(WM_COMMAND, MAKEWPARAM(CSymbolDlg::kFontList, CBN_KILLFOCUS),
                          reinterpret_cast<LPARAM>(shown.m_fontCombo.m_hWnd));
        selectedAfterEmpty = shown.m_fontCombo.GetCurSel();
        gridAfterEmpty = shown.m_charMap.m_font.m_strFace.GetString();
        if (shown.m_fontCombo.GetCount() == 0)
            return;
        CString face;
        shown.m_fontCombo.GetLBText(shown.m_fontCombo.GetCount() - 1, face);
        listed = face.GetString();
        shown.m_fontCombo.SetCurSel(shown.m_fontCombo.GetCount() - 1);
        shown.SendMessage(WM_COMMAND, MAKEWPARAM(CSymbolDlg::kFontList, CBN_KILLFOCUS),
                          reinterpret_cast<LPARAM>(shown.m_fontCombo.m_hWnd));
        gridAfterFace = shown.m_charMap.m_font.m_strFace.GetString();
    }, IDCANCEL);
    EXPECT_EQ(selectedAfterEmpty, -1);
    EXPECT_EQ(gridAfterEmpty, "No Such Face");
    EXPECT_EQ(gridAfterFace, listed);
}

TEST_F(SymbolDialog, InsertBeforeAnyClickSendsCodeZeroAndWithoutAViewNothingIsSent)
{
    CSymbolDlg first(&view);
    Run<CSymbolDlg>(first, [&](CSymbolDlg& shown) { Click(shown, CSymbolDlg::kInsertButton); }, IDCANCEL);
    ASSERT_EQ(view.sent.size(), 1u);
    EXPECT_EQ(view.sent[0].code, 0);

    CSymbolDlg second;
    bool open = false;
    Run<CSymbolDlg>(second, [&](CSymbolDlg& shown) {
        ClickCell(shown, 'a', WM_LBUTTONDBLCLK);
        Click(shown, CSymbolDlg::kInsertButton);
        open = shown.IsWindowVisible() != FALSE;
    }, IDCANCEL);
    EXPECT_TRUE(open);
    EXPECT_EQ(view.sent.size(), 1u);
    EXPECT_TRUE(messages.empty());
}

}  // namespace symbol_dlg_tests
