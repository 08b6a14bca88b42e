// The bar along the bottom of a frame: a message pane that takes the spare width, then panes of
// fixed width (key-state indicators, the program's own), each showing one line of text.
#pragma once

#include <vector>

#include "platform/mfc/Rect.h"
#include "platform/mfc/String.h"
#include "platform/res/FrameworkIds.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/ControlBar.h"

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar();
    ~CStatusBar() override;

    // A frame that can be resized gets a size grip at the bar's right end.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = AFX_IDW_STATUS_BAR);
protected:
    // CWnd's own forms are for this class's making only, not for its users.
    using CWnd::Create;
public:
    // One pane per id. Id 0 (ID_SEPARATOR) is a text pane the program fills by index, a quarter of
    // the screen wide; as the first pane it stretches and carries the frame's messages. Any other
    // id shows its string, as wide as the string. FALSE when an id has no string.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    // Client coordinates; empty for an index the bar does not have.
    void GetItemRect(int nIndex, LPRECT lpRect) const;

    void GetPaneText(int nIndex, CString& rString) const;
    CString GetPaneText(int nIndex) const;
    // Without bUpdate the pane shows the text at its next repaint. FALSE for a bad index.
    BOOL SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL bUpdate = TRUE);
    // cxWidth is the text width; the pane adds its margins.
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    UINT GetPaneStyle(int nIndex) const;
    void SetPaneStyle(int nIndex, UINT nStyle);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    int m_nMinHeight = 0;

    void DoPaint(CDC* pDC) override;
    void OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle) override;

    void OnSize(UINT nType, int cx, int cy);
    // The window text is the first text pane's: that is how SetMessageText reaches it.
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    struct Pane {
        UINT nID;
        UINT nStyle;    // SBPS_*
        int cxText;
        CString strText;
    };

    std::vector<Pane> m_panes;
    std::vector<CRect> m_paneRects;

    bool IsValidIndex(int nIndex) const { return nIndex >= 0 && nIndex < static_cast<int>(m_panes.size()); }
    HGDIOBJ BarFont() const;   // the window's font, else the system's interface font
    bool ShowsSizeGrip() const;
    void LayoutPanes();
    void InvalidatePane(int nIndex);
    void DrawPane(CDC* pDC, int nIndex) const;
    void DrawSizeGrip(CDC* pDC) const;
};
