/*
 * Copies the kerning pairs of the font selected in the DC into an array the context owns, so
 * select the font before calling Load.
 */
#include "model/RunKerningPairs.h"

#include <vector>

#include "core/CharFormat.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"

void CRunKerningPairs::Free(CTextLayoutContext* pContext)
{
    // The count, not the pointer, tells whether an array is held.
    if (pContext->kerningPairCount > 0)
        delete[] pContext->kerningPairs;
    pContext->kerningPairs = nullptr;
    pContext->kerningPairCount = 0;
}

void CRunKerningPairs::Load(CDC* pDC, CTextLayoutContext* pContext)
{
    Free(pContext);
    if (pContext->run == nullptr || pContext->run->kerning == 0)
        return;
    const int nCount = pDC->GetKerningPairs(0, nullptr);
    if (nCount <= 0)
        return;
    std::vector<KERNINGPAIR> pairs(static_cast<size_t>(nCount));
    const int nRead = pDC->GetKerningPairs(nCount, pairs.data());
    if (nRead <= 0)
        return;
    pContext->kerningPairs = new KerningPairEntry[nRead];
    for (int i = 0; i < nRead; ++i)
        pContext->kerningPairs[i] = {pairs[i].wFirst, pairs[i].wSecond, pairs[i].iKernAmount};
    // Set last: until the array is filled, the count stays 0.
    pContext->kerningPairCount = nRead;
}
