/*
 * Runs the view's clipboard, drag and drop, delete, select-all, view-switch and spread printing
 * commands in a main frame window and checks page, selection and undo stack afterwards. Most tests
 * start from three shapes, send a command as a window message and compare object lists in order,
 * by pointer or by bounds. Copied objects travel as archive bytes, either over the clipboard or
 * through a data source turned into a data object for a drop. Hooks take the place of the user in
 * drags and dialogs. The clipboard, the current tool and the hooks are shared by the whole
 * process, so they are reset around tests.
 */
#include <QCoreApplication>
#include <QMimeData>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "tests/app/MainFrameWithDocument.h"
#include "app/SplitFrame.h"
#include "commands/TelvaView.h"
#include "app/res/resource.h"
#include "model/NativeObjectPayload.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoAction.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"
#include "platform/res/FrameworkIds.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ModalLoop.h"
#include "platform/ui/MultiDocTemplate.h"
#include "platform/ui/OleDataObject.h"
#include "platform/ui/OleDataSource.h"
#include "platform/ui/OleDropTarget.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"
#include "platform/win/GlobalMemory.h"
#include "shapes/DrawEllipseCurve.h"
#include "shapes/DrawLine.h"
#include "shapes/DrawRectCurve.h"

namespace telva_view_clipboard_tests {

namespace {

// Keeps what an update handler asks for. A value of -1 means that the handler did not set it,
// which differs from disabled or unchecked (0).
class EnableProbe : public CCmdUI {
public:
    int enabled = -1;
    int check = -1;
    void Enable(BOOL bOn) override
    {
        enabled = bOn ? 1 : 0;
        // The override does not call the base, so it sets the flag by which MFC's DoUpdate knows
        // that a handler has decided.
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int nCheck) override { check = nCheck; }
};

std::vector<CRect> BoundsOf(const CObList& list)
{
    std::vector<CRect> bounds;
    // GetNext returns the element at pos and then moves pos on; it becomes null after the last
    // one, and an empty list starts with null.
    for (POSITION pos = list.GetHeadPosition(); pos;)
        bounds.push_back(static_cast<CTelvaObj*>(list.GetNext(pos))->m_rcBounds);
    return bounds;
}

// Compares objects by identity, where BoundsOf compares them by place; a pasted copy matches its
// original in the second but not in the first.
std::vector<CObject*> Pointers(const CObList& list)
{
    std::vector<CObject*> pointers;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        pointers.push_back(list.GetNext(pos));
    return pointers;
}

// Bytes put on the clipboard under the program's format, as another program could.
void PutOnClipboard(const QByteArray& bytes)
{
    // As in MFC, a source made on the heap passes to the clipboard with SetClipboard, so it is not
    // deleted here.
    auto* pSource = new COleDataSource;
    pSource->CacheGlobalData(static_cast<CLIPFORMAT>(CTelvaView::s_cfQuillomarkObject), GlobalBlockOf(bytes));
    pSource->SetClipboard();
}

// An archive's bytes written by hand: what a damaged or foreign payload may hold.
QByteArray Archived(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        // The archive buffers its writes, so it is closed, and its scope ended, before the length
        // and data of the file are read.
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    // The bytes are copied, because the file's buffer goes away with the file on return.
    return QByteArray(reinterpret_cast<const char*>(file.GetData()), static_cast<int>(file.GetLength()));
}

// The program's main frame with one document window and three shapes on its page, added A, B, C.
class ViewClipboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        CTelvaView::SetCurrentTool(0);
        // A fatal failure inside the helper returns from the helper alone; the macro makes SetUp
        // stop too, before the pointers are used.
        ASSERT_NO_FATAL_FAILURE(OpenMainFrameWithDocument(app, main, docTemplate, doc, view));
        // All shapes are placed relative to the page's corner, so they lie on the page wherever
        // its frame begins.
        const CPoint o = doc->GetCurrentPageFrame().TopLeft();
        a = new CDrawRectCurve(CRect(o.x + 1000, o.y + 1000, o.x + 3000, o.y + 2000));
        auto* line = new CDrawLine(CRect(o.x + 2000, o.y + 2500, o.x + 4000, o.y + 2500));
        // The end points are set to match the bounds. The line is level, so its bounds have no
        // height.
        line->m_points[0] = CPoint(o.x + 2000, o.y + 2500);
        line->m_points[1] = CPoint(o.x + 4000, o.y + 2500);
        b = line;
        auto* ellipse = new CDrawEllipseCurve(CRect(o.x + 500, o.y + 3000, o.x + 1500, o.y + 3600));
        ellipse->SetCornersFromBounds();
        c = ellipse;
        // The page lists its objects in the order they are added, which the tests rely on when
        // they expect a, b, c.
        doc->Add(a);
        doc->Add(b);
        doc->Add(c);
        // Data left by an earlier test would otherwise enable Paste and be pasted.
        EmptyTheClipboard();
    }

