// The mouse in an edited artistic text: a press puts the caret at the character under it, a drag
// extends the selection character by character, a double click selects a word, and Select All
// the whole text. Under the shape tool a distorted text hands the mouse and the keys to its
// distortion effects instead, and its glyphs follow them.
#include "text/artistic/ArtisticTextBlock.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "model/CurrentTool.h"
#include "model/EffectBase.h"
#include "model/Effects.h"
#include "model/ObjectView.h"
#include "model/PassiveEffects.h"
#include "platform/gdi/mfc/DC.h"
#include "text/artistic/ArtTextEditState.h"

namespace {

// Mouse positions become character positions through CharFromPoint, and the edit state keeps them
// twice: as an anchor and an end just past the last character, and as the first and last selected
// glyphs, both inclusive. A press collapses both pairs, moves shift the end, and EndDrag puts a
// backward drag in order, which later code drawing from anchor to end relies on. When a distortion
// is being shaped, FollowDistortionEffects instead rebuilds the glyphs from stored copies, then
// the bounds, then the passive effects.
BOOL ArtMouseIsLetter(char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

}  // namespace

// ---- Caret and selection ----------------------------------------------------------------------

void CArtisticTextBlock::RedrawSelection(CObjectView* pView)
{
    if (!m_pEditState)
        return;
    DrawCaret(pView);
    CArtTextEditState& edit = *m_pEditState;
    // DrawSelection takes an inclusive last character, hence the end less 1: an anchor of 2 and an
    // end of 5 cover characters 2 to 4. The ends are collapsed to the anchor afterwards, since the
    // drawing still needs them.
    if (edit.HasSelection())
        DrawSelection(pView, edit.m_nAnchor, edit.m_nEnd - 1);
    edit.m_nEnd = edit.m_nAnchor;
    edit.m_nLastSelected = edit.m_nFirstSelected;
}

void CArtisticTextBlock::ClearSelectionHighlight(CObjectView* pView)
{
    RedrawSelection(pView);
}

void CArtisticTextBlock::SetCaretFromPoint(CObjectView* pView, UINT /*nFlags*/, int x, int y)
{
    if (!m_pEditState)
        return;
    CArtTextEditState& edit = *m_pEditState;
    const int position = CharFromPoint(pView, x, y);
    edit.m_nAnchor = edit.m_nEnd = position;
    // A negative position is kept in the anchor and the end, but the glyph indices and the caret
    // are held at 0 or above.
    edit.m_nFirstSelected = edit.m_nLastSelected = std::max(position, 0);
    SetCaretIndex(edit.m_nFirstSelected);
    DrawCaret(pView);
}

// ---- Mouse ------------------------------------------------------------------------------------

void CArtisticTextBlock::OnLButtonDown(CObjectView* pView, UINT nFlags, int x, int y)
{
    if (HasShapeToolEffects()) {
        m_pDistortion->OnLButtonDown(pView, nFlags, x, y);
        return;
    }
    // The old selection has to be redrawn first, because SetCaretFromPoint overwrites the ends
    // that say where it was.
    RedrawSelection(pView);
    SetCaretFromPoint(pView, nFlags, x, y);
}

void CArtisticTextBlock::OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y)
{
    if (HasShapeToolEffects()) {
        m_pDistortion->OnMouseMove(pView, nFlags, x, y);
        return;
    }
    if (!m_pEditState)
        return;
    CArtTextEditState& edit = *m_pEditState;
    const int position = CharFromPoint(pView, x, y);
    if (position == edit.m_nEnd)
        return;
    // Just the characters between the previous end and the new one are passed on. With the end at
    // 5, a move to 8 passes 5 to 7, and a move back to 6 then passes 6 to 7.
    if (position > edit.m_nEnd)
        SetSelection(pView, edit.m_nEnd, position - 1);
    else
        SetSelection(pView, position, edit.m_nEnd - 1);
    edit.m_nEnd = position;
    SetSelectedGlyphsFromEnds();
}

void CArtisticTextBlock::OnLButtonDblClk(CObjectView* pView, UINT /*nFlags*/, int x, int y)
{
    if (!m_pEditState)
        return;
    DrawCaret(pView);
    RedrawSelection(pView);
    const int position = CharFromPoint(pView, x, y);
    const int length = m_strText.GetLength();
    // On anything but an unaccented Latin letter no word is selected, and the earlier selection
    // stays collapsed. In "one two", position 5 gives first 4 and after 7, so the last selected
    // glyph is 6.
    if (position >= 0 && position < length && ArtMouseIsLetter(m_strText[position])) {
        int first = position;
        while (first > 0 && ArtMouseIsLetter(m_strText[first - 1]))
            --first;
        int after = position + 1;
        while (after < length && ArtMouseIsLetter(m_strText[after]))
            ++after;
        CArtTextEditState& edit = *m_pEditState;
        edit.m_nAnchor = edit.m_nFirstSelected = first;
        edit.m_nEnd = after;
        edit.m_nLastSelected = after - 1;
        SetCharSelection(pView);
        SetCaretIndex(first);
    }
    DrawCaret(pView);
}

