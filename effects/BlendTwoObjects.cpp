// The blend's parts, its record in the document file and the building of its steps.
#include "effects/BlendTwoObjects.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/BezierSegment.h"
#include "core/DrawUtils.h"
#include "core/StoredCoordinates.h"
#include "curves/CurveSubpath.h"
#include "curves/CurveUE.h"
#include "curves/DrawBezier.h"
#include "model/ObjectView.h"
#include "model/GroupObj.h"
#include "model/ObjectListStorage.h"
#include "model/TelvaDoc.h"
#include "undo/BlendEditing.h"

IMPLEMENT_SERIAL(CBlendTwoObjects, CTelvaObj, 1)

namespace {

// The blend records' questions, answered by the blend.
class CBlendObjectEditing : public CBlendEditing {
public:
    // dynamic_cast gives null both for a null pointer and for an object of another class, so the
    // callers below need a single test.
    static CBlendTwoObjects* As(CTelvaObj* pObj) { return dynamic_cast<CBlendTwoObjects*>(pObj); }
    BOOL IsBlendObject(CTelvaObj* pObj) override { return As(pObj) != nullptr; }
    BlendParams GetParams(CTelvaObj* pBlend) override
    {
        CBlendTwoObjects* p = As(pBlend);
        return p ? p->GetParams() : BlendParams();
    }
    void SetParams(CTelvaObj* pBlend, const BlendParams& params) override
    {
        if (CBlendTwoObjects* p = As(pBlend))
            p->SetParams(params);
    }
    CTelvaObj* GetPath(CTelvaObj* pBlend) override
    {
        CBlendTwoObjects* p = As(pBlend);
        return p ? p->m_pPath : nullptr;
    }
    // Only the pointer is exchanged: the previous path is not deleted and the steps are not
    // rebuilt here.
    void SetPath(CTelvaObj* pBlend, CTelvaObj* pPath) override
    {
        if (CBlendTwoObjects* p = As(pBlend)) {
            p->m_pPath = pPath;
            // Positions from another path (or a damaged record) must fit the new one.
            if (pPath) {
                // GetPaths fills the array with copies that have to be freed again. Only the first
                // subpath is counted, because the ends ride on that one.
                CObArray paths;
                pPath->GetPaths(paths);
                const int n = paths.IsEmpty() ? 0 : static_cast<CCurveSubpath*>(paths[0])->GetSegmentCount();
                CTelvaObj::DeletePathList(paths);
                // One position that does not fit resets both.
                if (!p->m_startPos.IsValidFor(n) || !p->m_endPos.IsValidFor(n))
                    p->InitPathPositions();
            }
        }
    }
    void GetEndCentres(CTelvaObj* pBlend, CPoint& start, CPoint& end) override
    {
        CBlendTwoObjects* p = As(pBlend);
        if (p && p->m_pStart && p->m_pEnd) {
            start = p->m_pStart->m_rcBounds.CenterPoint();
            end = p->m_pEnd->m_rcBounds.CenterPoint();
        }
    }
    // Each end moves by the difference between the wanted and the present centre: from (100, 50)
    // to (130, 40) is Offset(30, -10). The steps stay as they were until RecalcBlend runs.
    void MoveEndsTo(CTelvaObj* pBlend, CPoint start, CPoint end) override
    {
        CBlendTwoObjects* p = As(pBlend);
        if (p == nullptr || p->m_pStart == nullptr || p->m_pEnd == nullptr)
            return;
        const CPoint s = start - p->m_pStart->m_rcBounds.CenterPoint();
        p->m_pStart->Offset(s.x, s.y);
        const CPoint e = end - p->m_pEnd->m_rcBounds.CenterPoint();
        p->m_pEnd->Offset(e.x, e.y);
    }
    void GetPathPositions(CTelvaObj* pBlend, BlendPathPos& start, BlendPathPos& end) override
    {
        if (CBlendTwoObjects* p = As(pBlend)) {
            start = p->m_startPos;
            end = p->m_endPos;
        }
    }
    // Takes over the three parts and fills the given blend, or a new one when pInto is null or no
    // blend. A new blend reads its bounds from pStart, which must not be null then. A blend that
    // is reused deletes the parts it holds before it takes the new ones, so parts that are to be
    // put back into it must first be let go with ReleaseParts.
    CTelvaObj* MakeBlend(CTelvaObj* pInto, CTelvaDoc* pDoc, const BlendParams& params, const BlendPathPos& startPos,
                         const BlendPathPos& endPos, CTelvaObj* pStart, CTelvaObj* pEnd, CTelvaObj* pPath) override
    {
        CBlendTwoObjects* pBlend = As(pInto);
        if (pBlend == nullptr)
            pBlend = new CBlendTwoObjects(pStart->m_rcBounds, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr);
        // An emptied blend lets go of nothing it still owns.
        delete pBlend->m_pStart;
        delete pBlend->m_pEnd;
        delete pBlend->m_pPath;
        pBlend->m_pStart = pStart;
        pBlend->m_pEnd = pEnd;
        pBlend->m_pPath = pPath;
        pBlend->SetParams(params);
        pBlend->m_pDocument = pDoc;
        pBlend->m_startPos = startPos;
        pBlend->m_endPos = endPos;
        pBlend->m_nActivePart = CBlendTwoObjects::kPartWhole;
        // Comes last, because it reads the parameters, positions and parts set above and hands the
        // document on to the steps.
        pBlend->RecalcBlend();
        return pBlend;
    }
    // Gives up ownership without deleting anything. The steps remain until the next RecalcBlend,
    // which removes them because the ends are missing.
    void ReleaseParts(CTelvaObj* pBlend) override
    {
        if (CBlendTwoObjects* p = As(pBlend))
            p->m_pStart = p->m_pEnd = p->m_pPath = nullptr;
    }
    void SaveState(CTelvaObj* pBlend, std::vector<BYTE>& state) override
    {
        state.clear();
        if (CBlendTwoObjects* p = As(pBlend))
            p->SaveState(state);
    }
    void RestoreState(CTelvaObj* pBlend, const std::vector<BYTE>& state) override
    {
        if (CBlendTwoObjects* p = As(pBlend))
            p->RestoreState(state);
    }
    // The pointers are only lent: the blend goes on owning its parts. An object that is no blend
    // gives three nulls.
    void GetParts(CTelvaObj* pBlend, CTelvaObj*& pStart, CTelvaObj*& pEnd, CTelvaObj*& pPath) override
    {
        CBlendTwoObjects* p = As(pBlend);
        pStart = p ? p->m_pStart : nullptr;
        pEnd = p ? p->m_pEnd : nullptr;
        pPath = p ? p->m_pPath : nullptr;
    }
};

// The variable exists only for its initializer, which registers the object while the program's
// statics are set up. The editing object is a static local, so the registered pointer stays valid
// after the lambda returns.
[[maybe_unused]] const bool g_bEditingRegistered = [] {
    static CBlendObjectEditing editing;
    CBlendEditing::Register(&editing);
    return true;
}();

[[noreturn]] void ThrowBlendDamaged(CArchive& ar)
{
    AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
}

// Whether the two outlines pair subpath by subpath and segment by segment.
BOOL OutlinesMatch(CObArray& a, CObArray& b)
{
    // Two empty outlines count as a mismatch, so a matching pair has at least one subpath.
    if (a.GetSize() == 0 || a.GetSize() != b.GetSize())
        return FALSE;
    for (INT_PTR i = 0; i < a.GetSize(); ++i) {
        const auto* pA = static_cast<const CCurveSubpath*>(a[i]);
        const auto* pB = static_cast<const CCurveSubpath*>(b[i]);
        // The closed marks are compared as truth values, so two different non-zero marks still
        // agree. Segment kinds are not compared.
        if (pA->GetSegmentCount() != pB->GetSegmentCount() || (pA->closed != 0) != (pB->closed != 0))
            return FALSE;
    }
    return TRUE;
}

BOOL OutlinesMatch(CTelvaObj* pFirst, CTelvaObj* pSecond)
{
    CObArray a;
    CObArray b;
    pFirst->GetPaths(a);
    pSecond->GetPaths(b);
    const BOOL bMatch = OutlinesMatch(a, b);
    CTelvaObj::DeletePathList(a);
    CTelvaObj::DeletePathList(b);
    return bMatch;
}

// Truncated toward zero.
LONG Lerp(LONG a, LONG b, double t) { return static_cast<LONG>((1.0 - t) * a + t * b); }

// The colour of step s of n, with each channel truncated toward the first colour. From 0 to 255 in
// 3 steps the channel is 63, 127 and 191; from 255 to 0 it is 192, 128 and 64. With s from 1 to n,
// the values stay between the two ends and so fit a byte.
COLORREF ColourRun(COLORREF a, COLORREF b, int s, int n)
{
    auto channel = [&](int ca, int cb) {
        return ca + static_cast<int>(s * static_cast<double>(cb - ca) / (n + 1));
    };
    return RGB(channel(GetRValue(a), GetRValue(b)), channel(GetGValue(a), GetGValue(b)),
               channel(GetBValue(a), GetBValue(b)));
}

}  // namespace

