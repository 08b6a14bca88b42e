// A character chosen in the symbol window put in at the caret of an edited artistic text: it
// takes the face and character set of the font it was chosen in and the rest of its format from
// the run of the character after it, and is undone as one paste.
#include "text/artistic/ArtisticTextBlock.h"

#include <cstring>
#include <memory>

#include "core/CharFormat.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/MessageBox.h"
#include "text/artistic/ArtRunFont.h"
#include "text/artistic/ArtTextEditState.h"
#include "undo/UndoTextPasteQuick.h"

namespace {

constexpr const char* kArtSymbolFontRefused =
    "Windows fails to create artistic text for this symbol, you may try larger font size or adjust screen "
    "setting to large font";

// The run with the face name and character set of the symbol's font.
void ArtSymbolSetFace(CharFormat& run, LPCSTR faceName, BYTE charSet)
{
    std::strncpy(run.faceName, faceName ? faceName : "", sizeof(run.faceName) - 1);
    run.faceName[sizeof(run.faceName) - 1] = '\0';
    run.charSet = charSet;
}

}  // namespace

void CArtisticTextBlock::InsertSymbol(CObjectView* pView, UINT nChar, LPCSTR fontName)
{
    InsertSymbol(pView, nChar, fontName, DEFAULT_CHARSET);
}

int CArtisticTextBlock::CheckSymbolFont(LPCSTR faceName, BYTE charSet, CObjectView* pView)
{
    const CharFormat* pFirst = GetStyleRun(0);
    if (!pView || !pFirst)
        return 0;
    CharFormat scratch = *pFirst;
    ArtSymbolSetFace(scratch, faceName, charSet);
    scratch.length = 1;
    std::unique_ptr<CDC> pDC(pView->CreateClientDC());
    if (!pDC)
        return 0;
    pView->PrepareDC(pDC.get());
    const CArtRunFont font(pDC.get(), scratch, m_nGlyphScale);
    return font.HasMetrics() ? 1 : 0;
}

void CArtisticTextBlock::InsertSymbol(CObjectView* pView, UINT nChar, LPCSTR faceName, BYTE charSet)
{
    if (!m_pEditState || m_styleRuns.GetSize() == 0)
        return;
    BYTE symbol = 0;
    // A control character would break the lines of the text; a code the code page has no byte
    // for is no character of it.
    if (!ToTextByte(nChar, symbol) || symbol < ' ') {
        if (pView)
            pView->Beep();
        return;
    }
    if (!CheckSymbolFont(faceName, charSet, pView)) {
        AfxMessageBox(kArtSymbolFontRefused, MB_OK);
        return;
    }
    PushTextUndoRecord(pView, MakeTextUndoRecord(pView, CUndoTextPasteQuick::kAction));

    const int p = GetCaretPos();
    const int r = RunIndexAt(p);
    const int o = OffsetInRun(p);
    m_strText.Insert(p, static_cast<char>(symbol));
    int i = r;
    if (o != 0) {
        // The run splits at the caret: its head before, the symbol's run after.
        auto* pRun = GetStyleRun(r);
        auto* pHead = new CharFormat(*pRun);
        pHead->length = o;
        pRun->length -= o;
        m_styleRuns.InsertAt(r, pHead);
        i = r + 1;
    }
    CharFormat* pNext = GetStyleRun(i);
    if (std::strcmp(pNext->faceName, faceName ? faceName : "") != 0) {
        auto* pSymbolRun = new CharFormat(*pNext);
        ArtSymbolSetFace(*pSymbolRun, faceName, charSet);
        pSymbolRun->length = 1;
        m_styleRuns.InsertAt(i, pSymbolRun);
    } else {
        pNext->length += 1;
    }
    m_pEditState->m_pCurrentStyle = nullptr;
    if (CTelvaDoc* pDoc = pView ? pView->GetDocument() : m_pDocument)
        pDoc->SetModifiedFlag(TRUE);
    UpdateLineLengths();
    RebuildGlyphs(pView, 1, 1);
    SetCaretIndex(p + 1);
    DrawCaret(pView);
}