void CArtisticTextBlock::EndDrag(CObjectView* pView)
{
    // Unlike HasShapeToolEffects this does not ask for an effect in the list, so an empty
    // distortion object still gets its button-up through FollowDistortionEffects.
    if (CCurrentTool::Get() == CCurrentTool::kShapeTool && m_pDistortion) {
        FollowDistortionEffects(pView, TRUE);
        return;
    }
    if (!m_pEditState)
        return;
    CArtTextEditState& edit = *m_pEditState;
    if (!edit.HasSelection())
        UpdateCaretStyle();
    // A drag to the left leaves the end before the anchor: 7 and 3 become 3 and 7. The glyph
    // indices are swapped along with them and held at 0 or above.
    if (edit.m_nEnd < edit.m_nAnchor) {
        std::swap(edit.m_nAnchor, edit.m_nEnd);
        std::swap(edit.m_nFirstSelected, edit.m_nLastSelected);
        edit.m_nFirstSelected = std::max<LONG>(edit.m_nFirstSelected, 0);
        edit.m_nLastSelected = std::max<LONG>(edit.m_nLastSelected, 0);
    }
    UpdateTextUI();
}

void CArtisticTextBlock::OnEditSelectAll(CObjectView* pView)
{
    if (!m_pEditState)
        return;
    CArtTextEditState& edit = *m_pEditState;
    const int length = m_strText.GetLength();
    edit.m_nFirstSelected = 0;
    edit.m_nLastSelected = length - 1;
    edit.m_nAnchor = 0;
    edit.m_nEnd = length;
    SetCharSelection(pView);
    UpdateTextUI();
}

// ---- Distortion effects under the shape tool --------------------------------------------------

BOOL CArtisticTextBlock::HasShapeToolEffects() const
{
    return CCurrentTool::Get() == CCurrentTool::kShapeTool && m_pDistortion && m_pDistortion->GetCount() > 0;
}

void CArtisticTextBlock::ReapplyDistortion()
{
    // The glyphs start again from those before the effect that changed, and go through it.
    if (m_pDistortion->GetCount() == 1 || !m_pGlyphsBeforeLast) {
        // The glyphs in place are already distorted, so applying the effects to them again would
        // add one distortion to another. The coordinates are reset first, and the whole chain runs
        // from the undistorted copy.
        if (m_pUndistortedGlyphs)
            CopyGlyphCoords(m_glyphs, *m_pUndistortedGlyphs);
        m_pDistortion->ApplyAll(&m_glyphs, CEffectBase::kGlyphPath);
    } else {
        // The stored copy already carries the earlier effects, so with two or more of them just
        // the last has to run again.
        CopyGlyphCoords(m_glyphs, *m_pGlyphsBeforeLast);
        m_pDistortion->ApplyLast(&m_glyphs, CEffectBase::kGlyphPath);
    }
}

void CArtisticTextBlock::FollowDistortionEffects(CObjectView* pView, BOOL bButtonUp)
{
    if (!m_pDistortion || m_pDistortion->GetCount() == 0) {
        if (bButtonUp && m_pDistortion)
            m_pDistortion->OnLButtonUp(pView);
        RecalcBounds();
    } else {
        if (m_pDistortion->GetLastEffectKind() == CEffectBase::kEnvelope && bButtonUp) {
            // The envelope takes over the dragged shape before ReapplyDistortion runs, so that the
            // glyphs follow its final form.
            m_pDistortion->OnLButtonUp(pView);
            m_pDistortion->UpdateEnvelopeFromShape();
        }
        // The object is invalidated on both sides of the change: here for the area it is leaving,
        // and after RecalcBounds for the area it now covers.
        pView->InvalidateObject(this);
        ReapplyDistortion();
        RecalcBounds();
        pView->InvalidateObject(this);
        if (bButtonUp && pView->GetTrackMode() != 0)
            pView->SetTrackMode(0);
    }
    // The passive effects come last because they are built from the glyphs and bounds settled
    // above.
    if (m_pPassiveEffects)
        m_pPassiveEffects->UpdateEffects(pView, this);
}

void CArtisticTextBlock::DrawEffectFrame(CDC* pDC, CObjectView* pView)
{
    if (CCurrentTool::Get() == CCurrentTool::kShapeTool && m_pDistortion)
        m_pDistortion->DrawFrame(pDC, pView);
}

void CArtisticTextBlock::SelectNodesInRect(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/,
                                           CObjectView* pView)
{
    std::unique_ptr<CDC> pDC = CreateEditDC(pView);
    if (pDC)
        DrawEffectFrame(pDC.get(), pView);
}