CBlendTwoObjects::CBlendTwoObjects() = default;

// The new blend owns the parts passed in. No steps are made here: that takes a call of
// RecalcBlend.
CBlendTwoObjects::CBlendTwoObjects(const CRect& bounds, LONG steps, LONG rotation, LONG fullTurn, LONG stacking,
                                   LONG showPath, CTelvaObj* pStart, CTelvaObj* pEnd, CTelvaObj* pPath)
    : CTelvaObj(bounds), m_pStart(pStart), m_pEnd(pEnd), m_pPath(pPath)
{
    m_params.steps = steps;
    m_params.rotation = rotation;
    m_params.fullTurn = fullTurn;
    m_params.stacking = stacking;
    m_params.showPath = showPath;
}

// All five objects belong to the blend, so a part that is to live on must be taken out of its
// member first, as ReleaseParts does.
CBlendTwoObjects::~CBlendTwoObjects()
{
    delete m_pStart;
    delete m_pEnd;
    delete m_pPath;
    delete m_pSteps;
    delete m_pPathCache;
}

CTelvaObj* CBlendTwoObjects::PartSteps() const { return m_pSteps; }

// Gives back the object itself when it already is a CDrawBezier, and otherwise a new curve that
// the caller owns. The caller has to compare the pointers to tell the two apart; the source object
// is never deleted here.
CDrawBezier* CBlendTwoObjects::MakeBezierFrom(CTelvaObj* pObj)
{
    if (pObj == nullptr)
        return nullptr;
    if (auto* pBezier = dynamic_cast<CDrawBezier*>(pObj))
        return pBezier;
    auto* pCurve = new CDrawBezier(pObj->m_rcBounds);
    if (auto* pCore = dynamic_cast<CCurveCore*>(pObj)) {
        // A curve of another curve class: its subpaths and arrowheads as they are.
        CCurveCore::CopySubpaths(&pCurve->subpaths, &pCore->subpaths);
        pCurve->beginArrow = pCore->beginArrow;
        pCurve->endArrow = pCore->endArrow;
    } else {
        pObj->ConvertToCurve(pCurve);
        pCurve->beginArrow = 0;
        pCurve->endArrow = 0;
    }
    if (auto* pPenBrush = dynamic_cast<CDrawPenBrush*>(pObj)) {
        pCurve->m_outline = pPenBrush->m_outline;
        CDrawUtils::CopyFill(pCurve->m_fill, pPenBrush->m_fill);
    }
    pCurve->m_bLocked = pObj->m_bLocked;
    pCurve->m_nWrapMode = pObj->m_nWrapMode;
    pCurve->m_pDocument = pObj->m_pDocument;
    pCurve->creatingTool = CDrawBezier::kBezierTool;
    // The curve was made with the bounds of the source object, so they are worked out again from
    // its own subpaths.
    pCurve->RecalcBounds();
    // An object without any outline gives null and not an empty curve.
    if (pCurve->GetSubpathCount() == 0) {
        delete pCurve;
        return nullptr;
    }
    return pCurve;
}