    void TearDown() override
    {
        // The answers capture locals of the test body by reference, and those are gone by now, so
        // the hook is removed before the windows close.
        SetDragDropAnswer(nullptr);
        CTelvaView::SetCurrentTool(0);
        CloseMainFrameWithDocument(app, main, doc);
    }

    static void EmptyTheClipboard()
    {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        CloseClipboard();
    }

    // Gives the page's own list, not a copy, so each call shows the state after the latest
    // command.
    CObList& PageObjects() { return doc->GetCurrentPage()->m_objects; }

    // Clears first, so the selection holds just these objects in the order given; copying keeps
    // that order.
    void SelectInOrder(std::initializer_list<CTelvaObj*> objects)
    {
        view->ClearSelectionList();
        for (CTelvaObj* pObj : objects)
            view->AddToSelectionList(pObj);
    }

    EnableProbe Update(UINT nID)
    {
        EnableProbe probe;
        probe.m_nID = nID;
        // FALSE asks DoUpdate not to disable an item that has no handler, so enabled stays at -1
        // in that case instead of looking like a handler's answer.
        probe.DoUpdate(view, FALSE);
        return probe;
    }

    // SendMessage returns after the command has run, so a test can check its results at once.
    void Command(UINT nID) { view->SendMessage(WM_COMMAND, nID, 0); }

    CWinApp app{"QuillomarkClipboard"};
    CMainFrame* main = nullptr;
    CMultiDocTemplate* docTemplate = nullptr;
    CTelvaDoc* doc = nullptr;
    CTelvaView* view = nullptr;
    CTelvaObj* a = nullptr;
    CTelvaObj* b = nullptr;
    CTelvaObj* c = nullptr;
};

}  // namespace

TEST_F(ViewClipboard, CopyThenPasteAddsDistinctCopiesInSelectionOrderAtTheSameCoordinates)
{
    // Deliberately not the page order a, b, c, so the comparison below can tell selection order
    // from stacking order.
    SelectInOrder({c, a, b});
    Command(ID_EDIT_COPY);
    EXPECT_TRUE(IsClipboardFormatAvailable(CTelvaView::s_cfQuillomarkObject));
    EXPECT_EQ(Update(ID_EDIT_PASTE).enabled, 1);

    Command(ID_EDIT_PASTE);
    ASSERT_EQ(PageObjects().GetCount(), 6);
    std::vector<CObject*> page = Pointers(PageObjects());
    // Pasted objects are appended behind the three that were there, so the first three entries are
    // skipped.
    std::vector<CObject*> pasted(page.begin() + 3, page.end());
    EXPECT_EQ(Pointers(view->GetSelection()), pasted);
    EXPECT_EQ(BoundsOf(view->GetSelection()), (std::vector<CRect>{c->m_rcBounds, a->m_rcBounds, b->m_rcBounds}));
    for (CObject* pObj : pasted)
        EXPECT_TRUE(pObj != a && pObj != b && pObj != c);
    EXPECT_TRUE(pasted[0]->IsKindOf(RUNTIME_CLASS(CDrawEllipseCurve)));
    EXPECT_TRUE(pasted[2]->IsKindOf(RUNTIME_CLASS(CDrawLine)));
    auto* line = static_cast<CDrawLine*>(pasted[2]);
    // The line's own points must travel in the payload too; equal bounds would not show that.
    EXPECT_EQ(line->m_points[1], static_cast<CDrawLine*>(b)->m_points[1]);
    // Three objects pasted by one command make one record, so a single Undo takes them all out.
    ASSERT_EQ(doc->GetUndoStack().GetUndoCount(), 1);
    EXPECT_EQ(doc->GetUndoStack().GetUndo(0)->m_nAction, 67);
    EXPECT_TRUE(doc->IsModified());

    // Undo takes the very pasted objects out and selects nothing; Redo brings the same ones back.
    view->Undo();
    EXPECT_EQ(Pointers(PageObjects()), (std::vector<CObject*>{a, b, c}));
    EXPECT_TRUE(view->GetSelection().IsEmpty());
    view->Redo();
    EXPECT_EQ(Pointers(PageObjects()), page);
    EXPECT_TRUE(view->GetSelection().IsEmpty());
    // Undone again, the record holds the objects and deletes them with the document.
    view->Undo();
}

