/*
 * Supplies what the undo records share: empty Undo and Redo bodies to override, and the steps that
 * subclasses combine when they restore objects. The object list holds copied pointers, so
 * destroying a record leaves the objects alive unless DeleteObjects ran first. Erase works with
 * the view's stored selection rectangle and Settle replaces it, so Erase has to come before the
 * selection changes and Settle after. Action names are found by code in a static table and loaded
 * from the string table for the trace line.
 */
#include "model/UndoAction.h"

#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

namespace {

// Action code and the string-table id of its name, in ascending order of code.
struct ActionName {
    WORD code;
    UINT stringId;
};

// The ids do not follow the codes (5 gives 305, 6 gives 199), so they cannot be computed. A code
// without an entry, such as 14, has no name.
constexpr ActionName kActionNames[] = {
    {1, 195},   {2, 196},   {3, 197},   {4, 198},   {5, 305},   {6, 199},   {7, 200},   {8, 201},
    {9, 202},   {10, 203},  {11, 204},  {12, 205},  {13, 206},  {15, 208},  {16, 209},  {17, 210},
    {18, 211},  {19, 212},  {20, 213},  {21, 306},  {22, 218},  {23, 219},  {24, 307},  {25, 220},
    {26, 221},  {27, 222},  {28, 223},  {29, 224},  {30, 225},  {31, 226},  {32, 227},  {33, 228},
    {40, 308},  {41, 309},  {43, 230},  {50, 235},  {51, 236},  {52, 237},  {53, 238},  {57, 240},
    {58, 241},  {59, 242},  {60, 243},  {61, 244},  {62, 245},  {63, 246},  {64, 247},  {65, 248},
    {66, 249},  {67, 250},  {68, 251},  {69, 252},  {70, 253},  {71, 254},  {72, 255},  {73, 256},
    {74, 310},  {75, 258},  {76, 259},  {77, 260},  {78, 261},  {79, 262},  {80, 263},  {81, 264},
    {82, 265},  {84, 267},  {85, 266},  {86, 268},  {87, 269},  {88, 270},  {89, 271},  {90, 272},
    {91, 273},  {92, 274},  {93, 275},  {94, 276},  {95, 277},  {96, 278},  {97, 279},  {98, 280},
    {99, 281},  {100, 282}, {101, 283}, {103, 285}, {104, 286}, {105, 287}, {106, 288}, {107, 289},
    {108, 290}, {109, 291}, {110, 292}, {111, 293}, {112, 294}, {113, 295}, {114, 296}, {115, 297},
    {116, 298}, {117, 299}, {118, 300}, {119, 301}, {120, 302}, {121, 303}, {122, 304},
};
static_assert(sizeof(kActionNames) / sizeof(kActionNames[0]) == 103, "the action-name table has 103 entries");

}  // namespace

CUndoAction::CUndoAction(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : m_nAction(nAction), m_nPage(nPage), m_bMaster(bMaster), m_nTool(nTool), m_objects(10)
{
    // A null list is allowed and gives a record without objects.
    if (pObjects)
        m_objects.AddTail(pObjects);
}

CUndoAction::~CUndoAction()
{
    m_objects.RemoveAll();
}

void CUndoAction::Undo(CTelvaDoc* /*pDoc*/, CObjectView* /*pView*/) {}

void CUndoAction::Redo(CTelvaDoc* /*pDoc*/, CObjectView* /*pView*/) {}

CString CUndoAction::GetDescription()
{
    return CString("Undo");
}

void CUndoAction::ActivatePage(CTelvaDoc* pDoc, CObjectView* /*pView*/)
{
    int nPage = 0;
    int bMaster = 0;
    pDoc->GetCurrentPagePos(nPage, bMaster);
    // Both values must match: the same index can stand for a page or for a master.
    if (nPage != m_nPage || bMaster != m_bMaster)
        pDoc->ShowPage(m_nPage, m_bMaster);
}

void CUndoAction::SelectList(CObjectView* pView, const CObList& list)
{
    // Addresses are compared, not contents: a list that is itself the view's selection hint is not
    // passed back to SetSelectionList as its own source.
    if (!pView || &list == CObjectView::SelectionHint(pView))
        return;
    pView->SetSelectionList(list);
}

void CUndoAction::DeleteObjects()
{
    // GetNext moves pos on before the object is deleted, and the list is emptied afterwards so
    // that no dangling pointers stay in it.
    for (POSITION pos = m_objects.GetHeadPosition(); pos;)
        delete m_objects.GetNext(pos);
    m_objects.RemoveAll();
}

void CUndoAction::Erase(CTelvaDoc* pDoc, CObjectView* pView, LPARAM lHint, CObject* pHint)
{
    if (pView)
        pView->InvalidateTrackerRect(pView->GetStoredSelectionRect());
    pDoc->UpdateAllViews(nullptr, lHint, pHint);
}

void CUndoAction::ResetTool(CObjectView* pView)
{
    if (pView)
        pView->ResetTool();
}

void CUndoAction::Settle(CTelvaDoc* pDoc, CObjectView* pView)
{
    if (pView) {
        // The stored rectangle is renewed first, so the area invalidated is that of the new
        // selection; Erase deals with the old one.
        pView->SetStoredSelectionRect(pView->GetSelectionRect());
        pView->InvalidateTrackerRect(pView->GetStoredSelectionRect());
    }
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
}

UINT CUndoAction::GetActionNameId(WORD nAction)
{
    for (const ActionName& entry : kActionNames) {
        if (entry.code == nAction)
            return entry.stringId;
    }
    return 0;
}

CString CUndoAction::GetTraceLine(LPCSTR prefix) const
{
    const UINT id = GetNameId();
    // A zero id yields an empty string without even the prefix, so callers can test for emptiness.
    if (id == 0)
        return CString();
    CString name;
    name.LoadString(id);
    CString line(prefix);
    line += name;
    line += "\n";
    return line;
}
