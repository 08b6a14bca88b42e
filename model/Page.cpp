/*
 * Keeps a page's objects in one list whose head is the bottom of the stack and whose tail is the
 * top, and works by walking that list: head to tail for storing, drawing and changing, tail to
 * head for hit tests. The list owns its objects, so taking one out hands it to the caller, while
 * the destructor deletes those still listed. Loading takes two steps: Serialize reads the page
 * alone, and FixUpAfterLoad, run when the document has its pages, ties text frames to their
 * stories. On screen, Draw paints the objects first and the selection marks afterwards.
 */
#include "model/Page.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/OutlineRecord.h"
#include "model/ObjectView.h"
#include "model/DocumentStory.h"
#include "model/DrawnExtent.h"
#include "model/HiddenObjects.h"
#include "model/GroupObj.h"
#include "model/ObjectListStorage.h"
#include "model/PageSizeLimits.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/gdi/mfc/DC.h"

IMPLEMENT_SERIAL(CPage, CObject, 2)

namespace {

// Stacking operations walk the list without allocating; these name its two directions.
template <typename Test>
CTelvaObj* FindFromTop(const CObList& objects, Test test)
{
    for (POSITION pos = objects.GetTailPosition(); pos;) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(objects.GetPrev(pos));
        if (test(pObj))
            return pObj;
    }
    return nullptr;
}

template <typename Action>
void ForEachObject(const CObList& objects, Action action)
{
    // GetNext moves pos on before action runs, so the action may delete the object it is given.
    // The list entry stays behind, which is why the deleting callers empty the list afterwards.
    for (POSITION pos = objects.GetHeadPosition(); pos;)
        action(static_cast<CTelvaObj*>(objects.GetNext(pos)));
}

// Each text frame of the list with each story of its document whose chain holds it.
template <typename Action>
void ForEachStoryFrame(const CObList& objects, Action action)
{
    // Only the list's own objects are tested; a group is not opened. A frame held by two stories
    // is handed over twice, once with each.
    ForEachObject(objects, [&](CTelvaObj* pObj) {
        if (!pObj->IsStoryFrame() || !pObj->m_pDocument)
            return;
        const CObArray& stories = pObj->m_pDocument->m_stories;
        for (INT_PTR i = 0; i < stories.GetSize(); ++i) {
            CDocumentStory* pStory = static_cast<CDocumentStory*>(stories[i]);
            if (pStory->HoldsFrame(pObj))
                action(pStory, pObj);
        }
    });
}

}  // namespace

CPage::CPage() : CPage(kDefaultLeft, kDefaultTop, kDefaultRight, kDefaultBottom) {}

CPage::CPage(int left, int top, int right, int bottom)
    : m_objects(10), m_rcPage(left, top, right, bottom), m_strMasterName(kNoMaster), m_bMaster(0), m_nKind(1)
{
}

CPage::~CPage()
{
    DeleteObjects();
}

void CPage::DeleteObjects()
{
    ForEachObject(m_objects, [](CTelvaObj* pObj) { delete pObj; });
    m_objects.RemoveAll();
}

// ---- Storage ----------------------------------------------------------------------------------

void CPage::Serialize(CArchive& ar)
{
    CTelvaDoc* pDoc = CTelvaDoc::FromArchive(ar);
    // Without a document the page takes the version 200 layout. Reading and writing must go
    // through the fields in the same order, as the archive does not label them.
    const WORD version = pDoc ? pDoc->GetFormatVersion() : CTelvaDoc::kVersion200;
    if (ar.IsStoring()) {
        WriteObjectList(ar, m_objects);
        m_guideLines.Serialize(ar);
        if (version >= CTelvaDoc::kVersion200) {
            ar << m_rcPage << m_strName << m_strMasterName << static_cast<DWORD>(m_nKind)
               << static_cast<DWORD>(m_bMaster);
        } else {
            // The older layout has no place for name, master or kind. Its rectangle carries the
            // document's page size from the fixed corner: 12240 by 15840 is written as 31680,
            // 31680, 43920, 47520.
            const CSize size = pDoc ? pDoc->GetPageSize() : m_rcPage.Size();
            ar << CRect(kOldPageCorner, kOldPageCorner, kOldPageCorner + size.cx, kOldPageCorner + size.cy);
        }
        return;
    }
    ReadObjectList(ar, m_objects);
    m_guideLines.Serialize(ar);
    ar >> m_rcPage;
    if (version < CTelvaDoc::kVersion200) {
        // The rectangle of an older page is all that gives the document its page size.
        const LONGLONG width = static_cast<LONGLONG>(m_rcPage.right) - m_rcPage.left;
        const LONGLONG height = static_cast<LONGLONG>(m_rcPage.bottom) - m_rcPage.top;
        // The sides are 64-bit because damaged corners can lie far apart: 2000000000 and
        // -2000000000 differ by 4000000000, past a 32-bit LONG.
        if (!IsAllowedPageSize(width, height))
            AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
        m_nKind = 1;
        return;
    }
    DWORD kind = 0;
    DWORD master = 0;
    ar >> m_strName >> m_strMasterName >> kind >> master;
    if ((kind != 1 && kind != 2) || master > 1)
        AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
    m_nKind = static_cast<LONG>(kind);
    m_bMaster = static_cast<LONG>(master);
    // An ordinary page follows the document's facing-pages setting whatever kind was stored, so
    // that setting must be known before the pages are read. A master keeps its stored kind.
    if (!m_bMaster)
        m_nKind = (pDoc && pDoc->IsFacingPages()) ? 2 : 1;
}

