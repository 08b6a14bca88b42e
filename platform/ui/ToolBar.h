// A bar of command buttons drawn from one bitmap strip, with separators, and controls the program
// places over separators; a click sends the button's command to the bar's owner.
#pragma once

#include <memory>
#include <vector>

#include "platform/mfc/Rect.h"
#include "platform/mfc/Size.h"
#include "platform/res/FrameworkIds.h"
#include "platform/res/Resources.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/ControlBar.h"

class CToolImageStrip;

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
protected:
    // CWnd's own forms are for this class's making only, not for its users.
    using CWnd::Create;
public:

    // Button size includes the 3-D edge around the image (at least 7 by 6 pixels more).
    void SetSizes(SIZE sizeButton, SIZE sizeImage);
    // The whole bar's height, by sharing what the button leaves between top and bottom borders.
    void SetHeight(int cyHeight);

    // The TOOLBAR resource's buttons and sizes, then the BITMAP of the same name or id, which
    // holds one picture per button (separators have none), left to right. FALSE when either
    // resource is missing.
    BOOL LoadToolBar(LPCSTR lpszResourceName);
    BOOL LoadToolBar(UINT nIDResource) { return LoadToolBar(MAKEINTRESOURCE(nIDResource)); }
    BOOL LoadBitmap(LPCSTR lpszResourceName);
    BOOL LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCE(nIDResource)); }
    // The bar takes the bitmap and deletes it when done with it.
    BOOL SetBitmap(HBITMAP hbmImageWell);
    // One button per id, pictures numbered in order; id 0 (ID_SEPARATOR) is a separator. With no
    // ids, nIDCount separators for SetButtonInfo to fill in.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);

    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    // Client coordinates; empty for an index the bar does not have.
    virtual void GetItemRect(int nIndex, LPRECT lpRect) const;
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    // For a separator iImage is its width.
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    CSize CalcDynamicLayout(int nLength, DWORD nMode) override;
    int OnToolHitTest(CPoint point) const override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    CSize m_sizeButton{23, 22};
    CSize m_sizeImage{16, 15};

    void DoPaint(CDC* pDC) override;
    void OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle) override;

    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);

    DECLARE_MESSAGE_MAP()

private:
    struct Button {
        UINT nID;
        UINT nStyle;     // TBBS_* kind and state
        int iImage;      // the picture, or a separator's width
    };
    typedef std::vector<Button> Buttons;

    Buttons m_buttons;
    std::vector<CRect> m_itemRects;   // the current layout, client coordinates
    std::unique_ptr<CToolImageStrip> m_images;
    HBITMAP m_hbmImageWell = nullptr;
    int m_nPressed = -1;              // the button the left button went down on

    bool IsValidIndex(int nIndex) const { return nIndex >= 0 && nIndex < static_cast<int>(m_buttons.size()); }

    // Layout (ToolBarLayout.cpp).
    DWORD CurrentLayoutMode() const;
    Buttons WrappedFor(DWORD dwMode, int nLength) const;
    static int WrapPoint(const Buttons& buttons, size_t rowStart, size_t overflow);
    int WrapToWidth(Buttons& buttons, int nWidth) const;
    void BalanceRows(Buttons& buttons, int nWidth) const;
    void FitToHeight(Buttons& buttons, int nHeight) const;
    CSize ButtonsExtent(const Buttons& buttons) const;
    std::vector<CRect> ItemRectsOf(const Buttons& buttons, CPoint origin) const;
    CSize CalcLayout(DWORD dwMode, int nLength = -1);
    void CommitLayout(const Buttons& buttons);
    void UpdateLayout();
    void MoveControls(const std::vector<CRect>& oldRects);

    // Buttons, painting and the mouse (ToolBar.cpp).
    int ButtonIndexAt(CPoint point) const;
    void InvalidateButton(int nIndex);
    void DrawButton(CDC* pDC, int nIndex) const;
    void SetPressed(int nIndex, BOOL bPressed);
    void CheckClicked(int nIndex);
    void ClickButton(int nIndex);
};