TEST_F(ViewClipboard, PasteOfNothingPushesNoRecordAndKeepsTheRedoList)
{
    SelectInOrder({a});
    Command(ID_EDIT_COPY);
    Command(ID_EDIT_PASTE);
    // Leaves no step to undo and one to redo, so a record pushed by the empty pastes below would
    // show in the counts.
    view->Undo();
    ASSERT_EQ(doc->GetUndoStack().GetRedoCount(), 1);

    EmptyTheClipboard();
    EXPECT_EQ(Update(ID_EDIT_PASTE).enabled, 0);
    Command(ID_EDIT_PASTE);
    // Unlike the emptied clipboard, this one does offer the program's format, but its list holds
    // zero objects.
    PutOnClipboard(Archived([](CArchive& ar) { ar.WriteCount(0); }));
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(doc->GetUndoStack().GetRedoCount(), 1);
    EXPECT_EQ(doc->GetUndoStack().GetUndoCount(), 0);
    EXPECT_EQ(PageObjects().GetCount(), 3);
}

TEST_F(ViewClipboard, DamagedOrForeignPayloadPastesNothingAndLeavesTheDocumentAlone)
{
    SelectInOrder({a, b});
    Command(ID_EDIT_COPY);
    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    HGLOBAL block = data.GetGlobalData(static_cast<CLIPFORMAT>(CTelvaView::s_cfQuillomarkObject));
    ASSERT_NE(block, nullptr);
    // The block is the caller's to free, so its bytes are copied out first; they serve as the
    // sound payload from which damaged ones are cut.
    const QByteArray good = BytesOfGlobalBlock(block);
    GlobalFree(block);

    struct Case {
        const char* what;
        QByteArray bytes;
    };
    QByteArray wrongName = good;
    // The archive stores a class name behind a two-byte length, so the length starts at at - 2.
    // The 2 + 14 bytes of length and name make way for 7: the length 5 and the letters of CPage.
    // The size is passed explicitly because the length contains a zero byte.
    const int at = wrongName.indexOf("CDrawRectCurve");
    ASSERT_GT(at, 0);
    // A class that is no drawing object: the page, under its own name and length.
    wrongName.replace(at - 2, 2 + 14, QByteArray("\x05\x00CPage", 7));
    // One entry is announced and a zero tag follows, which an MFC archive reads as a null pointer.
    QByteArray nullEntry = Archived([](CArchive& ar) {
        ar.WriteCount(1);
        ar << static_cast<WORD>(0);
    });
    // Each payload fails at a different point: the count, the class, the object's data or its
    // kind. CDrawXxxx is as long as CDrawLine, so the stored length stays right and only the
    // lookup of the class can fail.
    const Case cases[] = {
        {"cut short", good.left(good.size() - 7)},
        {"only the count", good.left(2)},
        {"a count larger than the bytes", Archived([](CArchive& ar) {
             // The count is over two thousand million with two bytes behind it, so a reader must
             // not rely on it for the amount of data.
             ar.WriteCount(0x7FFFFFFF);
             ar << static_cast<WORD>(0xFFFF);
         })},
        {"a page in the list", Archived([](CArchive& ar) {
             // A well-formed object of a class that does not belong in the list, so reading
             // succeeds and the check of its kind must refuse it.
             ar.WriteCount(1);
             CPage page;
             ar.WriteObject(&page);
         })},
        {"a class no drawing object derives from", wrongName},
        {"an unknown class", QByteArray(good).replace("CDrawLine", "CDrawXxxx")},
        {"a null entry", nullEntry},
        {"the first object twice", Archived([&](CArchive& ar) {
             // The archive writes the second occurrence as a reference to the first, so reading
             // gives the same pointer twice. Accepted, one object would stand on the page two
             // times and be deleted twice.
             ar.WriteCount(2);
             ar.WriteObject(a);
             ar.WriteObject(a);
         })},
        {"noise", QByteArray("\xff\xff\x01\x00\x20\x00garbage-garbage-garbage", 30)},
    };
    // The copy left a and b selected; without this the check for an empty selection would fail
    // whatever the paste did.
    view->ClearSelectionList();
    for (const Case& test : cases) {
        PutOnClipboard(test.bytes);
        Command(ID_EDIT_PASTE);
        EXPECT_EQ(Pointers(PageObjects()), (std::vector<CObject*>{a, b, c})) << test.what;
        EXPECT_EQ(doc->GetUndoStack().GetUndoCount(), 0) << test.what;
        EXPECT_TRUE(view->GetSelection().IsEmpty()) << test.what;
    }
    // The good bytes still paste.
    PutOnClipboard(good);
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(PageObjects().GetCount(), 5);
}

