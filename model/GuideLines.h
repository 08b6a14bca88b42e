// The guide lines of one page or master: stored in the page record, drawn over the page, hit
// tested and dragged with XOR feedback through the view's tracking DC.
#pragma once

#include "platform/mfc/Afx.h"
#include "platform/mfc/Array.h"

class CDC;
class CObjectView;

struct GuideLine {
    LONG vertical;   // nonzero: the line x = position; zero: the line y = position
    LONG position;   // twips
};

class CGuideLines : public CObject {
    DECLARE_SERIAL(CGuideLines)
public:
    CGuideLines();
    ~CGuideLines() override;

    void Serialize(CArchive& ar) override;
    virtual void Draw(CDC* pDC, CObjectView* pView);
    virtual void DrawCurrent(CDC* pDC, CObjectView* pView);
    virtual BOOL HitTest(int x, int y, GuideLine* pGuide, CObjectView* pView);
    virtual void EmptyHook(int a, int b, int c);
    virtual void OnDragStep(CObjectView* pView, int x, int y);
    virtual void OnDragEnd(CObjectView* pView);

    void AddGuide(LONG bVertical, LONG position);
    void Offset(int dx, int dy);
    void SetTracking(BOOL bOn, CObjectView* pView);
    void RedrawGuide(int nIndex, CObjectView* pView);

    INT_PTR GetCount() const { return m_guides.GetSize(); }
    const GuideLine& GetGuide(INT_PTR index) const { return m_guides[index]; }
    int GetCurrentIndex() const { return m_nCurrent; }

private:
    static CRect GetVisibleDocRect(CObjectView* pView);
    static void DrawGuide(CDC* pDC, const GuideLine& guide, const CRect& visible);
    BOOL HasCurrent() const { return m_nCurrent >= 0 && m_nCurrent < m_guides.GetSize(); }

    CArray<GuideLine> m_guides;
    BOOL m_bActive;
    int m_nCurrent;
    GuideLine m_remembered;
    // What the current guide was when its drag began, so that the drag's end knows whether
    // the set changed. Not stored.
    GuideLine m_dragStart;
    BOOL m_bAddedForDrag;
};
