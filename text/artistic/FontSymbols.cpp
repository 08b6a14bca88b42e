#include "text/artistic/FontSymbols.h"

#include <memory>

#include "text/artistic/ArtisticTextBlock.h"

namespace {

std::unique_ptr<CArtisticTextBlock> FontSymbolsMaker(CObjectView* pView)
{
    auto pMaker = std::make_unique<CArtisticTextBlock>(CRect(0, 0, 0, 0));
    pMaker->InitGlyphs(pView);
    return pMaker;
}

}  // namespace

void CFontSymbols::BuildFaceSymbols(CObjectView* pView, const CStringArray& faces, CPtrArray& list)
{
    for (INT_PTR i = 0; i < faces.GetSize(); ++i)
        FontSymbolsMaker(pView)->MakeFontSymbols(pView, faces[i], &list);
}

void CFontSymbols::BuildFontSymbols(CObjectView* pView, LPCSTR face, BYTE nCharSet, CPtrArray& list)
{
    FontSymbolsMaker(pView)->MakeFontSymbolsFromDesc(pView, face, nCharSet, &list);
}
