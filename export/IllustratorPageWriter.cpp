#include "export/IllustratorPageWriter.h"

#include <algorithm>
#include <set>
#include <vector>

#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "export/IllustratorStoryFrame.h"
#include "model/Page.h"
#include "model/TelvaObj.h"

namespace {

// The object as a frame that shows a share of a story's text; null for any other object.
CIllustratorStoryFrame* StoryFrameOf(CTelvaObj* obj)
{
    CIllustratorStoryFrame* frame = dynamic_cast<CIllustratorStoryFrame*>(obj);
    return frame != nullptr && frame->GetExportStoryId() != 0 ? frame : nullptr;
}

void WriteObject(CTelvaObj* obj, bool eps, CObjectView* pView, CDC* pDC)
{
    if (eps)
        obj->WriteEPS(pView, pDC);
    else
        obj->WriteAI(pView, pDC);
}

}  // namespace

BOOL CIllustratorPageWriter::Meets(const CRect& bounds, const CRect& rect)
{
    CRect b = bounds;
    b.NormalizeRect();
    return std::max(b.left, rect.left) <= std::min(b.right, rect.right) &&
           std::max(b.top, rect.top) <= std::min(b.bottom, rect.bottom);
}

BOOL CIllustratorPageWriter::IsOnPage(const CExportContext& context, const CTelvaObj* obj, const CRect& pageRect)
{
    CRect bounds = obj->m_rcBounds;
    bounds.OffsetRect(-context.m_nPageOffsetX, 0);
    return Meets(bounds, pageRect);
}

void CIllustratorPageWriter::WriteBody(CExportContext& context, CPage& page, CObjectView* pView, CDC* pDC,
                                       const CRect& pageRect)
{
    const bool eps = context.m_nOutputKind == CExportContext::kEps;
    std::set<LONG> storiesWritten;
    for (POSITION pos = page.m_objects.GetHeadPosition(); pos != nullptr;) {
        CTelvaObj* obj = static_cast<CTelvaObj*>(page.m_objects.GetNext(pos));
        // An object wholly on the pasteboard is left out whatever the text setting, as the
        // picture exports leave it out.
        if (!IsOnPage(context, obj, pageRect))
            continue;
        CIllustratorStoryFrame* frame = context.m_bTextAsCurves ? nullptr : StoryFrameOf(obj);
        if (frame != nullptr) {
            // A story's frames are written together where the first of them stands.
            if (storiesWritten.insert(frame->GetExportStoryId()).second)
                WriteStoryText(context, page, frame->GetExportStoryId(), pView, pDC, pageRect);
            continue;
        }
        WriteObject(obj, eps, pView, pDC);
        // The underlines and bullets a text object collected follow its text.
        CExportWriter::WriteCollectedTextAI(context);
    }
}

void CIllustratorPageWriter::WriteStoryText(CExportContext& context, CPage& page, LONG storyId, CObjectView* pView,
                                            CDC* pDC, const CRect& pageRect)
{
    std::vector<std::pair<CIllustratorStoryFrame*, CTelvaObj*>> frames;
    for (POSITION pos = page.m_objects.GetHeadPosition(); pos != nullptr;) {
        CTelvaObj* obj = static_cast<CTelvaObj*>(page.m_objects.GetNext(pos));
        CIllustratorStoryFrame* frame = StoryFrameOf(obj);
        if (frame != nullptr && frame->GetExportStoryId() == storyId && IsOnPage(context, obj, pageRect))
            frames.emplace_back(frame, obj);
    }
    // The text object holds the frames in the story's order, whatever their stacking.
    std::stable_sort(frames.begin(), frames.end(), [](const auto& a, const auto& b) {
        return a.first->GetExportChainIndex() < b.first->GetExportChainIndex();
    });
    for (const auto& entry : frames)
        if (entry.first->HasExportBox())
            entry.first->WriteFrameShapeAI(pView, pDC);
    context.Printf("%d %s\n", 0, "A");
    context.Printf("%d %s\n", 1, "To");
    CExportWriter::FreeLineArray(context.m_decorationLines);
    CExportWriter::FreeRunArray(context.m_bulletItems);
    const bool eps = context.m_nOutputKind == CExportContext::kEps;
    for (const auto& entry : frames)
        WriteObject(entry.second, eps, pView, pDC);
    context.Printf("TO\n");
    CExportWriter::WriteCollectedTextAI(context);
}
