// The record of what the shown text frames composed, for the display suite, which compares it
// with the pixels on the screen: with QUILLOMARK_TEXT_LAYOUT_LOG naming a file, every paint of a
// document window rewrites that file. It starts with "page <left> <top> <right> <bottom>", the
// current page; then each text frame of the page gives a line
// "frame <left> <top> <right> <bottom>", a line "story <code> ..." with every character of its
// story, and for every character the frame shows a line "char <code> <x> <y>" with the
// character's composed place (the left edge of its cell at the text top of its run), all places
// in the window's client pixels. A line "status <text>" gives the status bar's message pane, and
// with a selection a last line "selection <left> <top> <right> <bottom>" its bounds in twips.
#include "commands/TelvaView.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>

#include "app/TextBlockLayoutLog.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/ui/StatusBar.h"
#include "text/frame/Story.h"
#include "text/frame/TextFrame.h"

namespace {

const char* TextLayoutLogPath()
{
    static const char* const path = std::getenv("QUILLOMARK_TEXT_LAYOUT_LOG");
    return path != nullptr && *path != '\0' ? path : nullptr;
}

void WriteFrameLayout(CTelvaView& view, FILE* file, CTextFrame* pFrame)
{
    CRect bounds = pFrame->m_rcBounds;
    bounds.NormalizeRect();
    CRect shown = bounds;
    view.DocToClientRect(shown);
    shown.NormalizeRect();
    std::fprintf(file, "frame %ld %ld %ld %ld\n", static_cast<long>(shown.left), static_cast<long>(shown.top),
                 static_cast<long>(shown.right), static_cast<long>(shown.bottom));
    CStory* pStory = pFrame->GetStory();
    if (pStory == nullptr)
        return;
    std::fprintf(file, "story");
    for (int i = 0; i < pStory->GetTextLength(); ++i)
        std::fprintf(file, " %d", static_cast<unsigned char>(pStory->text[i]));
    std::fprintf(file, "\n");
    const int count = std::min(static_cast<int>(pStory->charPositions.GetSize()), pStory->GetTextLength());
    const int last = std::min<int>(pFrame->lastChar, count - 1);
    for (int i = std::max<int>(pFrame->firstChar, 0); i <= last; ++i) {
        const CPoint offset = pStory->charPositions[i];
        CPoint at(bounds.left + offset.x, bounds.top + offset.y);
        view.DocToClient(at);
        std::fprintf(file, "char %d %ld %ld\n", static_cast<unsigned char>(pStory->text[i]), static_cast<long>(at.x),
                     static_cast<long>(at.y));
    }
}

}  // namespace

void CTelvaView::WriteTextLayoutLog()
{
    const char* path = TextLayoutLogPath();
    CTelvaDoc* pDoc = GetDocument();
    CPage* pPage = pDoc ? pDoc->GetCurrentPage() : nullptr;
    if (path == nullptr || pPage == nullptr)
        return;
    FILE* file = std::fopen(path, "w");
    if (file == nullptr)
        return;
    CRect page = pDoc->GetCurrentPageRect();
    DocToClientRect(page);
    page.NormalizeRect();
    std::fprintf(file, "page %ld %ld %ld %ld\n", static_cast<long>(page.left), static_cast<long>(page.top),
                 static_cast<long>(page.right), static_cast<long>(page.bottom));
    for (POSITION pos = pPage->m_objects.GetHeadPosition(); pos;) {
        auto* pObj = static_cast<CTelvaObj*>(pPage->m_objects.GetNext(pos));
        if (pObj->IsTextFrame())
            WriteFrameLayout(*this, file, static_cast<CTextFrame*>(pObj));
    }
    WriteTextBlockLayouts(*this, file, pPage);
    // The message pane's text, for the steps that check what a command said.
    if (CStatusBar* pBar = GetStatusBar())
        std::fprintf(file, "status %s\n", pBar->GetPaneText(0).GetString());
    // The selection's bounds in document twips, for the steps that check where a drag put a shape.
    if (!m_selection.IsEmpty()) {
        const CRect& r = m_rcSelection;
        std::fprintf(file, "selection %ld %ld %ld %ld\n", static_cast<long>(r.left), static_cast<long>(r.top),
                     static_cast<long>(r.right), static_cast<long>(r.bottom));
    }
    std::fclose(file);
}
