/*
 * Implements a text frame as a pen-and-brush object that is either a four-cornered box or a curve
 * shape. Path bounds, outline points and copying ask GetFrameShape for the curve, and the outline
 * queries fall back on the bounds or the corners when it returns null. The frame owns its edit
 * state, shape, flow region and saved offsets, but it only refers to its story, by pointer or by
 * id through the document. The edit state, while there is one, also decides the selection
 * rectangle and whether Copy is enabled.
 */
#include "text/frame/TextFrame.h"

#include <cstdlib>

#include "core/BezierSegment.h"
#include "core/CharFormat.h"
#include "core/DrawUtils.h"
#include "curves/ShapeCurve.h"
#include "model/ObjectView.h"
#include "model/StoryDefaults.h"
#include "model/TelvaDoc.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/CmdUI.h"
#include "platform/win/RegisteredIds.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextFlowRegion.h"

IMPLEMENT_SERIAL(CTextFrame, CDrawPenBrush, 1)

namespace {

// The general object menu: outline, fill, rotate, order, zoom, transformation, group, curve.
constexpr UINT kTextFrameContextMenu = 112;

// The height of the application's default text font, or the record's own without one.
UINT DefaultFrameTextHeight()
{
    const CStoryDefaults* pDefaults = CStoryDefaults::Find();
    const CharFormat format = pDefaults ? pDefaults->GetDefaultCharFormat() : CharFormat();
    // The size can be signed and only its magnitude counts as a height: -240 gives 240.
    return static_cast<UINT>(std::labs(format.size));
}

}  // namespace

CTextFrame::CTextFrame() = default;

CTextFrame::CTextFrame(const CRect& rect) : CDrawPenBrush(rect)
{
    m_outline.style = kNoOutlineStyle;
    m_outline.width = 1;
    m_outline.colour = RGB(0, 0, 0);
    m_fill.FreeStopBlock();
    m_fill.kind = FillRecord::kSolid;
    m_fill.colour = RGB(255, 255, 255);
    textInsets.SetRect(kDefaultInset, kDefaultInset, kDefaultInset, kDefaultInset);
    // The corners run round the box from the top left, an order GetOutlinePoints relies on to draw
    // it without crossing lines.
    corners[0] = CPoint(rect.left, rect.top);
    corners[1] = CPoint(rect.right, rect.top);
    corners[2] = CPoint(rect.right, rect.bottom);
    corners[3] = CPoint(rect.left, rect.bottom);
    // The insets must be set before this call, since the first line starts at the inset top left
    // corner.
    layout.ResetToOneLine(DefaultFrameTextHeight(), rect.left + textInsets.left, rect.top + textInsets.top);
}

CTextFrame::~CTextFrame()
{
    if (editState != nullptr) {
        // The cache has to be released while the edit state still exists. The story is not deleted
        // here, because the frame does not own it.
        editState->ReleaseCache();
        delete editState;
    }
    delete[] savedOffsets;
    delete frameShape;
    delete flowRegion;
}

CStory* CTextFrame::GetStory() const
{
    // A direct pointer wins over the id. The result is null for a frame with neither, or with an
    // id but no document, so callers must check it.
    if (story != nullptr)
        return story;
    if (storyId > 0 && m_pDocument != nullptr)
        return m_pDocument->FindStory(static_cast<DWORD>(storyId));
    return nullptr;
}

// ---- Copies ------------------------------------------------------------------------------------

CTelvaObj* CTextFrame::Clone()
{
    // The constructor fills in defaults from the bounds, and the copies below then replace them.
    // Neither the story nor its id is copied here, nor is the edit state or the flow region.
    CTextFrame* pClone = new CTextFrame(m_rcBounds);
    CopyPenBrushTo(pClone);
    pClone->textInsets = textInsets;
    for (int i = 0; i < 4; ++i)
        pClone->corners[i] = corners[i];
    pClone->angle = angle;
    if (const CShapeCurve* pShape = GetFrameShape()) {
        // The shape's class lives above this layer: the copy is made by its run-time class.
        CObject* pCopy = frameShape->GetRuntimeClass()->CreateObject();
        // Creation can yield null or an object of another class; the copy then simply has no
        // shape, and deleting a null pointer is harmless.
        if (CShapeCurve* pCurve = pCopy && pCopy->IsKindOf(RUNTIME_CLASS(CShapeCurve))
                                      ? static_cast<CShapeCurve*>(pCopy) : nullptr) {
            CShapeCurve::FreeSegments(pCurve->segments);
            pCurve->segments = new CPtrArray;
            // Each segment is duplicated, so the two shapes share none and each frame can delete
            // its own.
            for (int i = 0; i < pShape->GetSegmentCount(); ++i)
                pCurve->segments->Add(new CBezierSegment(*pShape->GetSegment(i)));
            pCurve->outlineColor = pShape->outlineColor;
            pClone->frameShape = pCurve;
        } else {
            delete pCopy;
        }
    }
    return pClone;
}

