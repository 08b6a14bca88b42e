// The auto-shape object: its kinds with their point counts, construction, the stored record and
// copies.
#include "shapes/DrawAutoShape.h"

#include <cstring>

#include "core/StoredCoordinates.h"
#include "model/PassiveEffects.h"
#include "model/TelvaDoc.h"

IMPLEMENT_SERIAL(CDrawAutoShape, CDrawPenBrush, 1)

namespace {

// The number of adjustment points and the array lengths of the plain and the typed outline. Rows
// follow the Kind values without gaps: kCube is 42, so its row is 42 - 31 = 11, {1, 7, 9}.
struct KindCounts {
    int adjust;
    int plain;
    int typed;
};

// Kinds 31 to 54 in order.
const KindCounts kKindCounts[] = {
    {0, 4, 6},     {0, 260, 260}, {1, 4, 6},   {1, 4, 6},   {0, 4, 6},   {1, 133, 133},
    {1, 8, 10},    {1, 12, 14},   {1, 133, 133}, {0, 5, 7}, {0, 4, 6},   {1, 7, 9},
    {1, 134, 135}, {1, 5, 7},     {1, 6, 8},   {1, 3, 5},   {0, 3, 5},   {0, 10, 12},
    {1, 32, 34},   {1, 64, 66},   {1, 7, 9},   {1, 7, 9},   {1, 7, 9},   {1, 7, 9},
};

// Null for a kind outside 31 to 54, which the count methods turn into 0. A newly constructed shape
// has kind 0 and so has no points until its kind is set.
const KindCounts* CountsOf(int nKind)
{
    return CDrawAutoShape::IsValidKind(nKind) ? &kKindCounts[nKind - CDrawAutoShape::kFirstKind] : nullptr;
}

void ThrowBadRecord(CArchive& ar, int cause)
{
    AfxThrowArchiveException(cause, ar.m_strFileName);
}

void ReadStoredPoint(CArchive& ar, CPoint& point)
{
    ar >> point;
    if (!IsStoredPoint(point))
        ThrowBadRecord(ar, CArchiveException::generic);
}

}  // namespace

int CDrawAutoShape::AdjustCountOf(int nKind)
{
    const KindCounts* counts = CountsOf(nKind);
    return counts ? counts->adjust : 0;
}

int CDrawAutoShape::OutlinePointCountOf(int nKind)
{
    const KindCounts* counts = CountsOf(nKind);
    return counts ? counts->plain : 0;
}

int CDrawAutoShape::TypedPointCountOf(int nKind)
{
    const KindCounts* counts = CountsOf(nKind);
    return counts ? counts->typed : 0;
}

BOOL CDrawAutoShape::IsPolygonKind() const
{
    switch (m_kind) {
    case kEllipse:
    case kRoundedRectangle:
    case kOctagon:
    case kPlaque:
    case kBalloon: return FALSE;
    default: return TRUE;
    }
}

CDrawAutoShape::CDrawAutoShape()
    : m_kind(0), m_pTextBlock(nullptr), m_pSavedCorners(nullptr), m_pSavedAdjust(nullptr), m_pEffects(nullptr)
{
}

// Sets the bounds but not the corners, kind or adjustment; the caller fills these in, as Clone
// does.
CDrawAutoShape::CDrawAutoShape(const CRect& bounds)
    : CDrawPenBrush(bounds), m_kind(0), m_pTextBlock(nullptr), m_pSavedCorners(nullptr), m_pSavedAdjust(nullptr),
      m_pEffects(nullptr)
{
}

CDrawAutoShape::~CDrawAutoShape()
{
    DeleteSaved();
    delete m_pTextBlock;
    delete m_pEffects;
}

// The pointers are cleared because Serialize also calls this on a shape that lives on, and the
// destructor will delete them again.
void CDrawAutoShape::DeleteSaved()
{
    delete[] m_pSavedCorners;
    m_pSavedCorners = nullptr;
    delete[] m_pSavedAdjust;
    m_pSavedAdjust = nullptr;
}

// ---- The document record -------------------------------------------------------------------------

