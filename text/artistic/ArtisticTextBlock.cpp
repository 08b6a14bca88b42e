// The artistic text object: construction, destruction and the glyph sets it owns.
#include "text/artistic/ArtisticTextBlock.h"

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "model/DrawingDefaults.h"
#include "model/TelvaDoc.h"
#include "model/Effects.h"
#include "model/PassiveEffects.h"
#include "model/TextBlockDefaults.h"
#include "text/artistic/ArtTextEditState.h"
#include "text/artistic/ArtTransformSave.h"
#include "text/artistic/GlyphOutline.h"

IMPLEMENT_SERIAL(CArtisticTextBlock, CDrawPenBrush, 1)

CArtisticTextBlock::CArtisticTextBlock() = default;

// Text and style run are set up together, but m_glyphs stays empty until InitGlyphs or a copy
// fills it.
CArtisticTextBlock::CArtisticTextBlock(const CRect& rect) : CDrawPenBrush(rect)
{
    m_strText = "\r";
    if (!DrawingDefaults::UseCurrentOutline())
        m_outline.style = OutlineRecord::kDashNone;
    if (!DrawingDefaults::UseCurrentFill()) {
        // The stop block is released before the record is turned into a solid fill of colour 0.
        m_fill.FreeStopBlock();
        m_fill.kind = FillRecord::kSolid;
        m_fill.colour = 0;
    }
    auto* pRun = new CharFormat(CTextBlockDefaults::Get().GetDefaultCharFormat());
    // Run lengths must add up to the text length, here the single "\r".
    pRun->length = 1;
    m_styleRuns.Add(pRun);
}

// Members that were never set are null, which both delete and DeleteGlyphArray accept.
// m_pPathBinding is left alone because the text does not own it.
CArtisticTextBlock::~CArtisticTextBlock()
{
    DeleteRecordArray<CharFormat>(m_styleRuns);
    FreeGlyphsIn(m_glyphs);
    DeleteGlyphArray(m_pUndistortedGlyphs);
    DeleteGlyphArray(m_pGlyphsBeforeLast);
    delete m_pDistortion;
    delete m_pEditState;
    delete m_pTransformSave;
    delete m_pPassiveEffects;
}

// ---- Glyph arrays ---------------------------------------------------------------------------

void CArtisticTextBlock::FreeGlyph(CGlyphOutline* pGlyph)
{
    delete pGlyph;
}

void CArtisticTextBlock::FreeGlyphAt(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_glyphs.GetSize())
        return;
    FreeGlyph(static_cast<CGlyphOutline*>(m_glyphs[nIndex]));
    // The slot stays, so later glyphs keep their indexes; null makes a second call harmless and
    // lets GetGlyph report no glyph.
    m_glyphs[nIndex] = nullptr;
}

void CArtisticTextBlock::FreeGlyphsIn(CPtrArray& glyphs)
{
    for (INT_PTR i = glyphs.GetSize() - 1; i >= 0; --i)
        FreeGlyph(static_cast<CGlyphOutline*>(glyphs[i]));
    glyphs.RemoveAll();
}

// Takes the pointer by reference so that the caller's own member becomes null and a repeated call
// returns at once.
void CArtisticTextBlock::DeleteGlyphArray(CPtrArray*& pGlyphs)
{
    if (pGlyphs == nullptr)
        return;
    FreeGlyphsIn(*pGlyphs);
    delete pGlyphs;
    pGlyphs = nullptr;
}

CGlyphOutline* CArtisticTextBlock::GetGlyph(int nIndex) const
{
    // With 3 glyphs, indexes 0 to 2 pass, while -1 and 3 give null.
    if (nIndex < 0 || nIndex >= m_glyphs.GetSize())
        return nullptr;
    return static_cast<CGlyphOutline*>(m_glyphs[nIndex]);
}

CharFormat* CArtisticTextBlock::GetStyleRun(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_styleRuns.GetSize())
        return nullptr;
    return static_cast<CharFormat*>(m_styleRuns[nIndex]);
}

// ---- Copies ---------------------------------------------------------------------------------

CTelvaObj* CArtisticTextBlock::Clone()
{
    auto* pCopy = new CArtisticTextBlock(m_rcBounds);
    pCopy->m_pDocument = m_pDocument;
    // Replaces the default outline and fill the constructor has just chosen.
    CopyPenBrushTo(pCopy);
    pCopy->m_strText = m_strText;
    // The constructor's default run has to go first: for "Hi\r" in one run of 3, keeping it would
    // make the runs cover 4 characters.
    DeleteRecordArray<CharFormat>(pCopy->m_styleRuns);
    AppendRecordCopies<CharFormat>(pCopy->m_styleRuns, m_styleRuns);
    for (int i = 0; i < kFramePointCount; ++i)
        pCopy->m_framePoints[i] = m_framePoints[i];
    pCopy->m_nAlignment = m_nAlignment;
    // Glyphs are copied rather than shared, since each object's destructor frees its own.
    CopyGlyphArray(pCopy->m_glyphs, m_glyphs);
    pCopy->m_pPassiveEffects = CPassiveEffects::CloneOf(m_pPassiveEffects);
    return pCopy;
}

CTelvaObj* CArtisticTextBlock::CloneInto(CTelvaDoc* pDoc)
{
    // Clone is virtual, so a derived class that overrides it supplies the copy here. With a null
    // document the copy is returned without being added anywhere.
    CTelvaObj* pCopy = Clone();
    if (pDoc != nullptr)
        pDoc->Add(pCopy);
    return pCopy;
}

// ---- Word count -----------------------------------------------------------------------------

void CArtisticTextBlock::GetWordCount(CString& label, int* pCount)
{
    // Set even when pCount is null, so a caller can ask for the label alone.
    label = kWordCountLabel;
    if (pCount != nullptr)
        *pCount = CountWords(m_strText);
}

void CArtisticTextBlock::GetWordCount(CObjectView* /*pView*/, int* pCount)
{
    if (pCount != nullptr)
        *pCount = CountWords(m_strText);
}
