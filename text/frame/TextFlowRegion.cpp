#include "text/frame/TextFlowRegion.h"

#include <algorithm>

#include "curves/CurveSubpath.h"
#include "text/frame/TextFlowData.h"
#include "text/frame/WrapOutline.h"

CTextFlowRegion::CTextFlowRegion(int nInsetLeft, int nInsetTop, int nInsetRight, int nInsetBottom)
    : insetLeft(nInsetLeft), insetTop(std::max(nInsetTop, kMinimumTopInset)), insetRight(nInsetRight),
      insetBottom(nInsetBottom)
{
}

CTextFlowRegion::~CTextFlowRegion()
{
    delete flowData;
    FreeOutlines();
}

void CTextFlowRegion::FreeOutlines()
{
    for (INT_PTR i = outlines.GetSize() - 1; i >= 0; --i)
        delete outlines[i];
    outlines.RemoveAll();
}

void CTextFlowRegion::Build(CTextLayoutContext*) {}
CCurveSubpath* CTextFlowRegion::MoveSegments(CWrapOutline&) { return nullptr; }
void CTextFlowRegion::DeleteSubpath(CWrapOutline* pOutline) { delete pOutline; }
void CTextFlowRegion::FreeSubpathList(CObArray& subpaths) { subpaths.RemoveAll(); }
void CTextFlowRegion::OrientAndSortEdges() {}
void CTextFlowRegion::BuildJumpBands(const CObArray&) {}
CRect CTextFlowRegion::GetSubpathBounds(const CCurveSubpath&) { return CRect(); }
CRect CTextFlowRegion::GetEdgeBounds() const { return CRect(); }
BOOL CTextFlowRegion::ComputeSpansAt(int, BOOL) { return FALSE; }
BOOL CTextFlowRegion::ScanAt(int, BOOL) { return FALSE; }
void CTextFlowRegion::ResetEdgeCursor(int) {}
int CTextFlowRegion::CrossingAt(const CLineSegment&, int) { return 0; }
BOOL CTextFlowRegion::IsInJump(int) const { return FALSE; }
int CTextFlowRegion::JumpBottom(int) const { return 0; }
BOOL CTextFlowRegion::AdvancePastJump(int&, int) { return FALSE; }
BOOL CTextFlowRegion::SetLineBand(int, int) { return FALSE; }
BOOL CTextFlowRegion::FindNextLine(CTextLayoutContext*, int, int, BOOL) { return FALSE; }
BOOL CTextFlowRegion::StartLine(CTextLayoutContext*, int, BOOL) { return FALSE; }
BOOL CTextFlowRegion::BuildBands() { return FALSE; }
int CTextFlowRegion::GetDropCapIndent(const CTextLayoutContext*) { return 0; }
BOOL CTextFlowRegion::PlaceDropCap(CTextLayoutContext*, int, int, int, BOOL) { return FALSE; }
void CTextFlowRegion::BuildLineBand(int, BOOL) {}
void CTextFlowRegion::BuildMatchedPieces(int, CArray<LONG, LONG>&, CArray<LONG, LONG>&) {}
BOOL CTextFlowRegion::NextVertexInBand(int&) const { return FALSE; }
int CTextFlowRegion::ProbeAt(int, CArray<CPoint, CPoint>&) const { return 0; }
int CTextFlowRegion::GetBandWidth(int) const { return 0; }
void CTextFlowRegion::RemoveLineBand(int, int, int) {}
void CTextFlowRegion::RemoveLines(int, int, int, int) {}
void CTextFlowRegion::TruncateLines(int, int) {}
int CTextFlowRegion::GetLimit() const { return 0; }
void CTextFlowRegion::StorePieces(int, int, const CArray<LONG, LONG>&, const CArray<LONG, LONG>&, BOOL) {}
int CTextFlowRegion::NextBandNumber(int) const { return 0; }
void CTextFlowRegion::GatherCrossings(int) {}
void CTextFlowRegion::TakeCrossings(int, BOOL) {}
void CTextFlowRegion::PlaceFirstLine(const CTextLayoutContext*) {}
