/*
 * Loads the tab pictures once, lends them out by kind and steps through the kinds on Cycle.
 * Markers that borrow a picture hold plain pointers to it, so the button has to outlive their use
 * of it.
 */
#include "app/rulers/RulerTabTypeButton.h"

#include "app/rulers/HorzRulerBar.h"
#include "app/rulers/RulerDrawing.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"

namespace {

// The pictures of the left, centre and right tab; the decimal tab's (157) is never offered.
const UINT kKindPictures[3] = {148, 155, 153};
// Where the button stands in the ruler's corner, below the top border.
const int kTabButtonInset = 3;
const int kSide = 8;

}  // namespace

CRulerTabTypeButton::CRulerTabTypeButton()
{
    // Fills three of the four slots; the last stays null, which the destructor's delete accepts.
    for (int kind = 0; kind < 3; ++kind) {
        m_images[kind] = new CBitmap;
        m_masks[kind] = new CBitmap;
        CSize size(0, 0);
        // The first picture's size serves for all kinds, both in Draw and for borrowers.
        if (LoadRulerPicture(kKindPictures[kind], m_images[kind], m_masks[kind], &size) && kind == 0)
            m_size = size;
    }
}

CRulerTabTypeButton::~CRulerTabTypeButton()
{
    for (int kind = 0; kind < kPictureKinds; ++kind) {
        delete m_images[kind];
        delete m_masks[kind];
    }
}

// WORD has no negative values, so only the upper end needs a limit: kind 3 gives index 2.
int CRulerTabTypeButton::PictureIndex(WORD nKind) { return nKind <= kRightTab ? nKind : kRightTab; }

CBitmap* CRulerTabTypeButton::GetImage(WORD nKind) const { return m_images[PictureIndex(nKind)]; }

CBitmap* CRulerTabTypeButton::GetMask(WORD nKind) const { return m_masks[PictureIndex(nKind)]; }

void CRulerTabTypeButton::SetOwner(CHorzRulerBar* pOwner)
{
    m_pOwner = pOwner;
    const int top = pOwner != nullptr ? pOwner->m_cyTopBorder : 0;
    // The clickable area is always 8 by 8, whatever size the picture has.
    m_rect = CRect(CPoint(kTabButtonInset, top + kTabButtonInset), CSize(kSide, kSide));
}

BOOL CRulerTabTypeButton::HitTest(CPoint point) { return m_rect.PtInRect(point); }

void CRulerTabTypeButton::Draw(CDC* pDC)
{
    const int top = m_pOwner != nullptr ? m_pOwner->m_cyTopBorder : 0;
    DrawRulerPicture(pDC, GetImage(m_nKind), GetMask(m_nKind), CPoint(kTabButtonInset, top + kTabButtonInset), m_size);
}

void CRulerTabTypeButton::Cycle()
{
    m_nKind = m_nKind >= kRightTab ? kLeftTab : WORD(m_nKind + 1);
    // Kinds 0, 1 and 2 match the start, middle and end anchors of CRulerMarker, so the kind
    // doubles as the anchor; renumbering either set breaks this.
    m_nAnchor = m_nKind;
    // Cycle may run before the ruler has a window; the new kind then simply shows at the first
    // paint.
    if (m_pOwner != nullptr && m_pOwner->m_hWnd != nullptr)
        m_pOwner->InvalidateRect(&m_rect, TRUE);
}