void CPage::FixUpAfterLoad(CArchive& ar)
{
    CTelvaDoc* pDoc = CTelvaDoc::FromArchive(ar);
    if (!pDoc)
        return;
    if (pDoc->GetFormatVersion() < CTelvaDoc::kVersion200) {
        // Groups are gathered first and dissolved in a second walk over a list of their own, as
        // objects leave and join the page meanwhile.
        CObList groups;
        ForEachObject(m_objects, [&](CTelvaObj* pObj) {
            if (pObj->IsGroup() && pObj->ContainsStoryFrame())
                groups.AddTail(pObj);
        });
        ForEachObject(groups, [&](CTelvaObj* pGroup) {
            CObList members;
            static_cast<CGroupObj*>(pGroup)->DetachMembers(members);
            pDoc->Remove(pGroup);
            pDoc->AddList(&members);
            delete pGroup;
        });
    }
    // Runs after the groups are dissolved, so that frames freed from them are given their page
    // too.
    ForEachStoryFrame(m_objects, [this](CDocumentStory* pStory, CTelvaObj* pFrame) {
        pStory->SetFramePage(pFrame, this);
    });
}

void CPage::DetachStoryFrames()
{
    ForEachStoryFrame(m_objects, [this](CDocumentStory* pStory, CTelvaObj* pFrame) {
        pStory->RemoveFrameEntry(pFrame, this);
    });
}

// ---- List operations ------------------------------------------------------------------------

void CPage::Add(CTelvaObj* pObj)
{
    // An object listed twice would be deleted twice by DeleteObjects, so a repeated or null one is
    // ignored.
    if (pObj && !m_objects.Find(pObj))
        m_objects.AddTail(pObj);
}

void CPage::AddList(const CObList* pList)
{
    ForEachObject(*pList, [this](CTelvaObj* pObj) { Add(pObj); });
}

// With a null pAbove the object goes to the bottom; with one that is not on this page, to the top.
// In A B C, inserting D after B gives A B D C, D lying just over B.
void CPage::InsertAfter(CTelvaObj* pAbove, CTelvaObj* pObj)
{
    if (!pObj || m_objects.Find(pObj))
        return;
    if (!pAbove) {
        m_objects.AddHead(pObj);
        return;
    }
    if (POSITION pos = m_objects.Find(pAbove))
        m_objects.InsertAfter(pos, pObj);
    else
        m_objects.AddTail(pObj);
}

void CPage::ReplaceObject(CTelvaObj* pNew, CTelvaObj* pOld)
{
    POSITION pos = m_objects.Find(pOld);
    if (!pos)
        return;
    // The new object goes in while pos is still valid and so takes the old one's place in the
    // stack. A null pNew merely removes, one already listed keeps its own place, and the old
    // object is not deleted.
    if (pNew && !m_objects.Find(pNew))
        m_objects.InsertAfter(pos, pNew);
    m_objects.RemoveAt(pos);
}

