// A view: the child window that shows a document and takes the user's input on it. It joins its
// document when created, paints through OnPrepareDC and OnDraw, becomes its frame's active view
// when clicked, and routes the commands it does not handle to its document.
#pragma once

#include "platform/mfc/Point.h"
#include "platform/mfc/Size.h"
#include "platform/ui/DropEffects.h"
#include "platform/ui/Wnd.h"

class CDocument;
class CFrameWnd;
class CObject;
struct CPrintInfo;
class CSplitterWnd;
class CCmdUI;
class CPreviewView;
class COleDataObject;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
protected:
    CView();

public:
    ~CView() override;   // leaves its document

    CDocument* GetDocument() const { return m_pDocument; }
    // Whether the item is selected in this view; the default selects nothing.
    virtual BOOL IsSelected(const CObject* pDocItem) const;

    // --- What the framework calls ---
    // Sets up the DC for drawing (and printing) the view.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    // Once, when the frame first shows the view: OnUpdate(NULL, 0, NULL).
    virtual void OnInitialUpdate();
    // The document changed: the default repaints the whole view.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    // The frame made this view active (pActivateView) in place of pDeactiveView; the active view
    // takes the focus when its top-level window is the active one.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd);
    virtual void OnDraw(CDC* pDC) = 0;

    // --- Printing and preview (ViewPrinting.cpp) ---
    // Sets the page range and returns DoPreparePrinting: FALSE stops the job.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    // Prints the page pInfo->m_nCurPage; the default draws the view with OnDraw.
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // The preview window closed; the default ends the printing with OnEndPrinting.
    virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView);

    // --- Drop target (a COleDropTarget registered on the view hands these on) ---
    // The effect a drop here would have; the defaults accept nothing.
    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);

    // Scrolling, for views that scroll; these default to nothing to scroll (FALSE).
    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll = TRUE);
    virtual BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE);

    // The splitter the window is a pane of, or NULL; unless bAnyState, also NULL while a window
    // above it is minimised.
    static CSplitterWnd* GetParentSplitter(const CWnd* pWnd, BOOL bAnyState);

    // The view's own commands, then its document's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;   // views delete themselves

    int OnCreate(LPCREATESTRUCT lpcs);
    void OnDestroy();
    void OnPaint();
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);

    CDocument* m_pDocument = nullptr;

    // The print dialog (or, for preview and direct printing, the application's printer) and
    // its printer DC into pInfo; FALSE when cancelled or there is no printer.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    // The framework's File > Print, Print Direct and Print Preview; views map them to their ids.
    void OnFilePrint();
    void OnFilePrintPreview();

    // Window > Split: the splitter the view sits in splits.
    BOOL OnSplitCmd(UINT nID);
    void OnUpdateSplitCmd(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

    friend class CDocument;
};