void CDrawAutoShape::Serialize(CArchive& ar)
{
    // The order of the record is base part, kind, adjustment count, adjustment points, four
    // corners, effects, text flag, text block. Storing and loading must keep the same order.
    CDrawPenBrush::Serialize(ar);
    if (ar.IsStoring()) {
        // The count comes from the kind's row, so 0 or 1 is written, while loading accepts up to
        // kMaxAdjust.
        const int n = GetAdjustCount();
        ar << static_cast<WORD>(m_kind) << static_cast<WORD>(n);
        for (int i = 0; i < n; ++i)
            ar << m_adjust[i];
        for (const CPoint& corner : m_corners)
            ar << corner;
        CPassiveEffects::StoreOwned(ar, m_pEffects);
        ar << static_cast<WORD>(m_pTextBlock ? 1 : 0);
        if (m_pTextBlock)
            ar << static_cast<const CObject*>(m_pTextBlock);
        return;
    }
    WORD kind = 0;
    WORD count = 0;
    ar >> kind >> count;
    // Only two adjustment points have room: a larger count is a damaged record.
    if (count > kMaxAdjust)
        ThrowBadRecord(ar, CArchiveException::badIndex);
    // Starts from the present points, so a record with a count of 1 leaves the second point as it
    // was.
    CPoint adjust[kMaxAdjust] = {m_adjust[0], m_adjust[1]};
    for (int i = 0; i < count; ++i)
        ReadStoredPoint(ar, adjust[i]);
    CPoint corners[4];
    for (CPoint& corner : corners)
        ReadStoredPoint(ar, corner);
    CPassiveEffects* pEffects = CPassiveEffects::LoadOwned(ar);
    CTelvaObj* pText = nullptr;
    // The effects are already allocated but not yet owned by the shape, so a failure while the
    // text is read must delete them before it is passed on. pText needs no such care: nothing in
    // the block can throw once it points to an object.
    try {
        WORD hasText = 0;
        ar >> hasText;
        if (hasText) {
            // The flag promised a text block: another object is refused before it is made,
            // and nothing is a damaged record.
            CObject* pObject = ar.ReadObjectNamed("CRoTextBlock");
            pText = dynamic_cast<CTelvaObj*>(pObject);
            if (!pText) {
                // pObject may be null here, which delete accepts; a missing object and one of the
                // wrong type end in the same exception.
                delete pObject;
                ThrowBadRecord(ar, CArchiveException::badClass);
            }
        }
    } catch (...) {
        delete pEffects;
        throw;
    }
    // Only a whole record changes the object.
    m_kind = kind;
    for (int i = 0; i < kMaxAdjust; ++i)
        m_adjust[i] = adjust[i];
    for (int i = 0; i < 4; ++i)
        m_corners[i] = corners[i];
    // Saved offsets belong to the former corners and would bring the old frame back into a running
    // transform.
    DeleteSaved();
    delete m_pEffects;
    m_pEffects = pEffects;
    delete m_pTextBlock;
    m_pTextBlock = pText;
}

// ---- Copies -------------------------------------------------------------------------------------------

CTelvaObj* CDrawAutoShape::Clone()
{
    CDrawAutoShape* pClone = new CDrawAutoShape(m_rcBounds);
    // Document, outline, fill, wrap mode and lock flag: a copy of a locked shape stays locked
    // and keeps how text wraps about it.
    CopyPenBrushTo(pClone);
    pClone->m_kind = m_kind;
    for (int i = 0; i < 4; ++i)
        pClone->m_corners[i] = m_corners[i];
    // The second point is not copied, since no kind uses more than one.
    for (int i = 0; i < GetAdjustCount(); ++i)
        pClone->m_adjust[i] = m_adjust[i];
    // Effects and text are cloned, not shared, because each shape deletes its own. Saved offsets
    // and the poses of a text edit stay with the original.
    pClone->m_pEffects = CPassiveEffects::CloneOf(m_pEffects);
    if (m_pTextBlock)
        pClone->m_pTextBlock = m_pTextBlock->Clone();
    return pClone;
}

CTelvaObj* CDrawAutoShape::CloneInto(CTelvaDoc* pDoc)
{
    CTelvaObj* pClone = Clone();
    // Without a document the copy is only returned, as from Clone.
    if (pDoc)
        pDoc->Add(pClone);
    return pClone;
}