TEST_F(ViewClipboard, SelectAllSelectsTheUnlockedObjectsInStackingOrderAndStaysEnabled)
{
    b->m_bLocked = 1;
    // Starts with a different tool to show that the command itself switches to the select tool.
    CTelvaView::SetCurrentTool(CTelvaView::kZoomTool);
    Command(ID_EDIT_SELECT_ALL_OBJECTS);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
    EXPECT_EQ(Pointers(view->GetSelection()), (std::vector<CObject*>{a, c}));

    // With everything locked there is nothing to select, yet the command stays enabled because the
    // page still has objects; the empty page further down disables it.
    a->m_bLocked = 1;
    c->m_bLocked = 1;
    Command(ID_EDIT_SELECT_ALL_OBJECTS);
    EXPECT_TRUE(view->GetSelection().IsEmpty());
    EXPECT_EQ(Update(ID_EDIT_SELECT_ALL_OBJECTS).enabled, 1);
    EXPECT_EQ(Update(ID_EDIT_COPY).enabled, 0);
    EXPECT_EQ(Update(ID_EDIT_CUT).enabled, 0);
    EXPECT_EQ(Update(ID_EDIT_DELETE).enabled, 0);

    // The objects are taken off the page without being deleted, so the test deletes them. The
    // selection is already empty and keeps no pointer to them.
    doc->RemoveList(&PageObjects());
    for (CTelvaObj* pObj : {a, b, c})
        delete pObj;
    EXPECT_EQ(Update(ID_EDIT_SELECT_ALL_OBJECTS).enabled, 0);
}

TEST_F(ViewClipboard, GridLinesAndShowObjectsSwitchAndCheck)
{
    EXPECT_EQ(Update(ID_VIEW_GRID_LINES).check, 0);
    EXPECT_EQ(Update(ID_VIEW_SHOW_OBJECTS).enabled, 0);
    EXPECT_EQ(Update(ID_ITEM_RESET_SIZE).enabled, 0);
    // Called directly, since the update above reports the command as disabled; the setting
    // switches all the same.
    view->OnViewShowObjects();
    EXPECT_TRUE(view->AreObjectsShown());
    EXPECT_EQ(Update(ID_VIEW_SHOW_OBJECTS).check, 0);   // not checked without an OLE object
    EXPECT_EQ(Update(ID_EDIT_PASTE_LINK).enabled, 0);
}

// ---- Dragging and dropping ----------------------------------------------------------------------