BOOL CBlendTwoObjects::CanBlendPair(CTelvaObj* pFirst, CTelvaObj* pSecond)
{
    if (pFirst == nullptr || pSecond == nullptr || pFirst == pSecond)
        return FALSE;
    for (CTelvaObj* pObj : {pFirst, pSecond})
        if (pObj->CanBlend() && pObj->IsTextBlock())
            return FALSE;
    if (!pFirst->HasNoEffects() || !pSecond->HasNoEffects())
        return FALSE;
    // Differing or zero path counts are turned away before OutlinesMatch, which copies both
    // outlines to compare them.
    const int nPaths = pFirst->GetPathCount();
    if (nPaths <= 0 || nPaths != pSecond->GetPathCount())
        return FALSE;
    return OutlinesMatch(pFirst, pSecond);
}

// ---- The record ---------------------------------------------------------------------------------

// An end is a curve of the document's curve class or a group (whose members pair with the other
// end's); anything else is the archive's bad-class error.
CTelvaObj* CBlendTwoObjects::ReadEnd(CArchive& ar)
{
    CObject* pObj = ReadOwnedObject(ar, RUNTIME_CLASS(CTelvaObj));
    // A null object passes this test and is turned away by Serialize, which needs both ends.
    if (pObj && !pObj->IsKindOf(RUNTIME_CLASS(CDrawBezier)) && !pObj->IsKindOf(RUNTIME_CLASS(CGroupObj))) {
        // Nothing else holds the object yet, so it would leak if the exception came first.
        delete pObj;
        AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
    }
    return static_cast<CTelvaObj*>(pObj);
}

