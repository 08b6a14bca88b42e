// One page or master page: its objects in stacking order (bottom first), its guide lines,
// its place on the pasteboard, its name and the name of the master it shows.
#pragma once

#include "platform/mfc/Afx.h"
#include "model/GuideLines.h"

class CDC;
class CTelvaDoc;
class CTelvaObj;
class CObjectView;
class CUndoAction;
struct ParagraphStyle;

class CPage : public CObject {
    DECLARE_SERIAL(CPage)
public:
    // Pages of older files are stored at this corner of the pasteboard.
    static constexpr int kOldPageCorner = 31680;
    static constexpr int kDefaultLeft = 22680;
    static constexpr int kDefaultTop = 20880;
    static constexpr int kDefaultRight = 34920;
    static constexpr int kDefaultBottom = 36720;
    static constexpr LPCSTR kNoMaster = "[None]";

    CPage();
    CPage(int left, int top, int right, int bottom);
    ~CPage() override;

    void Serialize(CArchive& ar) override;
    // After the document has read every page: groups holding text frames in files older than
    // version 200 are dissolved onto the page.
    void FixUpAfterLoad(CArchive& ar);

    void DeleteObjects();
    void Add(CTelvaObj* pObj);
    void AddList(const CObList* pList);
    void InsertAfter(CTelvaObj* pAbove, CTelvaObj* pObj);
    void ReplaceObject(CTelvaObj* pNew, CTelvaObj* pOld);
    void ReplaceWithList(CTelvaObj* pOld, const CObList* pList, CTelvaDoc* pDoc);
    void Remove(CTelvaObj* pObj);
    void AppendObjectsTo(CObList* pList) const;
    void CopyObjects(CObList* pList) const { AppendObjectsTo(pList); }
    void GetInDrawingOrder(CObList* pList, const CObList* pSelection) const;
    CRect GetRect() const { return m_rcPage; }
    void SetRect(int left, int top, int right, int bottom) { m_rcPage.SetRect(left, top, right, bottom); }

    void OffsetObjects(int dx, int dy);
    BOOL UsesParagraphStyle(ParagraphStyle* pStyle) const;
    void ModifyParagraphStyle(ParagraphStyle* pNew, ParagraphStyle* pOld);
    void RemoveParagraphStyle(ParagraphStyle* pStyle, CUndoAction* pRecord);
    void CollectExportFonts(CObjectView* pView);
    void NotifyObjectsOpened();
    void LoadPictures(CTelvaDoc* pDoc);

    // Hit tests walk from the top object down and allocate nothing.
    CTelvaObj* ObjectAt(const CPoint& point, CObjectView* pView) const;
    CTelvaObj* ShapeAt(const CPoint& point, CObjectView* pView) const;
    CTelvaObj* ObjectContaining(const CPoint& point) const;

    void Draw(CDC* pDC, CObjectView* pView, const CRect& clip);

    // Every story that holds a text frame of this page drops its entry for the frame here.
    void DetachStoryFrames();
    void OffsetDuplicate(CTelvaObj* pObj, CTelvaDoc* pDoc);
    void DeleteAllObjects(CTelvaDoc* pDoc);

    CObList m_objects;          // CTelvaObj*, owned
    CGuideLines m_guideLines;
    CRect m_rcPage;
    CString m_strName;
    CString m_strMasterName;
    LONG m_bMaster;
    LONG m_nKind;

private:
    void DrawObjectsOnScreen(CDC* pDC, CObjectView* pView, const CRect& clip);
    void DrawSelectionMarks(CDC* pDC, CObjectView* pView);
};