void CPage::ReplaceWithList(CTelvaObj* pOld, const CObList* pList, CTelvaDoc* pDoc)
{
    POSITION pos = m_objects.Find(pOld);
    if (!pos)
        return;
    // Moving last on with every insertion keeps the order of pList: replacing B in A B C by X Y
    // gives A X Y C, where inserting after pos each time would give A Y X C.
    POSITION last = pos;
    ForEachObject(*pList, [&](CTelvaObj* pObj) {
        pObj->m_pDocument = pDoc;
        if (!m_objects.Find(pObj))
            last = m_objects.InsertAfter(last, pObj);
    });
    m_objects.RemoveAt(pos);
}

void CPage::Remove(CTelvaObj* pObj)
{
    if (POSITION pos = m_objects.Find(pObj))
        m_objects.RemoveAt(pos);
}

void CPage::AppendObjectsTo(CObList* pList) const
{
    ForEachObject(m_objects, [pList](CTelvaObj* pObj) { pList->AddTail(pObj); });
}

void CPage::GetInDrawingOrder(CObList* pList, const CObList* pSelection) const
{
    // Walking the page rather than the selection gives stacking order, whatever order the objects
    // were picked in, and leaves out selected objects that are not on this page.
    ForEachObject(m_objects, [&](CTelvaObj* pObj) {
        if (pSelection->Find(pObj))
            pList->AddTail(pObj);
    });
}

// ---- Whole-page operations --------------------------------------------------------------------

void CPage::OffsetObjects(int dx, int dy)
{
    ForEachObject(m_objects, [=](CTelvaObj* pObj) { pObj->Offset(dx, dy); });
    m_guideLines.Offset(dx, dy);
}

BOOL CPage::UsesParagraphStyle(ParagraphStyle* pStyle) const
{
    return FindFromTop(m_objects, [=](CTelvaObj* pObj) { return pObj->UsesParagraphStyle(pStyle); }) != nullptr;
}

void CPage::ModifyParagraphStyle(ParagraphStyle* pNew, ParagraphStyle* pOld)
{
    ForEachObject(m_objects, [=](CTelvaObj* pObj) { pObj->ModifyParagraphStyle(pNew, pOld); });
}

void CPage::RemoveParagraphStyle(ParagraphStyle* pStyle, CUndoAction* pRecord)
{
    ForEachObject(m_objects, [=](CTelvaObj* pObj) { pObj->RemoveParagraphStyle(pStyle, pRecord); });
}

void CPage::CollectExportFonts(CObjectView* pView)
{
    ForEachObject(m_objects, [=](CTelvaObj* pObj) { pObj->CollectExportFonts(pView); });
}

void CPage::NotifyObjectsOpened()
{
    ForEachObject(m_objects, [](CTelvaObj* pObj) { pObj->SelectTextOnEdit(); });
}

void CPage::LoadPictures(CTelvaDoc* pDoc)
{
    ForEachObject(m_objects, [=](CTelvaObj* pObj) { pObj->LoadFillPictures(pDoc); });
}

// ---- Hit testing ----------------------------------------------------------------------------

CTelvaObj* CPage::ObjectAt(const CPoint& point, CObjectView* pView) const
{
    // One unit square, since a rectangle of no width would be empty and meet nothing.
    const CRect probe(point.x, point.y, point.x + 1, point.y + 1);
    return FindFromTop(m_objects, [&](CTelvaObj* pObj) { return pObj->Intersects(probe, pView, 0) != FALSE; });
}

CTelvaObj* CPage::ShapeAt(const CPoint& point, CObjectView* pView) const
{
    const CRect probe(point.x, point.y, point.x + 1, point.y + 1);
    return FindFromTop(m_objects, [&](CTelvaObj* pObj) { return pObj->HitTestShape(probe, pView, 0) != FALSE; });
}

CTelvaObj* CPage::ObjectContaining(const CPoint& point) const
{
    // Tests the bounding box alone, so a point in the empty corner of a round shape counts.
    // PtInRect leaves out the right and bottom edges.
    return FindFromTop(m_objects, [&](CTelvaObj* pObj) { return pObj->m_rcBounds.PtInRect(point) != FALSE; });
}

// ---- Drawing ----------------------------------------------------------------------------------