// The record holds the base object, the parameters, the start and end objects and a WORD that
// tells whether a path follows. The path is followed by a segment number and a parameter t for the
// start and then for the end. Reading must keep this order. The steps are not stored: loading
// makes them anew from the ends.
void CBlendTwoObjects::Serialize(CArchive& ar)
{
    CTelvaObj::Serialize(ar);
    if (ar.IsStoring()) {
        m_params.Write(ar);
        ar << static_cast<const CObject*>(m_pStart) << static_cast<const CObject*>(m_pEnd);
        ar << static_cast<WORD>(m_pPath ? 1 : 0);
        if (m_pPath) {
            ar << static_cast<const CObject*>(m_pPath);
            ar << static_cast<DWORD>(m_startPos.segment) << m_startPos.t;
            ar << static_cast<DWORD>(m_endPos.segment) << m_endPos.t;
        }
        return;
    }
    delete m_pStart;
    delete m_pEnd;
    delete m_pPath;
    delete m_pSteps;
    // Cleared before anything is read, since the reads below can throw and the destructor would
    // then delete the old objects a second time.
    m_pStart = m_pEnd = m_pPath = nullptr;
    m_pSteps = nullptr;
    m_params.Read(ar);
    if (!m_params.IsValid())
        ThrowBlendDamaged(ar);
    // The ends and the path belong to the blend alone: a reference to an object read before
    // would be deleted twice.
    m_pStart = ReadEnd(ar);
    m_pEnd = ReadEnd(ar);
    // Both ends must pair subpath by subpath, or the steps would read past the shorter one;
    // groups pair their members one by one as the steps are built.
    if (m_pStart == nullptr || m_pEnd == nullptr ||
        (!m_pStart->IsGroup() && !m_pEnd->IsGroup() && !OutlinesMatch(m_pStart, m_pEnd)))
        ThrowBlendDamaged(ar);
    WORD pathFlag = 0;
    ar >> pathFlag;
    if (pathFlag != 0) {
        m_pPath = static_cast<CTelvaObj*>(ReadOwnedObject(ar, RUNTIME_CLASS(CDrawBezier)));
        DWORD segment = 0;
        ar >> segment >> m_startPos.t;
        m_startPos.segment = static_cast<LONG>(segment);
        ar >> segment >> m_endPos.t;
        m_endPos.segment = static_cast<LONG>(segment);
        // A null path, or one whose first subpath has no segments, counts as 0 segments. The
        // positions are tested against that number before RecalcBlend places the ends by them.
        CCurveSubpath* pFirst = m_pPath ? CopyFirstPathSubpath() : nullptr;
        const int nSegments = pFirst ? pFirst->GetSegmentCount() : 0;
        delete pFirst;
        if (!m_startPos.IsValidFor(nSegments) || !m_endPos.IsValidFor(nSegments))
            ThrowBlendDamaged(ar);
    }
    // The active part is a state of editing and not in the record, so a loaded blend starts as a
    // whole.
    m_nActivePart = kPartWhole;
    RecalcBlend();
    // The ends moved onto their path, and the steps made from them, must stay where a file can
    // hold them: a blend that does not would be saved in a form that no longer opens.
    if (!IsStoredPoint(m_rcBounds.TopLeft()) || !IsStoredPoint(m_rcBounds.BottomRight()))
        ThrowBlendDamaged(ar);
}

// ---- Parts and queries ----------------------------------------------------------------------------

CCurveSubpath* CBlendTwoObjects::CopyFirstPathSubpath() const
{
    if (m_pPath == nullptr)
        return nullptr;
    CObArray paths;
    m_pPath->GetPaths(paths);
    CCurveSubpath* pFirst = nullptr;
    if (!paths.IsEmpty()) {
        pFirst = static_cast<CCurveSubpath*>(paths[0]);
        // Taken out of the array so that DeletePathList frees only the other subpaths; the caller
        // owns this one.
        paths.RemoveAt(0);
    }
    DeletePathList(paths);
    // A subpath without segments becomes null, so callers need only the one test.
    if (pFirst && pFirst->GetSegmentCount() == 0) {
        delete pFirst;
        pFirst = nullptr;
    }
    return pFirst;
}

// Decides which end the steps start from. When the end object lies nearer the beginning of the
// path, it is passed as the first object, and the steps run in the direction of the path.
BOOL CBlendTwoObjects::StartComesFirst() const
{
    return m_pPath == nullptr || m_startPos.IsBefore(m_endPos);
}

// TRUE only while a single existing part is being edited, not for every blend. The pen and fill
// methods ask this before they pass a call on to the active part.
BOOL CBlendTwoObjects::IsBlend()
{
    // A part that is missing (a path part without a path) is never edited.
    return (m_nActivePart == kPartStart || m_nActivePart == kPartEnd || m_nActivePart == kPartPath) &&
           GetActiveObject() != nullptr;
}

CTelvaObj* CBlendTwoObjects::GetActiveObject()
{
    return GetPartObject(m_nActivePart);
}

void CBlendTwoObjects::RecalcBounds()
{
    CRect united(0, 0, 0, 0);
    BOOL bAny = FALSE;
    for (CTelvaObj* pPart : {m_pStart, m_pEnd, m_pPath, PartSteps()}) {
        if (pPart == nullptr)
            continue;
        CRect r = pPart->m_rcBounds;
        // A rectangle with left greater than right would spoil the minimum and maximum taken
        // below.
        r.NormalizeRect();
        // The first part replaces the zero rectangle; joining it instead would stretch every blend
        // to the origin.
        if (!bAny) {
            united = r;
            bAny = TRUE;
        } else {
            // Joined side by side by hand: UnionRect ignores empty rectangles and would lose a
            // part of no height, such as a level line.
            united.left = std::min(united.left, r.left);
            united.top = std::min(united.top, r.top);
            united.right = std::max(united.right, r.right);
            united.bottom = std::max(united.bottom, r.bottom);
        }
    }
    // Without any part the former bounds stay.
    if (bAny)
        m_rcBounds = united;
}

