/*
 * Builds, stores and copies a text block whose frame is the array m_corners, while m_rcBounds is
 * the upright box around them. Loading and setting corners therefore write the corners first and
 * call RecalcBounds after; construction goes the other way and derives the corners from a
 * rectangle. Static initialisation registers a maker function with CAutoShapeText, through which
 * shapes obtain such blocks without naming this class.
 */
#include "text/variants/RoTextBlock.h"

#include "core/StoredCoordinates.h"
#include "model/TelvaDoc.h"
#include "shapes/PointTransforms.h"

IMPLEMENT_SERIAL(CRoTextBlock, COTTextBlock, 1)

namespace {

CTelvaObj* MakeRoTextBlockForShape(const CRect& rect)
{
    return new CRoTextBlock(rect);
}

// Auto-shapes make their text through the shapes' factory, which lies below this layer.
const bool kRoTextBlockFactoryRegistered = (CAutoShapeText::RegisterFactory(&MakeRoTextBlockForShape), true);

}  // namespace

CRoTextBlock::CRoTextBlock()
{
    (void)kRoTextBlockFactoryRegistered;
}

CRoTextBlock::CRoTextBlock(const CRect& rect) : COTTextBlock(rect)
{
    // A rectangle dragged up or left arrives with its sides swapped; normalising before the
    // corners are taken keeps corner 0 at the top left.
    m_rcBounds.NormalizeRect();
    ResetCornersFromBounds();
    m_ptRotationCentre = m_rcBounds.CenterPoint();
}

CRoTextBlock::~CRoTextBlock()
{
    delete[] m_pSavedCoords;
}

// ---- The record ------------------------------------------------------------------------------

void CRoTextBlock::Serialize(CArchive& ar)
{
    COTTextBlock::Serialize(ar);
    if (ar.IsStoring()) {
        for (const CPoint& corner : m_corners)
            ar << corner;
        return;
    }
    // Read into a local array, so that a point out of range throws before any corner of the block
    // has changed.
    CPoint corners[4];
    for (CPoint& corner : corners) {
        ar >> corner;
        if (!IsStoredPoint(corner))
            AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
    }
    for (int i = 0; i < 4; ++i)
        m_corners[i] = corners[i];
    // Loaded corners are at rest; with the flag still set, Rerotate would treat them as a
    // turned-back frame.
    m_bUnrotated = FALSE;
    RecalcBounds();
}

// ---- Corners ----------------------------------------------------------------------------------

void CRoTextBlock::ResetCornersFromBounds()
{
    SetRectCorners(m_corners, m_rcBounds);
}

void CRoTextBlock::SetCorners(const CPoint* points, int count)
{
    // Fewer than four points leave the remaining corners as they are; extra points are ignored.
    for (int i = 0; i < count && i < 4; ++i)
        m_corners[i] = points[i];
    RecalcBounds();
}

void CRoTextBlock::GetBlockCorners(CPoint corners[4]) const
{
    for (int i = 0; i < 4; ++i)
        corners[i] = m_corners[i];
}

void CRoTextBlock::GetCorners(CPoint corners[4])
{
    GetBlockCorners(corners);
}

void CRoTextBlock::SetRotation(double angle, const CPoint& centre)
{
    m_dAngle = angle;
    m_ptRotationCentre = centre;
}

void CRoTextBlock::GetRotation(double& angle, CPoint& centre) const
{
    angle = m_dAngle;
    centre = m_ptRotationCentre;
}

void CRoTextBlock::SetEmbeddedIn(CTelvaDoc* pDoc)
{
    m_bEmbedded = 1;
    m_pDocument = pDoc;
}

void CRoTextBlock::SetStopDrag(WORD bStop)
{
    m_nStopDrag = bStop;
}

// ---- Copies -----------------------------------------------------------------------------------

void CRoTextBlock::CopyCornersTo(CRoTextBlock* pCopy) const
{
    for (int i = 0; i < 4; ++i)
        pCopy->m_corners[i] = m_corners[i];
}

// The copy has no turn to take off until it is edited, and is never locked.
CTelvaObj* CRoTextBlock::Clone()
{
    // m_pSavedCoords stays null in the copy, since each block deletes its own array.
    CRoTextBlock* pCopy = new CRoTextBlock;
    pCopy->m_pDocument = m_pDocument;
    pCopy->m_rcBounds = m_rcBounds;
    pCopy->m_bLocked = 0;
    pCopy->m_nCellIndex = m_nCellIndex;
    CopyContentTo(pCopy);
    CopyCornersTo(pCopy);
    return pCopy;
}

CTelvaObj* CRoTextBlock::CloneInto(CTelvaDoc* pDoc)
{
    CTelvaObj* pCopy = Clone();
    if (pDoc)
        pDoc->Add(pCopy);
    return pCopy;
}
