// Artistic text in the exported files: its characters as plain text, and for Illustrator, EPS
// and PDF its glyphs as one curve that writes itself with the text's outline and fill. The
// outline and fill setters, which the passive effects follow.
#include <memory>

#include "core/DrawUtils.h"
#include "curves/CurveCore.h"
#include "model/Page.h"
#include "model/PassiveEffects.h"
#include "model/TelvaDoc.h"
#include "text/artistic/ArtisticTextBlock.h"

CCurveCore* CArtisticTextBlock::MakeExportCurve()
{
    auto* pCurve = new CCurveCore(m_rcBounds);
    CopyPenBrushTo(pCurve);
    ConvertToCurve(pCurve);
    return pCurve;
}

void CArtisticTextBlock::WriteText(CArchive& ar) const
{
    CDrawUtils::WriteTextCRLF(ar, m_strText);
}

BOOL CArtisticTextBlock::WritePlainTextOf(CArchive& ar, const CTelvaObj* pObj)
{
    const auto* pText = dynamic_cast<const CArtisticTextBlock*>(pObj);
    if (!pText)
        return FALSE;
    pText->WriteText(ar);
    return TRUE;
}

void CArtisticTextBlock::WritePagesPlainText(CArchive& ar, const CTelvaDoc& doc)
{
    for (INT_PTR i = 0; i < doc.m_pages.GetSize(); ++i) {
        const CPage* pPage = static_cast<const CPage*>(doc.m_pages[i]);
        for (POSITION pos = pPage->m_objects.GetHeadPosition(); pos;)
            WritePlainTextOf(ar, static_cast<const CTelvaObj*>(pPage->m_objects.GetNext(pos)));
    }
}

void CArtisticTextBlock::WriteAI(CObjectView* pView, CDC* pDC)
{
    std::unique_ptr<CCurveCore>(MakeExportCurve())->WriteAI(pView, pDC);
}

void CArtisticTextBlock::WritePDF(CObjectView* pView, CDC* pDC)
{
    std::unique_ptr<CCurveCore>(MakeExportCurve())->WritePDF(pView, pDC);
}

void CArtisticTextBlock::WriteEPS(CObjectView* pView, CDC* pDC)
{
    std::unique_ptr<CCurveCore>(MakeExportCurve())->WriteEPS(pView, pDC);
}

void CArtisticTextBlock::CollectPDFResources(CObjectView* pView)
{
    // The curve that writes the text registers its own fill, so that the gradient's axis it
    // looks up when it writes is the one registered.
    std::unique_ptr<CCurveCore>(MakeExportCurve())->CollectPDFResources(pView);
}

void CArtisticTextBlock::SetPen(OutlineRecord outline)
{
    CDrawPenBrush::SetPen(outline);
    if (m_pPassiveEffects)
        m_pPassiveEffects->UpdateAttributes(this);
}

void CArtisticTextBlock::ModifyPen(int nWhat, DWORD style, int width, COLORREF colour, int dashPattern, int extra)
{
    CDrawPenBrush::ModifyPen(nWhat, style, width, colour, dashPattern, extra);
    if (m_pPassiveEffects)
        m_pPassiveEffects->UpdateAttributes(this);
}

void CArtisticTextBlock::SetFill(FillRecord* pFill)
{
    CDrawPenBrush::SetFill(pFill);
    if (m_pPassiveEffects)
        m_pPassiveEffects->UpdateAttributes(this);
}

void CArtisticTextBlock::ApplyPassiveEffects(CObjectView* pView)
{
    if (!m_pPassiveEffects)
        return;
    m_pPassiveEffects->UpdateEffects(pView, this);
    RecalcBounds();
}