TEST_F(ViewClipboard, DragOverGivesTheEffectOfTheKeysInsideTheScrollAreaOnly)
{
    // The view takes drops from its window's creation on.
    ASSERT_EQ(view->GetDropTargetWindow(), view);
    COleDataObject none;   // no descriptor: a one-pixel feedback rectangle
    struct Case {
        DWORD keys;
        CPoint point;
        DROPEFFECT effect;
    };
    // Control with Shift links, Control alone copies, and Shift or no key moves. The point changes
    // from case to case, so no call repeats the position of the one before.
    const Case cases[] = {
        {MK_CONTROL | MK_SHIFT, CPoint(50, 50), DROPEFFECT_LINK},
        {MK_CONTROL, CPoint(51, 50), DROPEFFECT_COPY},
        {0, CPoint(52, 50), DROPEFFECT_MOVE},
        {MK_SHIFT, CPoint(53, 50), DROPEFFECT_MOVE},
        {0, CPoint(-5, 50), DROPEFFECT_NONE},
        {MK_CONTROL, CPoint(50, -5), DROPEFFECT_NONE},
    };
    // Scrolled to the top-left corner, a point left of or above the client area is outside.
    view->ScrollToDevicePos(0, 0);
    // Entering begins the drag that the OnDragOver calls continue and OnDragLeave ends.
    EXPECT_EQ(view->OnDragEnter(&none, 0, CPoint(40, 40)), DROPEFFECT_MOVE);
    for (const Case& test : cases)
        EXPECT_EQ(view->OnDragOver(&none, test.keys, test.point), test.effect) << test.point.x << "," << test.point.y;
    view->OnDragLeave();
    EXPECT_EQ(view->GetDropFeedbackEffect(), DROPEFFECT_NONE);
}

TEST_F(ViewClipboard, DroppingAnotherViewsSelectionPastesItAtTheDropPointWithARecord)
{
    // The selection of a second document's view, dragged over this view.
    CTelvaDoc* other = static_cast<CTelvaDoc*>(docTemplate->OpenDocumentFile(nullptr));
    ASSERT_NE(other, nullptr);
    // Opening a document makes its view the active one, so this is the source and the fixture's
    // view becomes the target.
    CTelvaView* source = main->GetActiveTelvaView();
    ASSERT_NE(source, view);
    const CPoint o = other->GetCurrentPageFrame().TopLeft();
    auto* shape = new CDrawRectCurve(CRect(o.x + 200, o.y + 300, o.x + 1200, o.y + 900));
    // Taken now, because the move removes the shape from its document.
    const CSize size = shape->m_rcBounds.Size();
    other->Add(shape);
    source->AddToSelectionList(shape);

    // DragSelection calls this in place of a real drag, and the answer plays the target window: it
    // enters, drops and reports the effect.
    SetDragDropAnswer([&](COleDataSource& data, DWORD allowed) -> DROPEFFECT {
        EXPECT_EQ(allowed, DROPEFFECT_COPY | DROPEFFECT_MOVE);
        std::unique_ptr<QMimeData> mime(data.CreateMimeData());
        COleDataObject dropped;
        // FALSE leaves the MIME data with the unique_ptr, which is declared first and so outlives
        // the data object that reads it.
        dropped.Attach(mime.get(), FALSE);
        const DROPEFFECT over = view->OnDragEnter(&dropped, 0, CPoint(100, 100));
        // A refused drop must be reported as none; reporting a move would make the source remove
        // objects that arrived nowhere.
        if (over == DROPEFFECT_NONE || !view->OnDrop(&dropped, over, CPoint(100, 100)))
            return DROPEFFECT_NONE;
        return over;
    });
    CRect shown = shape->m_rcBounds;
    source->DocToClientRect(shown);
    // The selection is held 5 pixels inside its corner, so a drop at 100, 100 puts the corner at
    // 95, 95.
    EXPECT_EQ(source->DragSelection(shown.TopLeft() + CSize(5, 5)), DROPEFFECT_MOVE);
    ASSERT_EQ(PageObjects().GetCount(), 4);
    auto* dropped = static_cast<CTelvaObj*>(PageObjects().GetTail());
    EXPECT_EQ(Pointers(view->GetSelection()), (std::vector<CObject*>{dropped}));
    EXPECT_EQ(dropped->m_rcBounds.Size(), size);
    CPoint corner(95, 95);   // the drop point less where the cursor held the object
    view->ClientToDoc(corner);
    // The position went through whole pixels, so it agrees with the converted corner only within
    // rounding.
    EXPECT_NEAR(dropped->m_rcBounds.left, corner.x, 20);
    EXPECT_NEAR(dropped->m_rcBounds.top, corner.y, 20);
    // A move to another window takes the objects out of the source document.
    EXPECT_TRUE(other->GetCurrentPage()->m_objects.IsEmpty());
    EXPECT_TRUE(source->GetSelection().IsEmpty());
    ASSERT_EQ(doc->GetUndoStack().GetUndoCount(), 1);
    view->Undo();
    EXPECT_EQ(PageObjects().GetCount(), 3);
    // As in MFC, a modified document would ask to be saved when it is closed.
    other->SetModifiedFlag(FALSE);
}