// Without a path the corner of the bounds answers, as for any object.
void CBlendTwoObjects::GetStartPoint(CPoint& point, int nSubpath)
{
    // With the whole blend active the path answers, just as when the path itself is the active
    // part.
    CTelvaObj* pPart = m_nActivePart == kPartStart ? m_pStart : m_nActivePart == kPartEnd ? m_pEnd : m_pPath;
    if (pPart)
        pPart->GetStartPoint(point, nSubpath);
    else
        CTelvaObj::GetStartPoint(point, nSubpath);
}

void CBlendTwoObjects::GetCenter(CPoint& center)
{
    if (CTelvaObj* pPart = GetActiveObject())
        pPart->GetCenter(center);
    else
        center = m_rcBounds.CenterPoint();
}

void CBlendTwoObjects::GetActiveBounds(CRect& rect)
{
    CTelvaObj* pPart = GetActiveObject();
    rect = pPart ? pPart->m_rcBounds : m_rcBounds;
}

// Without a document the copy is in no list, and the caller has to keep or delete it.
CTelvaObj* CBlendTwoObjects::CloneInto(CTelvaDoc* pDoc)
{
    CTelvaObj* pCopy = Clone();
    if (pDoc)
        pDoc->Add(pCopy);
    return pCopy;
}

// Copies the parts deeply, so that both blends can delete their own. The active part, the drag
// point and the cached path are not carried over.
CTelvaObj* CBlendTwoObjects::Clone()
{
    auto* pCopy = new CBlendTwoObjects(m_rcBounds, m_params.steps, m_params.rotation, m_params.fullTurn,
                                       m_params.stacking, m_params.showPath, m_pStart ? m_pStart->Clone() : nullptr,
                                       m_pEnd ? m_pEnd->Clone() : nullptr, m_pPath ? m_pPath->Clone() : nullptr);
    pCopy->m_pDocument = m_pDocument;
    pCopy->m_nWrapMode = m_nWrapMode;
    pCopy->m_startPos = m_startPos;
    pCopy->m_endPos = m_endPos;
    // The steps are cloned and not rebuilt, so the copy needs no RecalcBlend and its ends are not
    // placed on the path again.
    if (m_pSteps)
        pCopy->m_pSteps = static_cast<CGroupObj*>(m_pSteps->Clone());
    return pCopy;
}

// Works on the active part alone; with the whole blend active nothing changes. The steps hold
// outlines computed from the ends, so they must be rebuilt after a change.
void CBlendTwoObjects::SetPen(OutlineRecord outline)
{
    if (CTelvaObj* pPart = IsBlend() ? GetActiveObject() : nullptr) {
        pPart->SetPen(outline);
        RecalcBlend();
    }
}

void CBlendTwoObjects::SetFill(FillRecord* pFill)
{
    if (CTelvaObj* pPart = IsBlend() ? GetActiveObject() : nullptr) {
        pPart->SetFill(pFill);
        RecalcBlend();
    }
}

void CBlendTwoObjects::ModifyPen(int nWhat, DWORD style, int width, COLORREF colour, int dashPattern, int extra)
{
    if (CTelvaObj* pPart = IsBlend() ? GetActiveObject() : nullptr) {
        pPart->ModifyPen(nWhat, style, width, colour, dashPattern, extra);
        RecalcBlend();
    }
}

BOOL CBlendTwoObjects::CanOutline() { return IsBlend(); }

BOOL CBlendTwoObjects::GetFillColor(COLORREF* pColour)
{
    CTelvaObj* pPart = CanFill() ? GetActiveObject() : nullptr;
    return pPart ? pPart->GetFillColor(pColour) : FALSE;
}

BOOL CBlendTwoObjects::GetOutlineColor(COLORREF* pColour)
{
    CTelvaObj* pPart = CanFill() ? GetActiveObject() : nullptr;
    return pPart ? pPart->GetOutlineColor(pColour) : FALSE;
}

void CBlendTwoObjects::GetFill(FillRecord* pFill)
{
    if (CTelvaObj* pPart = IsBlend() ? GetActiveObject() : nullptr)
        pPart->GetFill(pFill);
    else
        CTelvaObj::GetFill(pFill);
}

void CBlendTwoObjects::GetPen(OutlineRecord* pOutline)
{
    if (CTelvaObj* pPart = IsBlend() ? GetActiveObject() : nullptr)
        pPart->GetPen(pOutline);
    else
        CTelvaObj::GetPen(pOutline);
}

void CBlendTwoObjects::FreeEffectData(int x)
{
    if (CTelvaObj* pPart = GetActiveObject())
        pPart->FreeEffectData(x);
}

