// A line of artistic text built as the artistic text tool builds it, for the tests that draw or
// export one.
#pragma once

#include <memory>

#include "commands/TelvaView.h"
#include "core/CharFormat.h"
#include "curves/CurveCore.h"
#include "platform/gdi/mfc/DC.h"
#include "text/artistic/ArtisticTextBlock.h"
#include "text/artistic/GlyphOutline.h"

// The characters (ending in "\r") as one line at the size (twips) in the default font, laid out
// from the point (document twips), its bounds those of its outline; not yet in the document.
inline CArtisticTextBlock* MakeArtisticTextLine(CTelvaView* view, const char* chars, CPoint at, LONG size)
{
    auto* text = new CArtisticTextBlock(CRect(at, at));
    text->InitGlyphs(view);
    text->m_strText = chars;
    CharFormat& run = *text->GetStyleRun(0);
    run.size = -size;
    run.length = text->m_strText.GetLength();
    CArtisticTextBlock::FreeGlyphsIn(text->m_glyphs);
    std::unique_ptr<CDC> dc(view->CreateClientDC());
    view->PrepareDC(dc.get());
    for (int i = 0; i < text->m_strText.GetLength(); ++i) {
        auto* glyph = new CGlyphOutline;
        text->BuildGlyph(view, dc.get(), static_cast<BYTE>(chars[i]), glyph, at.x, at.y, run);
        text->FitTypedGlyph(0, glyph, run.size);
        text->m_glyphs.Add(glyph);
    }
    text->m_lineMetrics.SetLineCount(1);
    text->m_lineMetrics.m_charCounts[0] = text->m_strText.GetLength();
    text->LayoutLine(0, 0, text->m_strText.GetLength() - 1);
    text->m_lineMetrics.RemoveAll();
    std::unique_ptr<CCurveCore> curve(text->MakeExportCurve());
    text->m_rcBounds = curve->m_rcBounds;
    return text;
}
