// The view as a drop target and as the source of a drag of its selection: the program's own
// objects travel as "Quillomark Object" between windows and processes, with an object
// descriptor that tells the target the dragged size and where the cursor holds it.
#include "commands/TelvaView.h"

#include <cstring>

#include "model/MakeUndoRecord.h"
#include "model/NativeObjectPayload.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ViewUpdateHint.h"
#include "platform/mfc/File.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/OleDataObject.h"
#include "platform/ui/OleDataSource.h"
#include "platform/ui/OleDropTarget.h"
#include "platform/win/GlobalMemory.h"
#include "platform/win/RegisteredIds.h"
#include "undo/UndoMove.h"

namespace {

// The parts of OLE's object descriptor the view reads and writes: byte offsets of the draw
// aspect, the extent and the grab point (HIMETRIC), and the size of the fixed record.
constexpr size_t kDescriptorAspect = 20;
constexpr size_t kDescriptorExtent = 24;
constexpr size_t kDescriptorPoint = 32;
constexpr size_t kDescriptorSize = 52;
constexpr DWORD kContentAspect = 1;

UINT ObjectDescriptorFormat()
{
    static const UINT format = RegisterClipboardFormat("Object Descriptor");
    return format;
}

void PutLong(BYTE* at, LONG value) { std::memcpy(at, &value, sizeof value); }

LONG GetLong(const BYTE* at)
{
    LONG value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}

HGLOBAL MakeDescriptor(CSize extent, CPoint grab)
{
    BYTE record[kDescriptorSize] = {};
    PutLong(record, static_cast<LONG>(kDescriptorSize));
    PutLong(record + kDescriptorAspect, static_cast<LONG>(kContentAspect));
    PutLong(record + kDescriptorExtent, extent.cx);
    PutLong(record + kDescriptorExtent + 4, extent.cy);
    PutLong(record + kDescriptorPoint, grab.x);
    PutLong(record + kDescriptorPoint + 4, grab.y);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, kDescriptorSize);
    if (block == nullptr)
        return nullptr;
    std::memcpy(GlobalLock(block), record, kDescriptorSize);
    GlobalUnlock(block);
    return block;
}

// The top-left corner of the listed objects together; a line's bounds may have no height.
CPoint TopLeftOf(const CObList& objects)
{
    CPoint corner(0, 0);
    BOOL bFirst = TRUE;
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        CRect bounds = static_cast<CTelvaObj*>(objects.GetNext(pos))->m_rcBounds;
        bounds.NormalizeRect();
        if (bFirst || bounds.left < corner.x)
            corner.x = bounds.left;
        if (bFirst || bounds.top < corner.y)
            corner.y = bounds.top;
        bFirst = FALSE;
    }
    return corner;
}

}  // namespace

// ---- The descriptor ----------------------------------------------------------------------------

BOOL CTelvaView::GetObjectInfo(COleDataObject* pDataObject, CSize* pSize, CSize* pOffset)
{
    *pSize = CSize(0, 0);
    if (pOffset)
        *pOffset = CSize(0, 0);
    HGLOBAL block = pDataObject ? pDataObject->GetGlobalData(static_cast<CLIPFORMAT>(ObjectDescriptorFormat())) : nullptr;
    if (block == nullptr)
        return FALSE;
    // Another program's record: read only what its size covers.
    BOOL bFound = FALSE;
    if (GlobalSize(block) >= kDescriptorPoint + 8) {
        const BYTE* record = static_cast<const BYTE*>(GlobalLock(block));
        *pSize = CSize(GetLong(record + kDescriptorExtent), GetLong(record + kDescriptorExtent + 4));
        if (pOffset)
            *pOffset = CSize(GetLong(record + kDescriptorPoint), GetLong(record + kDescriptorPoint + 4));
        GlobalUnlock(block);
        bFound = TRUE;
    }
    GlobalFree(block);
    return bFound;
}