CTelvaObj* CTextFrame::CloneInto(CTelvaDoc* pDoc)
{
    // With no document the copy is added nowhere, and the caller holds the only pointer to it.
    CTelvaObj* pClone = Clone();
    if (pDoc)
        pDoc->Add(pClone);
    return pClone;
}

void CTextFrame::OnEditProperties(CObjectView* /*pView*/) {}

// ---- What the frame owns -------------------------------------------------------------------------

CShapeCurve* CTextFrame::GetFrameShape() const
{
    // The member is a plain CObject pointer, so the class test must come before the cast. An
    // object of another class reads as no shape here, yet the frame still owns it.
    return frameShape && frameShape->IsKindOf(RUNTIME_CLASS(CShapeCurve)) ? static_cast<CShapeCurve*>(frameShape)
                                                                           : nullptr;
}

void CTextFrame::SetFrameShape(CObject* pShape)
{
    // Setting the same shape again must not reach the delete, which would leave the member
    // pointing at freed memory. Otherwise the frame takes ownership of the new shape, and null
    // just removes the old one.
    if (pShape == frameShape)
        return;
    delete frameShape;
    frameShape = pShape;
}

void CTextFrame::DeleteFlowRegion()
{
    delete flowRegion;
    // Cleared so that the destructor does not delete the region a second time.
    flowRegion = nullptr;
}

// ---- Rectangles ---------------------------------------------------------------------------------

void CTextFrame::GetTextRect(CRect& rect)
{
    rect = m_rcBounds;
}

void CTextFrame::GetSelectionRect(CRect& rect)
{
    if (editState != nullptr)
        rect = editState->cacheRect;
    else
        CDrawPenBrush::GetSelectionRect(rect);
}

CRect CTextFrame::SetPosition(int left, int top, int right, int bottom)
{
    m_rcBounds.SetRect(left, top, right, bottom);
    return m_rcBounds;
}

void CTextFrame::GetPathBounds(CRect& rect)
{
    const CShapeCurve* pShape = GetFrameShape();
    rect = pShape ? pShape->GetFlattenedBounds() : m_rcBounds;
}

int CTextFrame::GetOutlinePointCount() const
{
    const CShapeCurve* pShape = GetFrameShape();
    // A box needs five points: its four corners and the first one again to close it.
    return pShape ? pShape->GetFlattenedPointCount() : 5;
}

// Fills the whole outline or nothing: a buffer too small, such as 4 points for a box, returns 0
// and is left unwritten. GetOutlinePointCount gives the size to allocate.
int CTextFrame::GetOutlinePoints(POINT* points, int count) const
{
    if (const CShapeCurve* pShape = GetFrameShape()) {
        const int n = pShape->GetFlattenedPointCount();
        if (n > count)
            return 0;
        pShape->Flatten(points, n);
        return n;
    }
    if (count < 5)
        return 0;
    for (int i = 0; i < 5; ++i)
        points[i] = corners[i % 4];
    return 5;
}

// ---- Commands and queries -----------------------------------------------------------------------

void CTextFrame::OnContextMenu(CObjectView* pView, CPoint point)
{
    ShowContextMenu(kTextFrameContextMenu, pView, point);
}

void CTextFrame::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    BOOL bEnable = FALSE;
    if (storyId != 0 && editState != nullptr) {
        const CTextEditState& edit = *editState;
        // The two modes keep their selection in different fields; equal ends mean nothing is
        // selected, so Copy stays disabled.
        bEnable = edit.charMode ? edit.anchorChar != edit.currentChar : edit.selectionStart != edit.selectionEnd;
    }
    pCmdUI->Enable(bEnable);
}

void CTextFrame::OnUpdateEditPaste(int /*nIgnored*/, CCmdUI* pCmdUI)
{
    // Registered once, on the first call. Windows returns the same id for the same name throughout
    // a session, so text objects copied by another process that registers this name are recognised
    // too.
    static const UINT cfTextObject = RegisterClipboardFormat("Text Object");
    pCmdUI->Enable(IsClipboardFormatAvailable(cfTextObject) || IsClipboardFormatAvailable(CF_TEXT));
}
