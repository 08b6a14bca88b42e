// A document in a real 400 x 300 view driven with the window messages of the mouse, as the
// drawing tools meet them: the view is active, its page corner lies near the top-left of the
// window, and one client pixel is one twip, so that sizes in twips can be dragged exactly.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "app/TelvaApp.h"
#include "commands/TelvaView.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoAction.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"
#include "tests/model/ViewTestSupport.h"

class DrawingView : public ::testing::Test {
protected:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;

    void SetUp() override
    {
        CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
        window.Resize(kWidth, kHeight);
        telva.m_pMainWnd = window.main;
        doc.OnNewDocument();
        SetTwipsPerPixel();
        view.SetActive(TRUE);
    }
    void TearDown() override
    {
        if (view.HasCapture())
            view.ReleaseCapture();
        CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
        telva.m_pMainWnd = nullptr;
    }

    // 1440 twips an inch on a 96-dpi screen: a ratio of 15 makes a pixel a twip. The page's
    // top-left corner is shown 40 pixels in from the window's.
    void SetTwipsPerPixel()
    {
        view.SetZoomRatio(15, 1);
        view.ApplyZoom();
        CPoint corner = doc.GetCurrentPageRect().TopLeft();
        view.DocToClient(corner);
        view.ScrollToDocPosition(corner + view.GetScrollPosition() - CPoint(40, 40));
        view.Invalidate(FALSE);
        view.UpdateWindow();
    }

    void Press(CPoint p, UINT keys = 0) { Send(WM_LBUTTONDOWN, MK_LBUTTON | keys, p); }
    void MoveTo(CPoint p, UINT keys = 0) { Send(WM_MOUSEMOVE, MK_LBUTTON | keys, p); }
    void Release(CPoint p, UINT keys = 0) { Send(WM_LBUTTONUP, keys, p); }
    void Send(UINT message, UINT flags, CPoint p) { view.SendMessage(message, flags, MAKELPARAM(p.x, p.y)); }
    // A press, two moves and a release, the keys held throughout; then the window paints.
    void Drag(CPoint from, CPoint to, UINT keys = 0)
    {
        Press(from, keys);
        MoveTo(CPoint((from.x + to.x) / 2, (from.y + to.y) / 2), keys);
        MoveTo(to, keys);
        Release(to, keys);
        view.UpdateWindow();
    }

    CPoint Doc(CPoint client)
    {
        view.ClientToDoc(client);
        return client;
    }
    CPoint Client(CPoint docPt)
    {
        view.DocToClient(docPt);
        return docPt;
    }

    CObList& Objects() { return doc.GetCurrentPage()->m_objects; }
    CTelvaObj* Last() { return Objects().IsEmpty() ? nullptr : static_cast<CTelvaObj*>(Objects().GetTail()); }
    INT_PTR UndoCount() const { return doc.GetUndoStack().GetUndoCount(); }
    WORD LastUndoCode() const
    {
        const INT_PTR n = doc.GetUndoStack().GetUndoCount();
        return n ? doc.GetUndoStack().GetUndo(n - 1)->m_nAction : 0;
    }

    COLORREF Pixel(CPoint p)
    {
        CClientDC dc(&view);
        return dc.GetPixel(p);
    }
    static bool IsDark(COLORREF c) { return GetRValue(c) < 128 && GetGValue(c) < 128 && GetBValue(c) < 128; }
    // A thin outline may fall a pixel beside the point computed for it.
    bool IsDarkNear(CPoint p)
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (IsDark(Pixel(CPoint(p.x + dx, p.y + dy))))
                    return true;
        return false;
    }
    // The pixels of a client rectangle, row by row.
    std::vector<COLORREF> Pixels(const CRect& area)
    {
        std::vector<COLORREF> pixels;
        CClientDC dc(&view);
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                pixels.push_back(dc.GetPixel(x, y));
        return pixels;
    }
    // What the window shows there once it is painted afresh: the drag's XOR feedback must have
    // left nothing that a full repaint would not draw.
    std::vector<COLORREF> Repainted(const CRect& area)
    {
        view.Invalidate(TRUE);
        view.UpdateWindow();
        return Pixels(area);
    }

    ViewWindow window;
    CTelvaApp telva;
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
};