void CTelvaView::ReadDragInfo(COleDataObject* pDataObject)
{
    GetObjectInfo(pDataObject, &m_dragSize, &m_dragOffset);
    CClientDC dc(nullptr);
    dc.HIMETRICtoDP(&m_dragSize);
    dc.HIMETRICtoDP(&m_dragOffset);
    // Sizes from outside stay within what a window can show, so the feedback arithmetic holds.
    constexpr LONG limit = 0x100000;
    auto bound = [](LONG& v) { v = v < -limit ? -limit : (v > limit ? limit : v); };
    bound(m_dragSize.cx);
    bound(m_dragSize.cy);
    bound(m_dragOffset.cx);
    bound(m_dragOffset.cy);
}

// ---- Reading the program's own objects ---------------------------------------------------------

BOOL CTelvaView::ReadNativeObjects(COleDataObject* pDataObject, CObList& objects)
{
    if (pDataObject == nullptr)
        return FALSE;
    CFile* pFile = pDataObject->GetFileData(static_cast<CLIPFORMAT>(s_cfQuillomarkObject));
    if (pFile == nullptr)
        return FALSE;
    const BOOL bRead = CNativeObjectPayload::Read(pFile, GetDocument(), objects);
    delete pFile;
    return bRead;
}

BOOL CTelvaView::PasteNativeObjects(COleDataObject* pDataObject)
{
    CObList objects;
    if (!ReadNativeObjects(pDataObject, objects))
        return FALSE;
    m_selection.RemoveAll();
    m_selection.AddTail(&objects);
    return TRUE;
}

// ---- Drop target -------------------------------------------------------------------------------

void CTelvaView::RegisterDropTarget()
{
    if (m_pDropTarget == nullptr)
        m_pDropTarget = new COleDropTarget;
    m_pDropTarget->Register(this);
}

CWnd* CTelvaView::GetDropTargetWindow() const
{
    return m_pDropTarget ? m_pDropTarget->GetWindow() : nullptr;
}

void CTelvaView::RevokeDropTarget()
{
    delete m_pDropTarget;   // revokes
    m_pDropTarget = nullptr;
}

DROPEFFECT CTelvaView::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    ReadDragInfo(pDataObject);
    return OnDragOver(pDataObject, dwKeyState, point);
}

DROPEFFECT CTelvaView::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    point -= m_dragOffset;
    const CRect target(CPoint(0, 0), m_totalDev);
    CSize size = m_dragSize;
    CRect object(point, size);
    if (object.IsRectEmpty())
        object.InflateRect(1, 1);
    object.OffsetRect(GetDeviceScrollPosition());

    DROPEFFECT effect = DROPEFFECT_NONE;
    if (target.PtInRect(object.TopLeft()) && target.PtInRect(object.BottomRight())) {
        if ((dwKeyState & (MK_CONTROL | MK_SHIFT)) == (MK_CONTROL | MK_SHIFT))
            effect = DROPEFFECT_LINK;
        else if ((dwKeyState & MK_CONTROL) != 0)
            effect = DROPEFFECT_COPY;
        else
            effect = DROPEFFECT_MOVE;
        // Files are copied into the document: a move would tell their program to delete them.
        if (effect == DROPEFFECT_MOVE && OffersFilesOnly(pDataObject))
            effect = DROPEFFECT_COPY;
    }
    if (point == m_ptLastDrag && m_prevDropEffect == effect)
        return effect;

    CClientDC dc(this);
    if (m_prevDropEffect != DROPEFFECT_NONE) {
        CRect last(m_ptLastDrag, m_dragSize);
        dc.DrawFocusRect(&last);
    }
    m_prevDropEffect = effect;
    if (effect != DROPEFFECT_NONE) {
        m_ptLastDrag = point;
        CRect now(point, m_dragSize);
        dc.DrawFocusRect(&now);
    }
    return effect;
}

void CTelvaView::OnDragLeave()
{
    if (m_prevDropEffect != DROPEFFECT_NONE) {
        CClientDC dc(this);
        CRect last(m_ptLastDrag, m_dragSize);
        dc.DrawFocusRect(&last);
    }
    m_prevDropEffect = DROPEFFECT_NONE;
}

