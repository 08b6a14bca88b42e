/*
 * Walks a page's objects and prints the frame, the character codes and the character places of its
 * text blocks to an open file; pPage and file must be valid.
 */
#include "app/TextBlockLayoutLog.h"

#include <algorithm>

#include "commands/TelvaView.h"
#include "model/Page.h"
#include "text/blocks/OTTextBlock.h"

namespace {

void WriteTextBlockLayout(CTelvaView& view, std::FILE* file, COTTextBlock& block)
{
    CRect bounds = block.m_rcBounds;
    bounds.NormalizeRect();
    CRect shown = bounds;
    view.DocToClientRect(shown);
    // Normalised again because the mapping to client coordinates can turn the rectangle over.
    shown.NormalizeRect();
    std::fprintf(file, "block %ld %ld %ld %ld\n", static_cast<long>(shown.left), static_cast<long>(shown.top),
                 static_cast<long>(shown.right), static_cast<long>(shown.bottom));
    const int length = block.m_strText.GetLength();
    std::fprintf(file, "blocktext");
    for (int i = 0; i < length; ++i)
        std::fprintf(file, " %d", static_cast<unsigned char>(block.m_strText[i]));
    std::fprintf(file, "\n");
    // Only the characters the lines hold have a composed place.
    int laidOut = 0;
    for (int n = 0; n < block.GetLineCount(); ++n)
        laidOut += block.GetLineChars(n);
    // The smallest count keeps the loop inside both the text and the places: lines of 5 and 4
    // characters with a text of 12 and 12 places give 9.
    laidOut = std::min({laidOut, length, static_cast<int>(block.m_charPos.GetSize())});
    for (int i = 0; i < laidOut; ++i) {
        // The places are offsets from the left and top of the normalised document rectangle, so
        // they are added before the mapping.
        CPoint at(bounds.left + block.m_charPos[i].x, bounds.top + block.m_charPos[i].y);
        view.DocToClient(at);
        std::fprintf(file, "blockchar %d %ld %ld\n", static_cast<unsigned char>(block.m_strText[i]),
                     static_cast<long>(at.x), static_cast<long>(at.y));
    }
}

}  // namespace

void WriteTextBlockLayouts(CTelvaView& view, std::FILE* file, CPage* pPage)
{
    for (POSITION pos = pPage->m_objects.GetHeadPosition(); pos;) {
        auto* pBlock = dynamic_cast<COTTextBlock*>(static_cast<CTelvaObj*>(pPage->m_objects.GetNext(pos)));
        if (pBlock)
            WriteTextBlockLayout(view, file, *pBlock);
    }
}