TEST_F(ViewClipboard, DroppingTheOwnSelectionWithMoveMovesItAndTakesNothing)
{
    SelectInOrder({a});
    const CRect before = a->m_rcBounds;
    SetDragDropAnswer([&](COleDataSource& data, DWORD) -> DROPEFFECT {
        std::unique_ptr<QMimeData> mime(data.CreateMimeData());
        COleDataObject dropped;
        dropped.Attach(mime.get(), FALSE);
        const DROPEFFECT over = view->OnDragEnter(&dropped, 0, CPoint(300, 200));
        EXPECT_EQ(over, DROPEFFECT_MOVE);
        return view->OnDrop(&dropped, over, CPoint(300, 200)) ? over : DROPEFFECT_NONE;
    });
    CRect shown = before;
    view->DocToClientRect(shown);
    // The drop reports a move, yet DragSelection returns none: the objects were moved in place,
    // and treating this as a move to elsewhere would delete them from the page.
    EXPECT_EQ(view->DragSelection(shown.TopLeft() + CSize(5, 5)), DROPEFFECT_NONE);
    EXPECT_EQ(Pointers(PageObjects()), (std::vector<CObject*>{a, b, c}));
    EXPECT_EQ(a->m_rcBounds.Size(), before.Size());
    // The drop point 300, 200 less the 5 pixels at which the object was held.
    CPoint expected(295, 195);
    view->ClientToDoc(expected);
    EXPECT_NEAR(a->m_rcBounds.left, expected.x, 20);
    EXPECT_NEAR(a->m_rcBounds.top, expected.y, 20);
    EXPECT_FALSE(view->IsDraggingSelectionOut());
    // One Undo puts it back where it was.
    ASSERT_EQ(doc->GetUndoStack().GetUndoCount(), 1);
    view->Undo();
    EXPECT_EQ(a->m_rcBounds, before);
}

TEST_F(ViewClipboard, ADamagedDropIsRefused)
{
    QMimeData mime;
    // The payload announces one object and ends two bytes later, so the drop fails while reading
    // and must change neither page nor undo stack.
    SetClipboardFormatBytes(&mime, CTelvaView::s_cfQuillomarkObject, QByteArray("\x01\x00\xff\xff", 4));
    COleDataObject dropped;
    dropped.Attach(&mime, FALSE);
    EXPECT_FALSE(view->OnDrop(&dropped, DROPEFFECT_COPY, CPoint(100, 100)));
    EXPECT_EQ(PageObjects().GetCount(), 3);
    EXPECT_EQ(doc->GetUndoStack().GetUndoCount(), 0);
}

namespace {

// A shape that counts what its own edit commands are asked to do.
class ClearProbe : public CDrawRectCurve {
public:
    explicit ClearProbe(const CRect& bounds) : CDrawRectCurve(bounds) {}
    int cleared = 0;
    // Does not call the base, so the page and the undo stack change only through what the view
    // does itself.
    void OnEditClear(CObjectView*) override { ++cleared; }
};

}  // namespace

