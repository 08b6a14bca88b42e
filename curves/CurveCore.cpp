/*
 * Creates, copies and destroys curve objects and answers simple questions about them. The curve
 * owns the subpaths in its array: AddSubpath allocates them, the destructor frees them, and
 * queries reach them through GetSubpath. Closedness and segment counts are worked out from the
 * subpaths at each call, so they need no refresh after an edit. Node queries read the selection
 * list of currentSubpath.
 */
#include "curves/CurveCore.h"

#include "core/BezierSegment.h"
#include "core/DrawUtils.h"
#include "curves/CurveSubpath.h"
#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "platform/ui/UiTypes.h"

IMPLEMENT_SERIAL(CCurveCore, CDrawPenBrush, 1)

namespace {

// The object context menu: Change Outline, Change Fill, Rotate, Order Objects, Zoom, ...
constexpr UINT kObjectContextMenu = 112;

BOOL IsShapeToolCurrent()
{
    return CCurrentTool::Get() == CCurrentTool::kShapeTool;
}

}  // namespace

// IMPLEMENT_SERIAL creates objects through this constructor when loading. It sets the fill to
// none, while the rectangle constructor keeps the fill its base class sets up.
CCurveCore::CCurveCore()
{
    m_fill.FreeStopBlock();
    m_fill.kind = FillRecord::kNone;
}

CCurveCore::CCurveCore(const CRect& bounds) : CDrawPenBrush(bounds) {}

CCurveCore::~CCurveCore()
{
    FreeSubpaths(&subpaths);
    FreeSubpathArray(effectSourcePaths);
    FreeSubpathArray(lastEffectSourcePaths);
    DeleteEffectContainers();
}

CCurveSubpath* CCurveCore::GetSubpath(INT_PTR index) const
{
    // An index of -1 or one equal to the size gives null, which GetSegmentCount turns into 0. The
    // loops over GetSubpathCount use the result unchecked, so the array must hold no null entries.
    if (index < 0 || index >= subpaths.GetSize())
        return nullptr;
    return static_cast<CCurveSubpath*>(subpaths[index]);
}

int CCurveCore::GetSegmentCount(int nSubpath) const
{
    const CCurveSubpath* pSubpath = GetSubpath(nSubpath);
    return pSubpath ? pSubpath->GetSegmentCount() : 0;
}

CCurveSubpath* CCurveCore::AddSubpath(BOOL bClosed)
{
    CCurveSubpath* pSubpath = new CCurveSubpath;
    pSubpath->closed = bClosed ? 1 : 0;
    subpaths.Add(pSubpath);
    return pSubpath;
}

// ---- Copies ---------------------------------------------------------------------------------------

void CCurveCore::CopyCurveInto(CCurveCore* pCopy) const
{
    CopyPenBrushTo(pCopy);
    // The copy is unlocked even when its source is locked. currentNode and currentSubpath are not
    // copied here, so a clone starts with both at 0.
    pCopy->m_bLocked = 0;
    pCopy->beginArrow = beginArrow;
    pCopy->endArrow = endArrow;
    CopySubpaths(&pCopy->subpaths, &subpaths);
    pCopy->segmentHit = segmentHit;
    CloneEffectContainersInto(pCopy);
}

CTelvaObj* CCurveCore::Clone()
{
    CCurveCore* pCopy = new CCurveCore(m_rcBounds);
    CopyCurveInto(pCopy);
    return pCopy;
}

CTelvaObj* CCurveCore::CloneInto(CTelvaDoc* pDoc)
{
    CTelvaObj* pCopy = Clone();
    if (pDoc)
        pDoc->Add(pCopy);
    return pCopy;
}

// ---- Small queries --------------------------------------------------------------------------------

HCURSOR CCurveCore::GetHandleCursor(int /*nHandle*/, CObjectView* pView)
{
    return pView ? pView->LoadStandardCursor(IDC_CROSS) : nullptr;
}

