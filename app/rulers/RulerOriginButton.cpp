/*
 * Draws one masked picture at a fixed inset from the ruler's corner. The picture is loaded and
 * owned here, while the owner ruler supplies only its top border.
 */
#include "app/rulers/RulerOriginButton.h"

#include "app/rulers/HorzRulerBar.h"
#include "app/rulers/RulerDrawing.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"

namespace {

const UINT kPicture = 447;
const int kInset = 3;

}  // namespace

CRulerOriginButton::CRulerOriginButton() : m_pImage(new CBitmap), m_pMask(new CBitmap)
{
    LoadRulerPicture(kPicture, m_pImage, m_pMask, &m_size);
}

CRulerOriginButton::~CRulerOriginButton()
{
    delete m_pImage;
    delete m_pMask;
}

void CRulerOriginButton::SetOwner(CHorzRulerBar* pOwner)
{
    m_pOwner = pOwner;
    const int top = pOwner != nullptr ? pOwner->m_cyTopBorder : 0;
    // The hit rectangle is worked out only here, so until SetOwner runs it is empty and hits
    // nothing. With a top border of 2 it starts at (3, 5).
    m_rect = CRect(CPoint(kInset, top + kInset), m_size);
}

BOOL CRulerOriginButton::HitTest(CPoint point) { return m_rect.PtInRect(point); }

void CRulerOriginButton::Draw(CDC* pDC)
{
    const int top = m_pOwner != nullptr ? m_pOwner->m_cyTopBorder : 0;
    DrawRulerPicture(pDC, m_pImage, m_pMask, CPoint(kInset, top + kInset), m_size);
}
