// The text block as a drawing object: construction from the application's text defaults, the
// records it owns, cloning, and the answers it gives as a text object.
#include "text/blocks/OTTextBlock.h"

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/TextBlockDefaults.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "text/frame/TextEditState.h"

IMPLEMENT_SERIAL(COTTextBlock, CTelvaObj, 1)

namespace {

// The edit-time DC gets its own font back before it goes, and the block's font goes with it.
void TextBlockReleaseEditDC(CTextEditState* pState)
{
    // SelectObject puts the saved font back and returns the one it replaces, the block's own,
    // which is deleted here. The order matters: a GDI font must not be deleted while a DC still
    // has it selected.
    if (pState->editDC != nullptr && pState->editFontSelected)
        delete pState->editDC->SelectObject(pState->editSavedFont);
    // Cleared fields make a second call harmless: no font is swapped and the delete acts on null.
    pState->editFontSelected = 0;
    pState->editSavedFont = nullptr;
    delete pState->editDC;
    pState->editDC = nullptr;
}

}  // namespace

// Leaves the text and both record lists empty. Clone relies on this, because CopyContentTo appends
// its record copies; a default run made here would stand in front of them.
COTTextBlock::COTTextBlock()
{
    const CTextBlockDefaults& defaults = CTextBlockDefaults::Get();
    m_rcInsets = defaults.GetDefaultTextInsets();
    m_nTabWidth = defaults.GetDefaultTabSpacing();
}

COTTextBlock::COTTextBlock(const CRect& rect) : CTelvaObj(rect)
{
    const CTextBlockDefaults& defaults = CTextBlockDefaults::Get();
    m_nTabWidth = defaults.GetDefaultTabSpacing();
    // The insets are still 0 in this constructor, so the full width equals what UpdateLayoutWidth
    // would give.
    m_nLayoutWidth = rect.Width();
    ResetContent();
    // One empty line until the block is laid out.
    m_layout.SetLineCount(1);
    // The one character is the '\r' that ResetContent has just stored.
    m_layout.lineCharCount[0] = 1;
    m_layout.lineEmptyHeight[0] = static_cast<UINT>(defaults.GetDefaultFirstLineHeight());
    m_layout.lineX[0] = rect.left;
}

COTTextBlock::~COTTextBlock()
{
    DeleteRecordArray<CharFormat>(m_charRuns);
    DeleteRecordArray<ParaFormat>(m_paraFormats);
    if (m_pTEP != nullptr) {
        // The DC and its font go first, since they are reached through the edit state deleted
        // below.
        TextBlockReleaseEditDC(m_pTEP);
        m_pTEP->ReleaseCache();
        delete m_pTEP;
        m_pTEP = nullptr;
    }
}

void COTTextBlock::ResetContent()
{
    m_charRuns.RemoveAll();
    m_paraFormats.RemoveAll();
    const CTextBlockDefaults& defaults = CTextBlockDefaults::Get();
    CharFormat* pRun = new CharFormat(defaults.GetDefaultCharFormat());
    // Run lengths count characters and paragraph records count paragraphs, so both are 1 to match
    // the text "\r" set below.
    pRun->length = 1;
    m_charRuns.Add(pRun);
    ParaFormat* pPara = new ParaFormat(defaults.GetDefaultBlockParaFormat());
    pPara->paragraphCount = 1;
    m_paraFormats.Add(pPara);
    m_strText = "\r";
}

CRect COTTextBlock::SetBoundsRect(int left, int top, int right, int bottom)
{
    m_rcBounds.SetRect(left, top, right, bottom);
    return m_rcBounds;
}

void COTTextBlock::UpdateLayoutWidth()
{
    // Bounds 3000 wide with insets of 100 left and 150 right give a layout width of 2750.
    m_nLayoutWidth = m_rcBounds.Width() - m_rcInsets.left - m_rcInsets.right;
}

void COTTextBlock::CopyContentTo(COTTextBlock* pCopy) const
{
    AppendRecordCopies<CharFormat>(pCopy->m_charRuns, m_charRuns);
    AppendRecordCopies<ParaFormat>(pCopy->m_paraFormats, m_paraFormats);
    pCopy->m_strText = m_strText;
    pCopy->m_rcInsets = m_rcInsets;
    pCopy->m_bEmbedded = m_bEmbedded;
    pCopy->m_crBack = m_crBack;
    pCopy->m_nTabWidth = m_nTabWidth;
    pCopy->m_nVertAlign = m_nVertAlign;
}

CTelvaObj* COTTextBlock::Clone()
{
    COTTextBlock* pClone = new COTTextBlock;
    pClone->m_pDocument = m_pDocument;
    // GetTextRect is virtual, so a derived block's clone gets the rectangle that class reports,
    // which need not be m_rcBounds.
    GetTextRect(pClone->m_rcBounds);
    // The clone starts unlocked even when the original is locked.
    pClone->m_bLocked = 0;
    pClone->m_nCellIndex = m_nCellIndex;
    CopyContentTo(pClone);
    return pClone;
}

CTelvaObj* COTTextBlock::CloneInto(CTelvaDoc* pDoc)
{
    CTelvaObj* pClone = Clone();
    // With a null pDoc the clone joins no document and the caller holds the only pointer to it.
    if (pDoc != nullptr)
        pDoc->Add(pClone);
    return pClone;
}

void COTTextBlock::OnEditProperties(CObjectView* /*pView*/) {}

void COTTextBlock::Draw(CDC* pDC, CObjectView* pView)
{
    // View mode 1 draws the rectangle alone, and comes before the empty-text test, so an empty
    // block still shows its outline there.
    if (pView != nullptr && pView->GetViewMode() == 1) {
        DrawWireframe(pDC, pView);
        return;
    }
    if (m_strText.IsEmpty())
        return;
    // Paper and exported pictures show no paragraph or blank marks.
    const BOOL bOutput = pDC->IsPrinting() || (pView != nullptr && pView->IsRenderingExport());
    // Read before the marks are switched off, so that the view gets its own setting back after the
    // lines are drawn.
    const BOOL bMarksShown = pView != nullptr && pView->IsShowingParagraphSign();
    if (bOutput && pView != nullptr)
        pView->SetShowParagraphSign(FALSE);
    DrawTextLinesEx(pDC, pView);
    if (bOutput && pView != nullptr)
        pView->SetShowParagraphSign(bMarksShown);
}

void COTTextBlock::DrawWireframe(CDC* pDC, CObjectView* /*pView*/)
{
    CRect rect;
    GetTextRect(rect);
    pDC->Rectangle(rect);
}

void COTTextBlock::GetTextRect(CRect& rect)
{
    rect = m_rcBounds;
}

void COTTextBlock::GetSelectionRect(CRect& rect)
{
    // While the block is edited, the rectangle comes from the edit state instead of the base
    // class.
    if (m_pTEP != nullptr)
        rect = m_pTEP->selectionRect;
    else
        CTelvaObj::GetSelectionRect(rect);
}
