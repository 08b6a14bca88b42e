// A document window of the program's main frame, with its two rulers, for the ruler tests; and a
// text object that reports itself edited and keeps the paragraph format the ruler gives it.
#pragma once

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/MainFrame.h"
#include "tests/app/MainFrameWithDocument.h"
#include "app/SplitFrame.h"
#include "app/TelvaApp.h"
#include "commands/TelvaView.h"
#include "app/UnitTable.h"
#include "app/UnitTableEntry.h"
#include "app/res/resource.h"
#include "core/ParaFormat.h"
#include "model/GuideLines.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/ObList.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/MultiDocTemplate.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"

// Multi-line text whose editing the test switches on and off.
class EditedTextObj : public CTelvaObj {
public:
    explicit EditedTextObj(const CRect& bounds) : CTelvaObj(bounds) {}

    BOOL editing = TRUE;
    BOOL singleLine = FALSE;
    CRect insets{180, 90, 360, 90};
    ParaFormat format;      // what the text has at its selection
    ParaFormat applied;     // the last format handed to it
    int appliedCount = 0;

    BOOL IsEditingText(CObjectView*) override { return editing; }
    BOOL IsSingleLineText() override { return singleLine; }
    void GetTextOffset(CRect& offset) override { offset = insets; }
    void GetParaFormat(ParaFormat* pFormat, BOOL* pValid, int) override
    {
        *pFormat = format;
        for (int i = 0; i < 12; ++i)
            pValid[i] = TRUE;
    }
    void SetParaFormat(CObjectView*, ParaFormat* pFormat) override
    {
        applied = *pFormat;
        ++appliedCount;
        format.leftIndent = pFormat->leftIndent;
        format.rightIndent = pFormat->rightIndent;
        format.firstLineIndent = pFormat->firstLineIndent;
        format.tabCount = pFormat->tabCount;
        for (int i = 0; i < ParaFormat::kMaxTabs; ++i) {
            format.tabStops[i] = pFormat->tabStops[i];
            format.tabKinds[i] = pFormat->tabKinds[i];
        }
    }
};

class RulerFrameTest : public ::testing::Test {
public:
    static COLORREF PixelOf(CWnd& wnd, int x, int y)
    {
        CClientDC dc(&wnd);
        return dc.GetPixel(x, y);
    }

    static bool IsInk(COLORREF colour) { return colour == ::GetSysColor(COLOR_WINDOWTEXT); }

    enum TickClass { kNoTick, kShortTick, kLongTick };

    // The ticks a scale should have, by client coordinate along the ruler, from the unit's
    // steps at the zoom: short ones at the minor step and long ones at the middle and label
    // steps, or below 40 pixels an inch only short ones at the middle step.
    static std::map<int, TickClass> ExpectedTicks(const CUnitTableEntry& unit, double perInch, int zero,
                                                  int negativeExtent)
    {
        std::map<int, TickClass> ticks;
        auto mark = [&](int step, TickClass kind, bool skipLabels) {
            for (int t = step; t < 57600; t += step)
                if (!skipLabels || t % unit.labelStep != 0)
                    ticks[zero + Px(t, perInch)] = std::max(ticks[zero + Px(t, perInch)], kind);
            for (int t = -step; t > negativeExtent; t -= step)
                if (!skipLabels || t % unit.labelStep != 0)
                    ticks[zero + Px(t, perInch)] = std::max(ticks[zero + Px(t, perInch)], kind);
        };
        if (static_cast<int>(perInch) >= 40) {
            mark(unit.minorStep, kShortTick, true);
            mark(unit.middleStep, kLongTick, true);
        } else {
            mark(unit.middleStep, kShortTick, true);
        }
        mark(unit.labelStep, kLongTick, false);
        ticks[zero] = kLongTick;
        return ticks;
    }

    // Where a ruler's scale draws its ticks across it: every short tick inks the short places,
    // a long one the long place as well.
    struct TickProbe {
        BOOL horz;
        std::vector<int> shortAcross;
        int longAcross;
    };

    static TickClass TickAt(CWnd& ruler, const TickProbe& probe, int along)
    {
        auto ink = [&](int across) {
            return probe.horz ? IsInk(PixelOf(ruler, along, across)) : IsInk(PixelOf(ruler, across, along));
        };
        for (int across : probe.shortAcross)
            if (!ink(across))
                return kNoTick;
        return ink(probe.longAcross) ? kLongTick : kShortTick;
    }