void CPage::Draw(CDC* pDC, CObjectView* pView, const CRect& clip)
{
    if (pDC->IsPrinting()) {
        const long long pixels = CDrawnExtent::PixelReach(pDC);
        ForEachObject(m_objects, [&](CTelvaObj* pObj) {
            if (CDrawnExtent::MeetsClip(pObj, clip, CDrawnExtent::Reach(pObj, pixels)))
                pObj->Draw(pDC, pView);
        });
        return;
    }
    DrawObjectsOnScreen(pDC, pView, clip);
    // The walk passes over objects away from the clip, but a lone selected text block is drawn
    // even there.
    if (pView->GetSelection().GetCount() == 1) {
        CTelvaObj* pSelected = static_cast<CTelvaObj*>(pView->GetSelection().GetHead());
        if (pSelected->IsTextBlock() && !CDrawnExtent::MeetsClip(pSelected, clip))
            pSelected->Draw(pDC, pView);
    }
    if (!m_objects.IsEmpty())
        DrawSelectionMarks(pDC, pView);
}

void CPage::DrawObjectsOnScreen(CDC* pDC, CObjectView* pView, const CRect& clip)
{
    const BOOL scrollingEdit = pView->IsScrollingWhileEditing() && pView->IsTextEditing();
    const int kind = pView->GetSelectionKind();
    const BOOL handlesShown = pView->IsActive() && !pView->AreHandlesHidden();
    const long long pixels = CDrawnExtent::PixelReach(pDC);
    std::vector<CTelvaObj*> objects;
    objects.reserve(static_cast<size_t>(m_objects.GetCount()));
    ForEachObject(m_objects, [&](CTelvaObj* pObj) {
        if (CDrawnExtent::MeetsClip(pObj, clip, CDrawnExtent::Reach(pObj, pixels)))
            objects.push_back(pObj);
    });
    // Objects under later ones' fills are passed over, but never one that shows its handles.
    std::vector<bool> hidden;
    // Left out during a scrolling edit, when some selected objects are not drawn below and so
    // cannot cover what lies under them. The vector then stays empty, which the size test in the
    // loop allows for.
    if (!scrollingEdit && CHiddenObjects::AppliesTo(pDC, pView))
        hidden = CHiddenObjects::Find(objects, clip, pixels, [&](CTelvaObj* pObj) {
            return !(kind == 1 && handlesShown && pView->IsSelected(pObj));
        });
    for (size_t i = 0; i < objects.size(); ++i) {
        if (i < hidden.size() && hidden[i])
            continue;
        CTelvaObj* pObj = objects[i];
        const BOOL selected = pView->IsSelected(pObj);
        BOOL draw = TRUE;
        // With kind 1 a selected object is left undrawn; with another kind a selected table is
        // still drawn.
        if (scrollingEdit)
            draw = kind == 1 ? !selected : (!selected || pObj->IsTable());
        if (draw)
            pObj->Draw(pDC, pView);
        // Drawn straight after its object, so objects higher in the stack may paint over it,
        // unlike the marks of DrawSelectionMarks.
        if (kind == 1 && selected && handlesShown)
            pObj->DrawTracker(pDC, 1, pView);
    }
}

void CPage::DrawSelectionMarks(CDC* pDC, CObjectView* pView)
{
    const BOOL handlesShown = pView->IsActive() && !pView->AreHandlesHidden();
    const INT_PTR count = pView->GetSelection().GetCount();
    if (count == 1) {
        CTelvaObj* pSelected = static_cast<CTelvaObj*>(pView->GetSelection().GetHead());
        if (pView->GetSelectionKind() == 2 && handlesShown)
            pSelected->DrawTracker(pDC, 1, pView);
        else if (!pSelected->IsBlend())
            pView->DrawSelectionHandles(pDC, 1);
    } else if (count > 1) {
        if (handlesShown)
            pView->DrawSelectionHandles(pDC, 1);
    } else if (!pView->GetLockedList().IsEmpty() && handlesShown) {
        pView->DrawSelectionFrame(pDC, 1);
    }
}

// ---- Operations nothing else calls ----------------------------------------------------------

void CPage::OffsetDuplicate(CTelvaObj* pObj, CTelvaDoc* pDoc)
{
    // The document's items are compared, not this page's objects: it is the same walk as pasting.
    if (pDoc)
        pDoc->OffsetPastedOleObject(pObj);
}

void CPage::DeleteAllObjects(CTelvaDoc* pDoc)
{
    ForEachObject(m_objects, [=](CTelvaObj* pObj) {
        // Unlike DeleteObjects, this gives picture fills back through the document first, while
        // the object is still alive to do it.
        if (pObj->HasPictureFill())
            pObj->ReleasePictureFill(pDoc);
        delete pObj;
    });
    m_objects.RemoveAll();
}
