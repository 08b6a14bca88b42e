/*
 * Keeps one maker in a function-local static, null until RegisterMaker replaces it; Make calls it
 * with the view when set.
 */
#include "export/GlyphRunWriter.h"

namespace {

CGlyphRunWriter::Maker& GlyphRunWriterMaker()
{
    static CGlyphRunWriter::Maker maker = nullptr;
    return maker;
}

}  // namespace

void CGlyphRunWriter::RegisterMaker(Maker maker)
{
    GlyphRunWriterMaker() = maker;
}

std::unique_ptr<CGlyphRunWriter> CGlyphRunWriter::Make(CObjectView* pView)
{
    const Maker maker = GlyphRunWriterMaker();
    return maker ? maker(pView) : nullptr;
}
