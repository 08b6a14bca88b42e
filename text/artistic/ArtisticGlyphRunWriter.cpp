/*
 * Gives vector exporters their glyph writer: static initialisation registers Make, and each writer
 * then passes its characters to the one text block it owns.
 */
#include "text/artistic/ArtisticGlyphRunWriter.h"

#include "text/artistic/ArtisticTextBlock.h"

namespace {

// Every program that holds artistic text writes glyph outlines through it.
const bool s_artisticGlyphWriterRegistered = (CGlyphRunWriter::RegisterMaker(&CArtisticGlyphRunWriter::Make), true);

}  // namespace

CArtisticGlyphRunWriter::CArtisticGlyphRunWriter(CObjectView* pView) : m_pText(new CArtisticTextBlock(CRect(0, 0, 0, 0)))
{
    // Must follow the rectangle constructor, which supplies the "\r" whose glyph is built here.
    m_pText->InitGlyphs(pView);
}

// Defined where CArtisticTextBlock is complete, as unique_ptr needs the full type to delete it.
CArtisticGlyphRunWriter::~CArtisticGlyphRunWriter() = default;

void CArtisticGlyphRunWriter::WriteGlyphRun(CObjectView* pView, CDC* pDC, UINT nChar, int x, int y,
                                            const CharFormat& format, int cx, int cy, double angle)
{
    m_pText->WriteGlyphRunAI(pView, pDC, nChar, x, y, &format, cx, cy, angle);
}

std::unique_ptr<CGlyphRunWriter> CArtisticGlyphRunWriter::Make(CObjectView* pView)
{
    return std::unique_ptr<CGlyphRunWriter>(new CArtisticGlyphRunWriter(pView));
}