TEST_F(ViewClipboard, CutRemovesTheSelectionAndOneUndoBringsTheSameObjectsBack)
{
    SelectInOrder({c, a});
    // Copied by value, to compare with the object after it has been cut and brought back.
    const CRect boundsA = a->m_rcBounds;
    Command(ID_EDIT_CUT);
    EXPECT_EQ(Pointers(PageObjects()), (std::vector<CObject*>{b}));
    EXPECT_TRUE(view->GetSelection().IsEmpty());
    ASSERT_EQ(doc->GetUndoStack().GetUndoCount(), 1);
    EXPECT_EQ(doc->GetUndoStack().GetUndo(0)->m_nAction, 14);

    view->Undo();
    ASSERT_EQ(PageObjects().GetCount(), 3);
    // Only presence is checked, by pointer, so these are the original objects and not copies read
    // back from the clipboard.
    EXPECT_TRUE(PageObjects().Find(a) && PageObjects().Find(c));
    EXPECT_EQ(a->m_rcBounds, boundsA);
    view->Redo();
    EXPECT_EQ(Pointers(PageObjects()), (std::vector<CObject*>{b}));

    // What was cut pastes as new objects in the order it was selected.
    Command(ID_EDIT_PASTE);
    ASSERT_EQ(PageObjects().GetCount(), 3);
    // The cut c is off the page, but the undo record still holds it, so its bounds can be read.
    EXPECT_EQ(BoundsOf(view->GetSelection()), (std::vector<CRect>{c->m_rcBounds, boundsA}));
}

TEST_F(ViewClipboard, DeleteWithTheNodeToolClearsNodesAndWithTheSelectToolDeletesTheObject)
{
    auto* probe = new ClearProbe(CRect(5000, 5000, 6000, 6000));
    doc->Add(probe);
    SelectInOrder({probe});
    CTelvaView::SetCurrentTool(CTelvaView::kShapeTool);
    Command(ID_EDIT_DELETE);
    // With this tool the view passes the command to the object, which only counts it, so the shape
    // stays and no record is made.
    EXPECT_EQ(probe->cleared, 1);
    EXPECT_EQ(PageObjects().GetCount(), 4);
    EXPECT_EQ(doc->GetUndoStack().GetUndoCount(), 0);

    CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
    Command(ID_EDIT_DELETE);
    // The count stays at one: the select tool removes the whole object without asking it to clear
    // anything.
    EXPECT_EQ(probe->cleared, 1);
    EXPECT_EQ(Pointers(PageObjects()), (std::vector<CObject*>{a, b, c}));
    ASSERT_EQ(doc->GetUndoStack().GetUndoCount(), 1);
    EXPECT_EQ(doc->GetUndoStack().GetUndo(0)->m_nAction, 14);
    // Nothing selected: the command is disabled and does nothing.
    EXPECT_EQ(Update(ID_EDIT_DELETE).enabled, 0);
    // Sent although the command is disabled, to show that the handler itself also copes with an
    // empty selection.
    Command(ID_EDIT_DELETE);
    EXPECT_EQ(doc->GetUndoStack().GetUndoCount(), 1);
}

TEST_F(ViewClipboard, SpreadPrintingTakesCatalogOrderOnlyWithSpreadsAndNothingOnCancel)
{
    struct Case {
        int spreads;
        int catalog;
        int button;
        BOOL printSpreads;
        BOOL catalogPrinting;
    };
    // Catalog printing counts only together with spreads, so the third case ends with both off
    // although its box is ticked. Cancel keeps the two FALSE values set before the dialog opens.
    const Case cases[] = {
        {1, 1, IDOK, TRUE, TRUE},
        {1, 0, IDOK, TRUE, FALSE},
        {0, 1, IDOK, FALSE, FALSE},
        {1, 1, IDCANCEL, FALSE, FALSE},
    };
    for (const Case& test : cases) {
        std::string caption;
        // The hook runs once the dialog is up and takes the user's place; without it the modal
        // loop would wait for input.
        ModalLoop::SetTestHook([&](CWnd* pWnd) {
            auto* dlg = static_cast<CDialog*>(pWnd);
            CString text;
            dlg->GetWindowText(text);
            caption = text.GetString();
            // Both boxes start clear; ticking Print Spreads off again clears Catalog Printing.
            EXPECT_EQ(dlg->IsDlgButtonChecked(IDC_PRINT_SPREADS), 0u);
            // CheckDlgButton changes the box without sending a click, so the state is set first
            // and BN_CLICKED is sent by hand for the dialog to react to.
            dlg->CheckDlgButton(IDC_PRINT_SPREADS, BST_UNCHECKED);
            dlg->CheckDlgButton(IDC_CATALOG_PRINTING, BST_CHECKED);
            dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PRINT_SPREADS, BN_CLICKED),
                             reinterpret_cast<LPARAM>(dlg->GetDlgItem(IDC_PRINT_SPREADS)->m_hWnd));
            EXPECT_EQ(dlg->IsDlgButtonChecked(IDC_CATALOG_PRINTING), 0u);
            // Set without a click, so the dialog's own clearing does not step in and the catalog
            // box can reach OK ticked without spreads.
            dlg->CheckDlgButton(IDC_PRINT_SPREADS, test.spreads ? BST_CHECKED : BST_UNCHECKED);
            dlg->CheckDlgButton(IDC_CATALOG_PRINTING, test.catalog ? BST_CHECKED : BST_UNCHECKED);
            dlg->SendMessage(WM_COMMAND, static_cast<WPARAM>(test.button), 0);
        });
        view->SetSpreadPrinting(FALSE, FALSE);
        view->AskSpreadPrinting();
        // The hook refers to locals of this pass, so it is removed before they go out of scope.
        ModalLoop::SetTestHook(nullptr);
        EXPECT_EQ(caption, "Spread Printing");
        EXPECT_EQ(view->IsPrintingSpreads(), test.printSpreads) << test.spreads << test.catalog << test.button;
        EXPECT_EQ(view->IsCatalogPrinting(), test.catalogPrinting) << test.spreads << test.catalog << test.button;
    }
}