// Keeps the point in every case, but copies the path only while an end that sits on a path is
// active. The copy is replaced by the next such call and freed by FreeBlendCache or the
// destructor.
void CBlendTwoObjects::UpdateSaved(int x, int y)
{
    m_ptDrag = CPoint(x, y);
    if (m_pPath == nullptr || (m_nActivePart != kPartStart && m_nActivePart != kPartEnd))
        return;
    delete m_pPathCache;
    m_pPathCache = CopyFirstPathSubpath();
}

void CBlendTwoObjects::FreeBlendCache()
{
    delete m_pPathCache;
    // The null keeps the destructor and the next UpdateSaved from deleting the copy again.
    m_pPathCache = nullptr;
}

void CBlendTwoObjects::UpdateEffectPanels(CObjectView* pView)
{
    if (pView)
        pView->ShowBlendParameters(m_params);
}

// ---- The steps ----------------------------------------------------------------------------------

void CBlendTwoObjects::RecalcBlend()
{
    // The old steps go first, so a blend that lacks an end is left with none. Its bounds are not
    // touched in that case.
    delete m_pSteps;
    m_pSteps = nullptr;
    if (m_pStart == nullptr || m_pEnd == nullptr)
        return;
    // The ends sit on the path before the steps are made from them: steps made from where a
    // file left the ends would differ by their rounding from steps made from the placed ends,
    // and the blend would change each time it is saved and opened.
    if (m_pPath)
        PlaceEndsOnPath();
    // The list holds bare pointers and deletes nothing, so the group made from it below has to
    // keep the steps.
    CObList steps;
    if (m_pStart->IsGroup() || m_pEnd->IsGroup()) {
        // Steps of groups are placed along a path but never turned.
        BuildMemberSteps(steps);
        if (m_pPath)
            PlaceAlongPath(steps);
    } else {
        BuildSteps(steps);
        if (m_pPath)
            PlaceAlongPath(steps);
        else
            RotateSteps(steps);
    }
    m_pSteps = new CGroupObj(CRect(0, 0, 0, 0), &steps);
    m_pSteps->m_pDocument = m_pDocument;
    // The group starts with a zero rectangle, so its own bounds must be found before RecalcBounds
    // joins them to those of the other parts.
    m_pSteps->RecalcBounds();
    RecalcBounds();
}

void CBlendTwoObjects::BuildSteps(CObList& steps)
{
    const BOOL bStartFirst = StartComesFirst();
    BuildPairSteps(bStartFirst ? m_pStart : m_pEnd, bStartFirst ? m_pEnd : m_pStart, StepCount(), steps);
}

// Parameters that fail IsValid give no steps, so a bad count never sets the size of the lists or
// the length of the loops.
int CBlendTwoObjects::StepCount() const { return m_params.IsValid() ? m_params.steps : 0; }

// Ends that are groups: member i of the start pairs with member i of the end (an end that is no
// group is its own one member), and step k of every pair goes into the k-th step group. Members
// beyond the shorter end, and pairs whose outlines do not match, make no steps.
void CBlendTwoObjects::BuildMemberSteps(CObList& steps)
{
    const int n = StepCount();
    if (n <= 0)
        return;
    CObArray starts;
    CObArray ends;
    m_pStart->AddToArray(starts);
    m_pEnd->AddToArray(ends);
    const BOOL bStartFirst = StartComesFirst();
    // One list for each step, filled across the pairs: with 3 steps and 2 pairs, the first list
    // gets step 1 of both pairs.
    std::vector<CObList> lists(static_cast<size_t>(n));
    const INT_PTR nPairs = std::min(starts.GetSize(), ends.GetSize());
    for (INT_PTR i = 0; i < nPairs; ++i) {
        auto* pStart = static_cast<CTelvaObj*>(starts[i]);
        auto* pEnd = static_cast<CTelvaObj*>(ends[i]);
        CObList pairSteps;
        BuildPairSteps(bStartFirst ? pStart : pEnd, bStartFirst ? pEnd : pStart, n, pairSteps);
        // Starts again at 0 for each pair, so a pair that made no steps does not shift those of
        // the next one.
        size_t k = 0;
        for (POSITION pos = pairSteps.GetHeadPosition(); pos && k < lists.size(); ++k)
            lists[k].AddTail(pairSteps.GetNext(pos));
    }
    for (CObList& list : lists) {
        // A step to which no pair contributed gets no empty group.
        if (list.IsEmpty())
            continue;
        auto* pGroup = new CGroupObj(CRect(0, 0, 0, 0), &list);
        pGroup->m_pDocument = m_pDocument;
        pGroup->RecalcBounds();
        steps.AddTail(pGroup);
    }
}

