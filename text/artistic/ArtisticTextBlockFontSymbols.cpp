// The symbols of a font: each character's glyph outline, built as the text builds its glyphs,
// becomes a symbol record of closed Bezier subpaths for the symbol library.
#include "text/artistic/ArtisticTextBlock.h"

#include <cstdio>
#include <cstring>

#include "core/CharFormat.h"
#include "curves/CurveSubpath.h"
#include "model/ViewClientDC.h"
#include "platform/gdi/mfc/DC.h"
#include "text/artistic/ArtRunFont.h"
#include "text/artistic/GlyphOutline.h"
#include "text/artistic/SymbolFile.h"
#include "text/artistic/SymbolRecord.h"

namespace {

void FontSymbolsSetFace(CharFormat& run, LPCSTR face)
{
    std::strncpy(run.faceName, face != nullptr ? face : "", sizeof(run.faceName) - 1);
    run.faceName[sizeof(run.faceName) - 1] = '\0';
}

// A memory DC mapped to twips, for building glyphs where there is no view.
void FontSymbolsPrepareTwips(CDC& dc)
{
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1440, 1440);
    dc.SetViewportExt(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
}

}  // namespace

void CArtisticTextBlock::MakeSymbolsInFont(CObjectView* pView, CDC* pDC, LPCSTR face, const BYTE* pCharSet,
                                           CPtrArray* pList)
{
    const CharFormat* pFirst = GetStyleRun(0);
    if (pDC == nullptr || pFirst == nullptr || pList == nullptr)
        return;
    CharFormat run = *pFirst;
    FontSymbolsSetFace(run, face);
    if (pCharSet != nullptr)
        run.charSet = *pCharSet;
    const CArtRunFont font(pDC, run, m_nGlyphScale);
    if (pCharSet != nullptr && !font.HasMetrics())
        return;
    const CSize dpi = GetGlyphDpi(pView, pDC);
    for (int code = kFirstSymbolCode; code <= kLastSymbolCode; ++code) {
        CGlyphOutline glyph;
        // A code without outline, or whose outline is blank (a space), makes no symbol.
        if (!BuildGlyphWithMatrix(pView, pDC, static_cast<UINT>(code), &glyph, 0, 0, dpi, CArtRunFont::GetTargetPair(),
                                  CArtRunFont::GetIdentityMatrix(), font.GetMetrics()) ||
            glyph.m_nContourCount == 0)
            continue;
        auto* pRecord = new CSymbolRecord;
        for (LONG c = 0; c < glyph.m_nContourCount; ++c)
            pRecord->m_subpaths.Add(ContourToBezier(glyph.m_pContours[c]));
        pRecord->m_nSubpathCount = glyph.m_nContourCount;
        // A glyph the library could not show or insert (a thin rule, a bracket piece) is left out,
        // so that every group saved reads back.
        CString reason;
        if (!CSymbolFile::CheckOutline(*pRecord, reason)) {
            delete pRecord;
            continue;
        }
        pRecord->m_nCode = static_cast<signed char>(code);
        if (pCharSet != nullptr)
            pRecord->m_nCharSet = *pCharSet;
        pRecord->SetFace(run.faceName);
        char name[CSymbolRecord::kNameSize + 16];
        std::snprintf(name, sizeof(name), "%s_%d", run.faceName, code);
        pRecord->SetName(name);
        pList->Add(pRecord);
    }
}

void CArtisticTextBlock::MakeSymbolsOfFace(CObjectView* pView, LPCSTR face, const BYTE* pCharSet, CPtrArray* pList)
{
    if (pView != nullptr) {
        DrawOnClientDC(pView, [&](CDC* pDC) { MakeSymbolsInFont(pView, pDC, face, pCharSet, pList); });
        return;
    }
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    FontSymbolsPrepareTwips(dc);
    MakeSymbolsInFont(nullptr, &dc, face, pCharSet, pList);
}

void CArtisticTextBlock::MakeFontSymbols(CObjectView* pView, LPCSTR face, CPtrArray* pList)
{
    MakeSymbolsOfFace(pView, face, nullptr, pList);
}

void CArtisticTextBlock::MakeFontSymbolsFromDesc(CObjectView* pView, LPCSTR face, BYTE nCharSet, CPtrArray* pList)
{
    MakeSymbolsOfFace(pView, face, &nCharSet, pList);
}