BOOL CTelvaView::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    OnDragLeave();
    ReadDragInfo(pDataObject);
    point -= m_dragOffset;
    ClientToDoc(point);

    if ((dropEffect & DROPEFFECT_MOVE) != 0 && m_bOwnDrag) {
        // Dragged within its own view: the selection moves, nothing is taken from the data.
        m_bOwnDrag = FALSE;
        MoveSelectionTo(point);
        return FALSE;
    }
    // Files from a file manager: embedded, imported or opened by what they are.
    if (OffersFilesOnly(pDataObject)) {
        const std::vector<CString> files = OfferedFiles(pDataObject);
        if (!files.empty())
            return DropFiles(files, point, (dropEffect & DROPEFFECT_LINK) != 0);
    }
    return DropNativeObjects(pDataObject, point);
}

void CTelvaView::MoveSelectionTo(CPoint point)
{
    if (m_selection.IsEmpty())
        return;
    const CSize by = point - TopLeftOf(m_selection);
    if (by == CSize(0, 0))
        return;
    InvalidateStoredSelection();
    GetDocument()->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_selection);
    for (POSITION pos = m_selection.GetHeadPosition(); pos;)
        static_cast<CTelvaObj*>(m_selection.GetNext(pos))->Offset(by.cx, by.cy);
    m_rcSelection = GetSelectionRect();
    InvalidateStoredSelection();
    CTelvaDoc* pDoc = GetDocument();
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_selection);
    // The move can be undone as any drag of the selection can.
    auto* pRecord = MakeUndoRecord<CUndoMove>(*pDoc, GetCurrentTool(), &m_selection);
    pRecord->m_offset = by;
    pDoc->GetUndoStack().Push(pRecord);
    pDoc->SetModifiedFlag(TRUE);
}

BOOL CTelvaView::DropNativeObjects(COleDataObject* pDataObject, CPoint point)
{
    CObList dropped;
    if (!ReadNativeObjects(pDataObject, dropped) || dropped.IsEmpty())
        return FALSE;
    // The dropped objects keep their arrangement; their united top-left lands on the point.
    const CSize by = point - TopLeftOf(dropped);
    for (POSITION pos = dropped.GetHeadPosition(); pos;)
        static_cast<CTelvaObj*>(dropped.GetNext(pos))->Offset(by.cx, by.cy);

    InsertPastedObjects(dropped);
    return TRUE;
}

// ---- Drag source -------------------------------------------------------------------------------

COleDataSource* CTelvaView::MakeSelectionDataSource(CPoint ptGrab)
{
    HGLOBAL payload = CNativeObjectPayload::Write(GetDocument(), m_selection);
    if (payload == nullptr)
        return nullptr;
    auto* pSource = new COleDataSource;
    pSource->CacheGlobalData(static_cast<CLIPFORMAT>(s_cfQuillomarkObject), payload);
    // The size as the selection shows in this view, and the cursor's place inside it.
    CRect shown = GetSelectionRect();
    DocToClientRect(shown);
    shown.NormalizeRect();
    CSize extent = shown.Size();
    CSize grab = ptGrab - shown.TopLeft();
    CClientDC dc(nullptr);
    dc.DPtoHIMETRIC(&extent);
    dc.DPtoHIMETRIC(&grab);
    if (HGLOBAL descriptor = MakeDescriptor(extent, CPoint(grab.cx, grab.cy)))
        pSource->CacheGlobalData(static_cast<CLIPFORMAT>(ObjectDescriptorFormat()), descriptor);
    return pSource;
}

DROPEFFECT CTelvaView::DragSelection(CPoint ptGrab)
{
    if (m_selection.IsEmpty())
        return DROPEFFECT_NONE;
    COleDataSource* pSource = MakeSelectionDataSource(ptGrab);
    if (pSource == nullptr)
        return DROPEFFECT_NONE;
    m_bOwnDrag = TRUE;
    const DROPEFFECT effect = pSource->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE);
    delete pSource;
    // Moved to another window or program: the objects leave this document. A move within this
    // view cleared the flag and moved them in place instead.
    if (effect == DROPEFFECT_MOVE && m_bOwnDrag)
        OnEditDelete();
    m_bOwnDrag = FALSE;
    return effect;
}
