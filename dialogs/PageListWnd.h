// One of the Pages panel's two scrolling lists: the document's masters ("[None]" first) or its
// pages (spreads in a facing document) as small page outlines. Clicks select, Shift and Ctrl
// extend the page selection, a double-click shows the page, Ctrl+click on a master applies it.
#pragma once

#include <vector>

#include "model/PageThumbnail.h"
#include "platform/mfc/DWordArray.h"
#include "platform/ui/Wnd.h"

class CDC;
class CPagesDlg;
class CScrollBar;
class CTelvaDoc;

class CPageListWnd : public CWnd {
public:
    static constexpr UINT kNotifyMessage = WM_USER + 36;
    static constexpr WPARAM kNotifyApplyMaster = 4;
    static constexpr WPARAM kNotifyRemoveMaster = 5;

    CPageListWnd();

    void LoadPages(CTelvaDoc* pDoc);
    void SetLayout(const CRect& rect, int nCurrent);
    void ClearSelection();
    int FindEntry(int nPage) const;
    void SelectPage(int nPage);
    void EnsureVisible(int nEntry);
    int GetFirstSelectedPage() const;
    BOOL IsPageSelected(int nPage) const;
    void UpdateScrollRange();
    // Clears the current entry and every flag and repaints (erasing), at once when bNow.
    void ClearCurrentAndSelection(BOOL bNow);

    // The item rectangle of an entry in view (row from the scroll position).
    CRect ItemRect(int nEntry);
    // The thumbnails of an entry inside its item rectangle: for a single entry only `right` is
    // used in the master list; the page list gives the one page in `right` or `left` by its side.
    struct Thumbs {
        CRect left;
        CRect right;
    };
    Thumbs ThumbnailsOf(int nEntry, const CRect& item) const;

    int m_nCurrent = -1;
    CDWordArray m_flags;
    int m_bFacing = 0;
    int m_nEntries = 0;
    int m_nItemWidth = 0;
    int m_nItemHeight = 1;
    int m_nRows = 4;
    int m_nScrollBarWidth = 0;
    std::vector<PageThumbnail> m_entries;
    int m_bMaster = 0;
    int m_nFirstNumber = 1;
    int m_nPageCount = 0;
    CPagesDlg* m_pOwner = nullptr;

protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnSize(UINT nType, int cx, int cy);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    // The pen and brushes every entry is drawn with.
    struct EntryTools;
    int ScrollPosition();
    void DrawEntry(CDC& dc, const CRect& item, int nEntry);
    void DrawMasterEntry(CDC& dc, const CRect& item, int nEntry, EntryTools& tools);
    void DrawPageEntry(CDC& dc, const CRect& item, int nEntry, EntryTools& tools);
    void DrawInitial(CDC& dc, const CString& name, const CRect& place, BOOL bSelected);
    void DrawPageShape(CDC& dc, const CRect& rect, int nShape);
    void RedrawCurrent(CDC& dc);
    void ClickMasterEntry(const CRect& item, CPoint point, int nEntry);
    void ClickPageEntry(const CRect& item, CPoint point, int nEntry, UINT nFlags);
    void SetFlag(int nPage, DWORD value);
    void ToggleFlag(int nPage);
    int EntryPage(const PageThumbnail& entry) const;
    void ExtendSelectionRange();
};