TEST_F(ViewClipboard, DragFeedbackIsOneFocusRectangleThatLeavesNothingBehind)
{
    SelectInOrder({a});
    CRect shown = a->m_rcBounds;
    view->DocToClientRect(shown);
    int marksAtFirst = 0;
    SetDragDropAnswer([&](COleDataSource& data, DWORD) -> DROPEFFECT {
        std::unique_ptr<QMimeData> mime(data.CreateMimeData());
        COleDataObject dragged;
        dragged.Attach(mime.get(), FALSE);
        CClientDC dc(view);
        CRect client;
        view->GetClientRect(&client);
        // An even white ground, on which any pixel of another colour counts as feedback.
        dc.FillSolidRect(&client, RGB(255, 255, 255));
        // Marks of the feedback along the four sides of a rectangle.
        auto marks = [&](const CRect& rect) {
            // Corner pixels are counted by both loops, so the result serves for comparison with
            // another count or with zero, not as a number of pixels.
            int count = 0;
            for (int x = rect.left; x < rect.right; ++x)
                count += (dc.GetPixel(x, rect.top) != RGB(255, 255, 255)) + (dc.GetPixel(x, rect.bottom - 1) != RGB(255, 255, 255));
            for (int y = rect.top; y < rect.bottom; ++y)
                count += (dc.GetPixel(rect.left, y) != RGB(255, 255, 255)) + (dc.GetPixel(rect.right - 1, y) != RGB(255, 255, 255));
            return count;
        };
        EXPECT_EQ(view->OnDragEnter(&dragged, 0, CPoint(60, 60)), DROPEFFECT_MOVE);
        const CRect first = view->GetDropFeedbackRect();
        EXPECT_EQ(first.Size(), shown.Size());
        marksAtFirst = marks(first);
        view->OnDragOver(&dragged, 0, CPoint(60, 60));   // the same point draws nothing new
        // A focus rectangle is drawn by XOR, so drawing it again in the same place would wipe it
        // out; an equal count rules that out.
        EXPECT_EQ(marks(first), marksAtFirst);
        view->OnDragOver(&dragged, MK_CONTROL, CPoint(90, 80));
        const CRect second = view->GetDropFeedbackRect();
        EXPECT_NE(first, second);
        EXPECT_GT(marks(second), 0);
        view->OnDragLeave();
        // Both places must be white again: the first was left when the drag moved on, the second
        // when it left the window.
        EXPECT_EQ(marks(first), 0);
        EXPECT_EQ(marks(second), 0);
        return DROPEFFECT_NONE;
    });
    EXPECT_EQ(view->DragSelection(shown.TopLeft() + CSize(3, 3)), DROPEFFECT_NONE);
    // Checked outside the hook: the count would still be 0 had the hook not run or had nothing
    // been drawn.
    EXPECT_GT(marksAtFirst, 0);
    EXPECT_EQ(Pointers(PageObjects()), (std::vector<CObject*>{a, b, c}));
}

}  // namespace telva_view_clipboard_tests
