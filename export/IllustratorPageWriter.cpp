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

// The object is one the text of the frames flows around: it wraps text and meets one of them.
bool WrapsAroundFrames(const CTelvaObj* obj, const std::vector<std::pair<CIllustratorStoryFrame*, CTelvaObj*>>& frames)
{
    if (obj->m_nWrapMode == 0)
        return false;
    for (const auto& entry : frames) {
        CRect common;
        if (common.IntersectRect(&obj->m_rcBounds, &entry.second->m_rcBounds))
            return true;
    }
    return false;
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
    std::set<const CTelvaObj*> written;
    for (POSITION pos = page.m_objects.GetHeadPosition(); pos != nullptr;) {
        CTelvaObj* obj = static_cast<CTelvaObj*>(page.m_objects.GetNext(pos));
        // An object wholly on the pasteboard is left out whatever the text setting, as the
        // picture exports leave it out.
        if (!IsOnPage(context, obj, pageRect) || written.count(obj) != 0)
            continue;
        CIllustratorStoryFrame* frame = context.m_bTextAsCurves ? nullptr : StoryFrameOf(obj);
        if (frame != nullptr) {
            // A story's frames are written together where the first of them stands.
            if (storiesWritten.insert(frame->GetExportStoryId()).second)
                WriteStoryText(context, page, frame->GetExportStoryId(), pView, pDC, pageRect, written);
            continue;
        }
        written.insert(obj);
        WriteObject(obj, eps, pView, pDC);
        // The underlines and bullets a text object collected follow its text.
        CExportWriter::WriteCollectedTextAI(context);
    }
}

namespace {

typedef std::vector<std::pair<CIllustratorStoryFrame*, CTelvaObj*>> StoryFrameList;

// The story's frames that meet the page, in the story's order whatever their stacking.
StoryFrameList CollectStoryFrames(const CExportContext& context, CPage& page, LONG storyId, const CRect& pageRect)
{
    StoryFrameList frames;
    for (POSITION pos = page.m_objects.GetHeadPosition(); pos != nullptr;) {
        CTelvaObj* obj = static_cast<CTelvaObj*>(page.m_objects.GetNext(pos));
        CIllustratorStoryFrame* frame = StoryFrameOf(obj);
        if (frame != nullptr && frame->GetExportStoryId() == storyId &&
            CIllustratorPageWriter::IsOnPage(context, obj, pageRect))
            frames.emplace_back(frame, obj);
    }
    std::stable_sort(frames.begin(), frames.end(), [](const auto& a, const auto& b) {
        return a.first->GetExportChainIndex() < b.first->GetExportChainIndex();
    });
    return frames;
}

// The objects not written yet (those above the story's first frame) that the text flows around.
std::vector<CTelvaObj*> CollectWrappedObjects(const CExportContext& context, CPage& page, const StoryFrameList& frames,
                                              const CRect& pageRect, const std::set<const CTelvaObj*>& written)
{
    std::vector<CTelvaObj*> wrapped;
    for (POSITION pos = page.m_objects.GetHeadPosition(); pos != nullptr;) {
        CTelvaObj* obj = static_cast<CTelvaObj*>(page.m_objects.GetNext(pos));
        if (written.count(obj) == 0 && StoryFrameOf(obj) == nullptr &&
            CIllustratorPageWriter::IsOnPage(context, obj, pageRect) && WrapsAroundFrames(obj, frames))
            wrapped.push_back(obj);
    }
    return wrapped;
}

}  // namespace

void CIllustratorPageWriter::WriteStoryText(CExportContext& context, CPage& page, LONG storyId, CObjectView* pView,
                                            CDC* pDC, const CRect& pageRect, std::set<const CTelvaObj*>& written)
{
    const StoryFrameList frames = CollectStoryFrames(context, page, storyId, pageRect);
    const std::vector<CTelvaObj*> wrapped = CollectWrappedObjects(context, page, frames, pageRect, written);
    for (const auto& entry : frames) {
        written.insert(entry.second);
        if (entry.first->HasExportBox())
            entry.first->WriteFrameShapeAI(pView, pDC);
    }
    if (!wrapped.empty())
        context.Printf("*w\n");
    context.Printf("%d %s\n", 0, "A");
    context.Printf("%d %s\n", 1, "To");
    CExportWriter::FreeLineArray(context.m_decorationLines);
    CExportWriter::FreeRunArray(context.m_bulletItems);
    const bool eps = context.m_nOutputKind == CExportContext::kEps;
    for (const auto& entry : frames)
        WriteObject(entry.second, eps, pView, pDC);
    context.Printf("TO\n");
    // The story's underlines and bullets wait until the group is closed.
    std::vector<DecorationLine> lines;
    std::vector<ExportTextRun> items;
    lines.swap(context.m_decorationLines);
    items.swap(context.m_bulletItems);
    if (!wrapped.empty()) {
        for (CTelvaObj* obj : wrapped) {
            written.insert(obj);
            WriteObject(obj, eps, pView, pDC);
            CExportWriter::WriteCollectedTextAI(context);
        }
        context.Printf("*W\n");
    }
    context.m_decorationLines.swap(lines);
    context.m_bulletItems.swap(items);
    CExportWriter::WriteCollectedTextAI(context);
}
