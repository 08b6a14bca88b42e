/*
 * Exercises the page writers with a rectangle that carries one text item, set up whole in the
 * constructor. The resource pass records the item's font in the page's list, so that the point
 * text written later has a font to name. Each write method draws the rectangle first and then puts
 * a copy of the item in the context's shared list, which PDF output consumes on the spot.
 */
#include "tests/export/BulletTextObject.h"

#include <cstring>

#include "core/CharFormat.h"
#include "export/ExportContext.h"
#include "export/ExportFontNames.h"

CBulletTextObject::CBulletTextObject(const CRect& bounds, const std::string& text, const char* face, LONG height,
                                     COLORREF colour)
    : CDrawRectCurve(bounds)
{
    m_fill.kind = FillRecord::kNone;
    m_outline.style = OutlineRecord::kDashNone;
    // A negative height moves the baseline down the page: top 5760 with height -240 gives y 6000.
    m_item.origin = {bounds.left, bounds.top - height};
    m_item.text = text;
    std::strncpy(m_item.font.lfFaceName, face, sizeof m_item.font.lfFaceName - 1);
    m_item.font.lfHeight = height;
    m_item.font.lfWeight = 400;
    m_item.colour = colour;
    m_item.centre = bounds.CenterPoint();
}

void CBulletTextObject::CollectPDFResources(CObjectView* pView)
{
    CDrawRectCurve::CollectPDFResources(pView);
    CExportContext* context = CExportContext::Find(pView);
    if (context == nullptr || context->m_pPageResources == nullptr)
        return;
    CharFormat run;
    static_assert(sizeof run.faceName == sizeof m_item.font.lfFaceName, "both hold a face name");
    std::memcpy(run.faceName, m_item.font.lfFaceName, sizeof run.faceName);
    run.charSet = m_item.font.lfCharSet;
    CPtrArray runs;
    // The array holds the address of this local, so both are used up before the method returns.
    runs.Add(&run);
    CExportFontNames::CollectFonts(context->m_pPageResources->fonts, runs);
}

void CBulletTextObject::Collect(CObjectView* pView)
{
    if (CExportContext* context = CExportContext::Find(pView))
        context->m_bulletItems.push_back(m_item);
}

void CBulletTextObject::WritePDF(CObjectView* pView, CDC* pDC)
{
    CDrawRectCurve::WritePDF(pView, pDC);
    CExportContext* context = CExportContext::Find(pView);
    if (context == nullptr)
        return;
    Collect(pView);
    CExportWriter::WritePointTextPDF(*context, context->m_bulletItems, 0.0, m_item.centre);
    // The writer is handed the whole shared list, so an item left here would be written again with
    // the next object's text.
    CExportWriter::FreeRunArray(context->m_bulletItems);
}

void CBulletTextObject::WriteAI(CObjectView* pView, CDC* pDC)
{
    CDrawRectCurve::WriteAI(pView, pDC);
    Collect(pView);
}

void CBulletTextObject::WriteEPS(CObjectView* pView, CDC* pDC)
{
    CDrawRectCurve::WriteEPS(pView, pDC);
    Collect(pView);
}