void CCurveCore::GetStartPoint(CPoint& point, int nIndex)
{
    // A distortion handle takes precedence over the first selected node. When neither exists, this
    // function assigns nothing to point.
    if (GetDistortionHandle(point, nIndex))
        return;
    const CCurveSubpath* pSubpath = GetSubpath(currentSubpath);
    if (pSubpath && !pSubpath->selectedNodes.IsEmpty() && pSubpath->GetSegmentCount() > 0)
        point = GetNodePoint(currentSubpath, static_cast<int>(pSubpath->selectedNodes[0]));
}

void CCurveCore::GetSelectedNodes(CUIntArray& nodes)
{
    const CCurveSubpath* pSubpath = GetSubpath(currentSubpath);
    if (!pSubpath)
        return;
    // Appends to the caller's list without clearing it first.
    for (INT_PTR i = 0; i < pSubpath->selectedNodes.GetSize(); ++i)
        nodes.Add(pSubpath->selectedNodes[i]);
}

void CCurveCore::OnContextMenu(CObjectView* pView, CPoint point)
{
    ShowContextMenu(kObjectContextMenu, pView, point);
}

int CCurveCore::GetCurrentNode()
{
    const CCurveSubpath* pSubpath = GetSubpath(currentSubpath);
    // Only a single selection is reported: a list of {4} gives 4, but {2, 5} or an empty list
    // gives 1. A result of 1 therefore does not prove that node 1 is selected.
    if (pSubpath && pSubpath->selectedNodes.GetSize() == 1)
        return static_cast<int>(pSubpath->selectedNodes[0]);
    return 1;
}

BOOL CCurveCore::GetArrows(int* pBegin, int* pEnd)
{
    if (pBegin)
        *pBegin = beginArrow;
    if (pEnd)
        *pEnd = endArrow;
    return TRUE;
}

BOOL CCurveCore::CanBeFrameShape()
{
    // The count is tested first, so subpath 0 exists when it is read.
    return GetSubpathCount() == 1 && GetSubpath(0)->closed != 0;
}

BOOL CCurveCore::IsLinkTarget(CObjectView* pView, UINT /*nFlags*/, int /*x*/, int /*y*/)
{
    constexpr int kFitTextToPath = 3;
    return pView && pView->GetLinkMode() == kFitTextToPath;
}

BOOL CCurveCore::CanContour()
{
    return IsAnySubpathClosed();
}

BOOL CCurveCore::CanFitText()
{
    return GetSubpathCount() == 1;
}

BOOL CCurveCore::IsComplex()
{
    if (effects || HasClipEffect())
        return TRUE;
    // Both limits are exclusive: 10 subpaths with 50 segments in total are not complex, while 51
    // segments are.
    return GetSubpathCount() > kComplexSubpaths || GetTotalSegmentCount() > kComplexSegments;
}

BOOL CCurveCore::IsEmpty()
{
    return GetTotalSegmentCount() == 0;
}

void CCurveCore::GetNodeBounds(CRect& rect, CObjectView* pView)
{
    if (!IsShapeToolCurrent()) {
        CTelvaObj::GetNodeBounds(rect, pView);
        return;
    }
    rect = m_rcBounds;
    UniteDistortionBounds(rect);
    rect.NormalizeRect();
}

BOOL CCurveCore::AreAllSubpathsClosed() const
{
    // A curve without subpaths answers TRUE here, yet IsAnySubpathClosed answers FALSE for it.
    for (int i = 0; i < GetSubpathCount(); ++i)
        if (!GetSubpath(i)->closed)
            return FALSE;
    return TRUE;
}

BOOL CCurveCore::IsAnySubpathClosed() const
{
    return CountClosedSubpaths() > 0;
}

int CCurveCore::CountClosedSubpaths() const
{
    int count = 0;
    for (int i = 0; i < GetSubpathCount(); ++i)
        if (GetSubpath(i)->closed)
            ++count;
    return count;
}

int CCurveCore::GetTotalSegmentCount() const
{
    int count = 0;
    for (int i = 0; i < GetSubpathCount(); ++i)
        count += GetSubpath(i)->GetSegmentCount();
    return count;
}