    // Compares the ticks shown from one place along the ruler to another with those expected,
    // leaving out the places skipped; reports the first few differences and counts them all.
    static int CountTickMismatches(CWnd& ruler, const TickProbe& probe, int from, int to,
                                   const std::map<int, TickClass>& expected, const std::set<int>& skipped,
                                   const std::string& what)
    {
        int mismatches = 0;
        for (int along = from; along < to; ++along) {
            if (skipped.count(along) != 0)
                continue;
            auto it = expected.find(along);
            const TickClass want = it == expected.end() ? kNoTick : it->second;
            const TickClass shown = TickAt(ruler, probe, along);
            if (shown != want && ++mismatches < 4)
                ADD_FAILURE() << what << ": at " << along << " the ruler shows " << shown << ", should show " << want;
        }
        return mismatches;
    }

protected:
    void SetUp() override
    {
        app.SetCurrentUnit(0);
        ASSERT_NO_FATAL_FAILURE(LoadMainFrameWithTemplate(app, main, docTemplate));
        doc = static_cast<CTelvaDoc*>(docTemplate->OpenDocumentFile(nullptr));
        ASSERT_NE(nullptr, doc);
        frame = static_cast<CSplitFrame*>(main->MDIGetActive());
        ASSERT_TRUE(frame->IsKindOf(RUNTIME_CLASS(CSplitFrame)));
        view = static_cast<CTelvaView*>(frame->GetActiveView());
        ASSERT_NE(nullptr, view);
        Idle();
    }

    void TearDown() override
    {
        CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
        if (view != nullptr)
            view->ClearSelectionList();
        if (doc != nullptr)
            doc->SetModifiedFlag(FALSE);
        if (::IsWindow(main->m_hWnd))
            main->DestroyWindow();
        app.m_pMainWnd = nullptr;
        QCoreApplication::processEvents();
    }

    // What the application's idle pass does for the bars.
    void Idle()
    {
        main->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        QCoreApplication::processEvents();
    }

    static void Repaint(CWnd& wnd)
    {
        wnd.Invalidate(TRUE);
        wnd.UpdateWindow();
    }

    // A text object on the page whose text is being edited, the edit-text tool current.
    EditedTextObj* StartEditing(const CRect& bounds = CRect(1440, 1440, 5760, 4320))
    {
        EditedTextObj* pObj = new EditedTextObj(bounds);
        doc->Add(pObj);
        view->ClearSelectionList();
        view->AddToSelectionList(pObj);
        CTelvaView::SetCurrentTool(CTelvaView::kEditTextTool);
        Idle();
        return pObj;
    }

    void StopEditing()
    {
        CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
        view->ClearSelectionList();
        Idle();
    }

    // Pixels per inch on the screen at the view's zoom.
    double PixelsPerInch(int index) const
    {
        CClientDC dc(view);
        return static_cast<double>(dc.GetDeviceCaps(index)) * view->GetZoomNum() / view->GetZoomDen();
    }

    static int Px(int twips, double perInch) { return static_cast<int>(twips * perInch / 1440); }

    void Press(CWnd& wnd, CPoint point) { wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y)); }
    void Move(CWnd& wnd, CPoint point) { wnd.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(point.x, point.y)); }
    void Release(CWnd& wnd, CPoint point) { wnd.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y)); }

    // A press on a ruler pulls a guide out at the visible area's top (horizontal) or left edge,
    // which the view then drags until the release.
    void ExpectPressStartsAGuide(CWnd& ruler, BOOL vertical)
    {
        CGuideLines* pGuides = doc->GetCurrentGuideLines();
        ASSERT_NE(nullptr, pGuides);
        const INT_PTR before = pGuides->GetCount();
        Press(ruler, CPoint(8, 10));
        EXPECT_TRUE(view->IsGuideDragging());
        EXPECT_EQ(view, CWnd::GetCapture());
        ASSERT_EQ(before + 1, pGuides->GetCount());
        CRect visible;
        view->GetClientRect(&visible);
        view->ClientToDocRect(visible);
        const GuideLine& guide = pGuides->GetGuide(pGuides->GetCount() - 1);
        EXPECT_EQ(vertical, guide.vertical != 0);
        EXPECT_EQ(vertical ? visible.left : visible.top, guide.position);
        view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(200, 200));
        EXPECT_FALSE(view->IsGuideDragging());
        EXPECT_EQ(nullptr, CWnd::GetCapture());
    }

    CTelvaApp app;
    CMultiDocTemplate* docTemplate = nullptr;
    CMainFrame* main = nullptr;
    CTelvaDoc* doc = nullptr;
    CSplitFrame* frame = nullptr;
    CTelvaView* view = nullptr;
};
