#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/ViewUpdateHint.h"
#include "text/variants/RoTextBlock.h"

namespace {

BOOL RoTextBlockSameCorners(const CPoint a[4], const CPoint b[4])
{
    for (int i = 0; i < 4; ++i)
        if (a[i] != b[i])
            return FALSE;
    return TRUE;
}

}  // namespace

// A stand-alone block measures its own turn; an embedded one keeps the turn its auto-shape gave
// it through SetRotation. A second Unrotate while the block is upright would measure no turn and
// lose the one to put back, so it changes nothing.
void CRoTextBlock::Unrotate()
{
    if (m_bUnrotated)
        return;
    if (!m_bEmbedded) {
        m_dAngle = EdgeAngle(m_corners[1], m_corners[0], FALSE);
        m_ptRotationCentre = CPoint((m_corners[0].x + m_corners[2].x) / 2, (m_corners[0].y + m_corners[2].y) / 2);
    }
    for (int i = 0; i < 4; ++i)
        m_restCorners[i] = m_corners[i];
    RotateCorners(-m_dAngle, m_ptRotationCentre.x, m_ptRotationCentre.y);
    for (int i = 0; i < 4; ++i)
        m_uprightCorners[i] = m_corners[i];
    m_bUnrotated = TRUE;
}

// When nothing moved the upright corners since Unrotate, the corners at rest come back exactly;
// otherwise the moved corners are turned forward by the same angle.
void CRoTextBlock::Rerotate()
{
    if (!m_bUnrotated)
        return;
    m_bUnrotated = FALSE;
    if (RoTextBlockSameCorners(m_corners, m_uprightCorners)) {
        SetCorners(m_restCorners, 4);
        return;
    }
    RotateCorners(m_dAngle, m_ptRotationCentre.x, m_ptRotationCentre.y);
}

void CRoTextBlock::BeginTextEdit(CObjectView* pView, BOOL bScroll)
{
    Unrotate();
    COTTextBlock::BeginTextEdit(pView, bScroll);
}

void CRoTextBlock::BeginTextEditAt(CObjectView* pView, int nPosition, BOOL bScroll)
{
    Unrotate();
    COTTextBlock::BeginTextEditAt(pView, nPosition, bScroll);
}

void CRoTextBlock::EndTextEdit(CObjectView* pView)
{
    COTTextBlock::EndTextEdit(pView);
    Rerotate();
    if (!pView)
        return;
    pView->InvalidateObject(this);
    if (CTelvaDoc* pDoc = pView->GetDocument())
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObject, this);
}