// Appends n curves, ordered from pFirst to pSecond, whose points lie between those of the two
// outlines. The outlines are copies made by GetPaths and are freed on both ways out. Outlines that
// do not match add nothing to the list.
void CBlendTwoObjects::BuildPairSteps(CTelvaObj* pFirst, CTelvaObj* pSecond, int n, CObList& steps) const
{
    CObArray a;
    CObArray b;
    pFirst->GetPaths(a);
    pSecond->GetPaths(b);
    if (!OutlinesMatch(a, b) || n <= 0) {
        DeletePathList(a);
        DeletePathList(b);
        return;
    }
    int nBegin = 0;
    int nEnd = 0;
    // Arrowheads are not blended: every step takes those of the second object, or none when it is
    // no curve or reports none.
    if (!pSecond->IsCurve() || !pSecond->GetArrows(&nBegin, &nEnd))
        nBegin = nEnd = 0;
    for (int i = 0; i < n; ++i) {
        // The ends themselves are not repeated: 3 steps get t = 0.25, 0.5 and 0.75, so a
        // coordinate running from 100 to 200 becomes 125, 150 and 175.
        const double t = (i + 1) * (1.0 / (n + 1));
        CObArray made;
        for (INT_PTR j = 0; j < a.GetSize(); ++j) {
            const auto* pA = static_cast<const CCurveSubpath*>(a[j]);
            const auto* pB = static_cast<const CCurveSubpath*>(b[j]);
            auto* pSubpath = new CCurveSubpath;
            pSubpath->closed = pA->closed;
            for (int k = 0; k < pA->GetSegmentCount(); ++k) {
                const CBezierSegment& sa = *pA->GetSegment(k);
                const CBezierSegment& sb = *pB->GetSegment(k);
                CBezierSegment segment;
                // The kind comes from the first object, because OutlinesMatch lets outlines
                // through whose kinds differ.
                segment.kind = sa.kind;
                auto point = [&](const POINT& p, const POINT& q) {
                    POINT r;
                    r.x = Lerp(p.x, q.x, t);
                    r.y = Lerp(p.y, q.y, t);
                    return r;
                };
                // All four points use the same t and the same truncation, so segments that share a
                // point in both outlines still share it in the step.
                segment.start = point(sa.start, sb.start);
                segment.control1 = point(sa.control1, sb.control1);
                segment.control2 = point(sa.control2, sb.control2);
                segment.end = point(sa.end, sb.end);
                pSubpath->AddSegmentCopy(segment);
            }
            made.Add(pSubpath);
        }
        auto* pStep = new CCurveUE(pFirst->m_rcBounds, made);
        // Empties the array without deleting the subpaths, which the step now holds.
        made.RemoveAll();
        pStep->m_pDocument = m_pDocument;
        pStep->beginArrow = nBegin;
        pStep->endArrow = nEnd;
        // The step was made with the bounds of the first object; RotateSteps later takes the
        // centre from the bounds found here.
        pStep->RecalcBounds();
        steps.AddTail(pStep);
    }
    auto* pFirstBrush = dynamic_cast<CDrawPenBrush*>(pFirst);
    auto* pSecondBrush = dynamic_cast<CDrawPenBrush*>(pSecond);
    // Fill and outline are blended only when both objects have them; otherwise the steps keep what
    // they were made with.
    if (pFirstBrush && pSecondBrush) {
        InterpolateFills(steps, pFirstBrush, pSecondBrush, n);
        InterpolateOutlines(steps, pFirstBrush, pSecondBrush, n);
    }
    DeletePathList(a);
    DeletePathList(b);
}

// First picks, from the two fill kinds, whose fill the steps copy and which values run between the
// ends; then applies that choice to each step. A solid and a hatch or gradient blend in either
// direction. A pattern, texture or picture at the second end is taken over whatever the first end
// has. Other differing pairs, such as hatch and gradient, give steps without a fill.
void CBlendTwoObjects::InterpolateFills(CObList& steps, const CDrawPenBrush* pFirst, const CDrawPenBrush* pSecond,
                                        int n)
{
    const FillRecord& f = pFirst->m_fill;
    const FillRecord& g = pSecond->m_fill;
    enum class Take { Untouched, None, Second, First };
    Take take = Take::Untouched;
    bool bColour = false;
    bool bSecondColour = false;
    bool bSecondFromFirstColour = false;
    bool bAngle = false;
    if (f.kind == g.kind) {
        switch (f.kind) {
        case FillRecord::kSolid:
            take = Take::Second;
            bColour = true;
            break;
        case FillRecord::kNone:
            take = Take::None;
            break;
        case FillRecord::kHatch:
        case FillRecord::kPattern:
        case FillRecord::kGradient:
            take = Take::Second;
            bColour = bSecondColour = true;
            bAngle = f.kind == FillRecord::kGradient && f.gradientAngle != g.gradientAngle;
            break;
        case FillRecord::kTexture:
        case FillRecord::kPicture:
            take = Take::Second;
            break;
        default:
            // An unknown kind leaves the steps with the fill they were made with.
            break;
        }
    } else {
        switch (g.kind) {
        case FillRecord::kSolid:
            if (f.kind == FillRecord::kHatch || f.kind == FillRecord::kGradient) {
                // The hatch or gradient of the first end is kept, and both its colours run into
                // the one solid colour.
                take = Take::First;
                bColour = bSecondColour = true;
            } else {
                take = Take::None;
            }
            break;
        case FillRecord::kNone:
            take = Take::None;
            break;
        case FillRecord::kHatch:
        case FillRecord::kGradient:
            if (f.kind == FillRecord::kSolid) {
                take = Take::Second;
                // The steps take the hatch or gradient of the second end, and both of its colours
                // start from the solid colour.
                bColour = bSecondColour = bSecondFromFirstColour = true;
            } else {
                take = Take::None;
            }
            break;
        case FillRecord::kPattern:
        case FillRecord::kTexture:
        case FillRecord::kPicture:
            take = Take::Second;
            break;
        default:
            break;
        }
    }
    // Counts from 1 so that step s lies at s / (n + 1), the same place that its outline has
    // between the ends.
    int s = 1;
    for (POSITION pos = steps.GetHeadPosition(); pos; ++s) {
        auto* pStep = static_cast<CDrawPenBrush*>(steps.GetNext(pos));
        FillRecord& fill = pStep->m_fill;
        if (take == Take::Untouched)
            continue;
        if (take == Take::None) {
            fill.kind = FillRecord::kNone;
            continue;
        }
        // Must come before the colours and the angle, because the copy brings those of its source
        // with it.
        CDrawUtils::CopyFill(fill, take == Take::First ? f : g);
        if (bColour)
            fill.colour = ColourRun(f.colour, g.colour, s, n);
        if (bSecondColour) {
            const COLORREF from = bSecondFromFirstColour ? f.colour : f.secondColour;
            // A solid second end has one colour: both runs end in it.
            const COLORREF to = g.kind == FillRecord::kSolid ? g.colour : g.secondColour;
            fill.secondColour = ColourRun(from, to, s, n);
        }
        // This run divides by n, so the last step has the second end's angle: 0 to 90 in 4 steps
        // gives 22, 45, 67 and 90.
        if (bAngle)
            fill.gradientAngle = static_cast<SHORT>(f.gradientAngle +
                                                    static_cast<int>(s * static_cast<double>(g.gradientAngle -
                                                                                            f.gradientAngle) /
                                                                     n));
    }
}

// Each step takes the second object's outline, and then colour and width run between the ends. A
// width from 10 to 50 in 3 steps gives 20, 30 and 40; fractions of the difference are cut off.
void CBlendTwoObjects::InterpolateOutlines(CObList& steps, const CDrawPenBrush* pFirst,
                                           const CDrawPenBrush* pSecond, int n)
{
    const OutlineRecord& a = pFirst->m_outline;
    const OutlineRecord& b = pSecond->m_outline;
    const bool bHidden = b.GetDashKind() == OutlineRecord::kDashNone;
    int s = 1;
    for (POSITION pos = steps.GetHeadPosition(); pos; ++s) {
        auto* pStep = static_cast<CDrawPenBrush*>(steps.GetNext(pos));
        pStep->m_outline = b;
        // When the second object has no visible outline, the steps have none either, and there is
        // nothing to run.
        if (bHidden)
            continue;
        pStep->m_outline.colour = ColourRun(a.colour, b.colour, s, n);
        // In doubles: the widths of a damaged file can be far enough apart to overflow a LONG.
        pStep->m_outline.width = static_cast<LONG>(
            a.width + std::trunc(s * (static_cast<double>(b.width) - a.width) / (n + 1)));
    }
}

// The angle in radians from one step to the next; a full turn takes precedence over the rotation
// in degrees. The total is divided by n + 2: 90 degrees with 3 steps gives 18 a step, so the steps
// turn by 18, 36 and 54. From 0 steps upward the divisor is at least 2.
double CBlendTwoObjects::GetStepIncrement() const
{
    const int n = m_params.steps;
    const double total = m_params.fullTurn ? kFullTurn : m_params.rotation * kRadiansPerDegree;
    return total / (n + 2);
}

// Turns each step about its own centre and leaves the ends as they are. RecalcBlend calls this
// only for a blend without a path whose ends are not groups.
void CBlendTwoObjects::RotateSteps(CObList& steps) const
{
    const double increment = GetStepIncrement();
    if (increment == 0.0)
        return;
    // Starts at 1, so the first step is already turned by one increment.
    int k = 1;
    for (POSITION pos = steps.GetHeadPosition(); pos; ++k) {
        auto* pStep = static_cast<CTelvaObj*>(steps.GetNext(pos));
        // Copied before the turn, since the rotation is about the centre that the step has now.
        const CPoint centre = pStep->m_rcBounds.CenterPoint();
        pStep->Rotate(std::cos(k * increment), std::sin(k * increment), centre.x, centre.y);
    }
}
