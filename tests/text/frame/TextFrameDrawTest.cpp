#include <gtest/gtest.h>

#include <memory>

#include "core/BezierSegment.h"
#include "curves/ShapeCurve.h"
#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "shapes/DrawRectCurve.h"
#include "text/frame/TextFlowRegion.h"
#include "text/frame/WrapOutline.h"
#include "model/DrawingDefaults.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/mfc/ByteArray.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/model/TestObjectView.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextFrame.h"

namespace text_frame_draw_tests {

namespace {

constexpr COLORREF kBack = fill_test::kBackground;
constexpr COLORREF kGuide = RGB(204, 204, 204);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A view whose drawing state a test sets.
class StateView : public CTestObjectView {
public:
    int GetViewMode() const override { return viewMode; }
    BOOL IsRenderingExport() const override { return renderingExport; }
    BOOL IsTextEditing() override { return textEditing; }
    BOOL IsRenderingSelectionOnly() const override { return selectionOnly; }

    int viewMode = 0;
    BOOL renderingExport = FALSE;
    BOOL textEditing = FALSE;
    BOOL selectionOnly = FALSE;
};

// Records what the view's paragraph-sign flag was while the text was drawn.
class RecordingFrame : public CTextFrame {
public:
    using CTextFrame::CTextFrame;
    void DrawText(CDC* /*pDC*/, CObjectView* pView) override
    {
        ++textDrawn;
        signWhileDrawn = pView->IsShowingParagraphSign();
    }
    int textDrawn = 0;
    BOOL signWhileDrawn = -1;
};

// 15 twips to the pixel: the frame (150, 150)-(2550, 1350) covers pixels (10, 10)-(170, 90).
class FrameDrawing : public ::testing::Test {
protected:
    FrameDrawing() : surface(200, 110), frame(CRect(150, 150, 2550, 1350))
    {
        CDC* dc = surface.dc();
        dc->SetMapMode(MM_ANISOTROPIC);
        dc->SetWindowExt(1440, 1440);
        dc->SetViewportExt(96, 96);
        frame.m_fill.kind = FillRecord::kNone;
        frame.m_outline = {OutlineRecord::kDashNone, 0, kBlue, 0, 10};
        DrawingDefaults::ShowTextFrameOutline() = true;
        CCurrentTool::Set(CCurrentTool::kSelectTool);
    }
    ~FrameDrawing() override
    {
        DrawingDefaults::ShowTextFrameOutline() = true;
        CCurrentTool::Set(CCurrentTool::kSelectTool);
        delete frame.editState;
        frame.editState = nullptr;
    }

    void Draw() { frame.Draw(surface.dc(), &view); }
    // Back to the background everywhere, whatever the mapping.
    void Clear()
    {
        CDC* dc = surface.dc();
        dc->SaveDC();
        dc->SetMapMode(MM_TEXT);
        surface.Fill(kBack);
        dc->RestoreDC(-1);
    }
    BOOL Untouched() const { return surface.Differing(CRect(0, 0, 200, 110), kBack).empty(); }
    // Outline pixels along the left edge between the frame's top and bottom.
    int InkOnLeftEdge(COLORREF ink) const
    {
        int count = 0;
        for (int y = 12; y < 88; ++y)
            count += surface.Pixel(10, y) == ink ? 1 : 0;
        return count;
    }

    fill_test::Surface surface;
    StateView view;
    RecordingFrame frame;
};

}  // namespace

TEST_F(FrameDrawing, GuideOfAFrameWithoutFillOrOutlineOnlyOnTheScreen)
{
    Draw();
    EXPECT_EQ(surface.Pixel(10, 50), kGuide);
    EXPECT_EQ(surface.Pixel(90, 10), kGuide);
    EXPECT_EQ(surface.Pixel(90, 50), kBack);

    struct Case {
        const char* what;
        bool option;
        bool printing;
        BOOL exporting;
    };
    const Case hidden[] = {{"option off", false, false, FALSE},
                           {"printed", true, true, FALSE},
                           {"exported picture", true, false, TRUE}};
    for (const Case& c : hidden) {
        fill_test::Surface other(200, 110);
        CDC* dc = other.dc();
        dc->SetMapMode(MM_ANISOTROPIC);
        dc->SetWindowExt(1440, 1440);
        dc->SetViewportExt(96, 96);
        if (c.printing)
            other.SetPrinting();
        DrawingDefaults::ShowTextFrameOutline() = c.option;
        view.renderingExport = c.exporting;
        frame.Draw(dc, &view);
        EXPECT_TRUE(other.Differing(CRect(0, 0, 200, 110), kBack).empty()) << c.what;
    }
}

TEST_F(FrameDrawing, DashedOutlineGoesThroughTheRendererUnlessAPlainFillLiesUnder)
{
    // Dash row 3 is 3 widths of ink and 2 of gap at 30 twips (the dashes' caps narrow the gaps);
    // a solid line covers all 76 pixels of the edge.
    frame.m_outline = {3, 30, kBlue, 3, 10};
    Draw();
    const int dashed = InkOnLeftEdge(kBlue);
    EXPECT_GT(dashed, 30);
    EXPECT_LT(dashed, 70);

    // The same style over a solid fill is a plain solid GDI polyline...
    Clear();
    frame.m_fill.kind = FillRecord::kSolid;
    frame.m_fill.colour = kRed;
    Draw();
    EXPECT_EQ(InkOnLeftEdge(kBlue), 76);
    EXPECT_EQ(surface.Pixel(90, 50), kRed);

    // ...but the user's own dash pattern (style 7) is stroked by the renderer over a fill too.
    Clear();
    frame.m_outline.style = OutlineRecord::kDashUser;
    Draw();
    EXPECT_LT(InkOnLeftEdge(kBlue), 70);
}

TEST_F(FrameDrawing, ThickOutlineIsFilledInItsColour)
{
    for (LONG width : {39L, 40L, 150L}) {
        Clear();
        frame.m_outline = {0, width, kBlue, 0, 10};
        Draw();
        EXPECT_EQ(InkOnLeftEdge(kBlue), 76) << width;
        EXPECT_EQ(surface.Pixel(90, 50), kBack) << width;
    }
    // 150 twips are 10 pixels across the edge.
    int run = 0;
    for (int x = 0; x < 30; ++x)
        run += surface.Pixel(x, 50) == kBlue ? 1 : 0;
    EXPECT_GE(run, 9);
    EXPECT_LE(run, 11);
}

TEST_F(FrameDrawing, EditedFrameIsAWhiteBoxWithAThinBlackRectangle)
{
    frame.m_fill.kind = FillRecord::kSolid;
    frame.m_fill.colour = kRed;
    frame.m_outline = {0, 150, kBlue, 0, 10};
    frame.editState = new CTextEditState;
    view.AddToSelectionList(&frame);
    CCurrentTool::Set(CCurrentTool::kEditTextTool);
    Draw();
    EXPECT_EQ(surface.Pixel(90, 50), kWhite);
    EXPECT_EQ(surface.Pixel(10, 50), kBlack);
    EXPECT_EQ(surface.Pixel(8, 50), kBack);

    // Under another tool the frame shows its own fill and outline again.
    Clear();
    CCurrentTool::Set(CCurrentTool::kSelectTool);
    Draw();
    EXPECT_EQ(surface.Pixel(90, 50), kRed);
    EXPECT_EQ(surface.Pixel(10, 50), kBlue);
}

TEST_F(FrameDrawing, WireframeStates)
{
    frame.m_fill.kind = FillRecord::kSolid;
    frame.m_fill.colour = kRed;
    frame.m_outline = {0, 150, kBlue, 0, 10};
    frame.storyId = 1;

    // Dragged with XOR feedback: the four edges in the DC's pen, and no text.
    CPen pen(PS_SOLID, 0, kBlack);
    CGdiObject* pOld = surface.dc()->SelectObject(&pen);
    view.SetTrackMode(1);
    Draw();
    view.SetTrackMode(0);
    surface.dc()->SelectObject(pOld);
    EXPECT_EQ(surface.Pixel(10, 50), kBlack);
    EXPECT_EQ(surface.Pixel(90, 50), kBack);
    EXPECT_EQ(frame.textDrawn, 0);

    // Wireframe view: hollow and black, filled white only while some object is edited as text.
    Clear();
    view.viewMode = 1;
    Draw();
    EXPECT_EQ(surface.Pixel(10, 50), kBlack);
    EXPECT_EQ(surface.Pixel(90, 50), kBack);
    EXPECT_EQ(frame.textDrawn, 1);

    Clear();
    view.textEditing = TRUE;
    frame.m_outline.style = OutlineRecord::kDashNone;
    Draw();
    EXPECT_EQ(surface.Pixel(10, 50), kGuide);
    EXPECT_EQ(surface.Pixel(90, 50), kWhite);
}

TEST_F(FrameDrawing, ParagraphMarksNeverReachPaperAndComeBackOnTheScreen)
{
    frame.storyId = 1;
    view.SetShowParagraphSign(TRUE);
    surface.SetPrinting();
    Draw();
    EXPECT_EQ(frame.signWhileDrawn, FALSE);
    EXPECT_EQ(view.IsShowingParagraphSign(), TRUE);

    fill_test::Surface screen(200, 110);
    frame.Draw(screen.dc(), &view);
    EXPECT_EQ(frame.signWhileDrawn, TRUE);

    view.renderingExport = TRUE;
    frame.Draw(screen.dc(), &view);
    EXPECT_EQ(frame.signWhileDrawn, FALSE);
    EXPECT_EQ(view.IsShowingParagraphSign(), TRUE);

    // No story, no text.
    frame.storyId = 0;
    frame.Draw(screen.dc(), &view);
    EXPECT_EQ(frame.textDrawn, 3);
}

TEST_F(FrameDrawing, OverflowMarkOnTheChainsLastFrameOnly)
{
    CStory story(1);
    story.text = "Some text\r";
    RecordingFrame second(CRect(3000, 150, 5400, 1350));
    story.AddFrame(new StoryFrameEntry{nullptr, &frame});
    story.AddFrame(new StoryFrameEntry{nullptr, &second});
    frame.storyId = second.storyId = 1;
    frame.story = second.story = &story;
    const int length = story.GetTextLength();

    struct Case {
        LONG firstLast;
        LONG secondLast;
        BOOL firstMark;
        BOOL secondMark;
    };
    const Case cases[] = {
        {3, 3, FALSE, TRUE},                            // the chain ends before the text does
        {3, length - 1, FALSE, FALSE},                  // all of it shown
        {length - 1, length, FALSE, FALSE},             // the last frame shows nothing, nothing is left
    };
    for (const Case& c : cases) {
        frame.lastChar = c.firstLast;
        second.lastChar = c.secondLast;
        EXPECT_EQ(frame.ShowsOverflowMark(), c.firstMark) << c.firstLast << " " << c.secondLast;
        EXPECT_EQ(second.ShowsOverflowMark(), c.secondMark) << c.firstLast << " " << c.secondLast;
    }

    // Drawn in red inside the bottom right corner, on the screen and not on paper.
    frame.lastChar = 3;
    story.DeleteFrameEntries();
    story.AddFrame(new StoryFrameEntry{nullptr, &frame});
    Draw();
    EXPECT_EQ(surface.Pixel(169, 89), kRed);
    EXPECT_EQ(surface.Pixel(165, 85), kRed);
    fill_test::Surface paper(200, 110);
    CDC* dc = paper.dc();
    dc->SetMapMode(MM_ANISOTROPIC);
    dc->SetWindowExt(1440, 1440);
    dc->SetViewportExt(96, 96);
    paper.SetPrinting();
    frame.Draw(dc, &view);
    EXPECT_NE(paper.Pixel(165, 85), kRed);
    story.DeleteFrameEntries();
    frame.story = nullptr;
}

TEST_F(FrameDrawing, OutlinePointsStartAtTheTopEdgesMiddle)
{
    CTextFrame turned(CRect(0, 0, 100, 50));
    turned.corners[0] = CPoint(0, 0);
    turned.corners[1] = CPoint(101, 11);
    turned.corners[2] = CPoint(91, 61);
    turned.corners[3] = CPoint(-10, 50);
    CArray<CPoint, CPoint> points;
    CByteArray flags;
    ASSERT_EQ(turned.GetStrokePoints(points, flags, 4), 6);
    // The midpoint truncates toward zero: (0 + 101 / 2, 0 + 11 / 2).
    EXPECT_EQ(points[0], CPoint(50, 5));
    EXPECT_EQ(points[1], CPoint(101, 11));
    EXPECT_EQ(points[4], CPoint(0, 0));
    EXPECT_EQ(points[5], CPoint(50, 5));
    const BYTE expected[6] = {0, 1, 1, 1, 1, 0};
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(flags[n], expected[n]) << n;
}

TEST_F(FrameDrawing, FrameShapeReplacesTheCornersInEveryBox)
{
    // A triangle over the frame: (150, 1350), (1350, 150), (2550, 1350), pixels (10, 90), (90, 10),
    // (170, 90).
    CBezierSegment sides[3] = {};
    const POINT ends[4] = {{150, 1350}, {1350, 150}, {2550, 1350}, {150, 1350}};
    for (int i = 0; i < 3; ++i) {
        sides[i].kind = SEG_LINE_CUSP;
        sides[i].start = sides[i].control1 = ends[i];
        sides[i].control2 = sides[i].end = ends[i + 1];
    }
    frame.SetFrameShape(new CShapeCurve(sides, 3));
    // The erase of composition whitens the shape, not the corners' rectangle.
    frame.EraseFrame(surface.dc(), &view);
    EXPECT_EQ(surface.Pixel(90, 70), kWhite);
    EXPECT_EQ(surface.Pixel(15, 15), kBack);
    // The guide follows the shape: the rectangle's top left corner stays untouched.
    Clear();
    Draw();
    EXPECT_EQ(surface.Pixel(12, 12), kBack);
    EXPECT_EQ(InkOnLeftEdge(kGuide), 0);
    int slope = 0;
    for (int x = 47; x <= 53; ++x)
        slope += surface.Pixel(x, 50) == kGuide ? 1 : 0;
    EXPECT_GE(slope, 1);
    // Edited: filled white within the shape.
    Clear();
    frame.editState = new CTextEditState;
    view.AddToSelectionList(&frame);
    CCurrentTool::Set(CCurrentTool::kEditTextTool);
    Draw();
    EXPECT_EQ(surface.Pixel(90, 70), kWhite);
    EXPECT_EQ(surface.Pixel(15, 15), kBack);
}

// A new document with a frame of one short paragraph at (1000, 1000)-(4000, 3000) from its
// current page's corner.
class FrameWrapRegion : public ::testing::Test {
protected:
    FrameWrapRegion()
    {
        doc.OnNewDocument();
        origin = doc.GetCurrentPageFrame().TopLeft();
        frame = new CTextFrame(CRect(1000, 1000, 4000, 3000) + origin);
        doc.Add(frame);
        CString text("Text\r");
        frame->CreateStoryWithText(nullptr, text);
    }
    CTelvaDoc doc;
    CPoint origin;
    CTextFrame* frame = nullptr;
};

TEST_F(FrameWrapRegion, OverlappingWrapObjectsAndTheFrameShape)
{
    ASSERT_GT(frame->storyId, 0);
    auto addRect = [&](const CRect& r, WORD wrapMode) {
        auto* rect = new CDrawRectCurve(r + origin);
        rect->SetCornersFromBounds();
        rect->m_nWrapMode = wrapMode;
        rect->RecalcBounds();
        doc.Add(rect);
        return rect;
    };

    // Nothing wraps: a rectangular frame is left without a flow region.
    EXPECT_EQ(frame->PrepareWrapRegion(nullptr), 0);
    EXPECT_EQ(frame->flowRegion, nullptr);
    EXPECT_TRUE(frame->HasNoWrapOutlines(nullptr));
    EXPECT_FALSE(frame->HasWrappingObjects(nullptr));

    // No wrap mode, bounds that only touch, and an outline around the whole frame: none wraps.
    addRect(CRect(1500, 1500, 2500, 2500), 0);
    addRect(CRect(4000, 1000, 5000, 2000), 1);
    CDrawRectCurve* enclosing = addRect(CRect(500, 500, 4500, 3500), 1);
    EXPECT_EQ(frame->PrepareWrapRegion(nullptr), 0);

    // One overlapping object: its outline first, the frame's own corner outline last.
    CDrawRectCurve* wrapping = addRect(CRect(3000, 1500, 4500, 2500), 1);
    ASSERT_EQ(frame->PrepareWrapRegion(nullptr), 2);
    ASSERT_NE(frame->flowRegion, nullptr);
    const auto* first = static_cast<const CWrapOutline*>(frame->flowRegion->outlines[0]);
    const auto* last = static_cast<const CWrapOutline*>(frame->flowRegion->outlines[1]);
    EXPECT_EQ(first->wrapMode, 1);
    EXPECT_EQ(first->bounds, wrapping->m_rcBounds);
    EXPECT_EQ(last->wrapMode, 2);
    EXPECT_EQ(last->bounds, frame->m_rcBounds);
    EXPECT_TRUE(frame->HasWrappingObjects(nullptr));
    EXPECT_FALSE(frame->HasNoWrapOutlines(nullptr));

    // The redraw area after editing takes in what meets the frame (not what only touches it),
    // locked objects aside.
    EXPECT_EQ(frame->GetWrapRedrawRect(nullptr), enclosing->m_rcBounds);
    enclosing->m_bLocked = 1;
    wrapping->m_bLocked = 1;
    EXPECT_EQ(frame->GetWrapRedrawRect(nullptr), frame->m_rcBounds);
}

TEST_F(FrameWrapRegion, APictureOfTheSelectionWrapsAroundTheSelectedObjectsAlone)
{
    auto addWrapping = [&](const CRect& r) {
        auto* rect = new CDrawRectCurve(r + origin);
        rect->SetCornersFromBounds();
        rect->m_nWrapMode = 1;
        rect->RecalcBounds();
        doc.Add(rect);
        return rect;
    };
    addWrapping(CRect(500, 1500, 1500, 2500));
    CDrawRectCurve* selected = addWrapping(CRect(3000, 1500, 4500, 2500));
    StateView view;
    view.AddToSelectionList(frame);
    view.AddToSelectionList(selected);

    // Drawing on the screen, and exporting the whole page: both wrap.
    EXPECT_EQ(frame->PrepareWrapRegion(&view), 3);
    view.renderingExport = TRUE;
    EXPECT_EQ(frame->PrepareWrapRegion(&view), 3);
    view.selectionOnly = TRUE;
    ASSERT_EQ(frame->PrepareWrapRegion(&view), 2);
    EXPECT_EQ(static_cast<const CWrapOutline*>(frame->flowRegion->outlines[0])->bounds, selected->m_rcBounds);
    // The selection-only flag alone, outside an export, changes nothing.
    view.renderingExport = FALSE;
    EXPECT_EQ(frame->PrepareWrapRegion(&view), 3);
}

TEST_F(FrameWrapRegion, AFrameShapeAlwaysFlowsItsTextWithinItself)
{
    // A triangle inside the frame's rectangle.
    const POINT a = {1000 + origin.x, 3000 + origin.y};
    const POINT b = {2500 + origin.x, 1000 + origin.y};
    const POINT c = {4000 + origin.x, 3000 + origin.y};
    CBezierSegment sides[3] = {};
    const POINT ends[4] = {a, b, c, a};
    for (int i = 0; i < 3; ++i) {
        sides[i].kind = SEG_LINE_CUSP;
        sides[i].start = sides[i].control1 = ends[i];
        sides[i].control2 = sides[i].end = ends[i + 1];
    }
    frame->SetFrameShape(new CShapeCurve(sides, 3));

    // Nothing overlaps: one outline, the shape's own, and it counts as no wrapping object.
    ASSERT_EQ(frame->PrepareWrapRegion(nullptr), 1);
    ASSERT_NE(frame->flowRegion, nullptr);
    const auto* own = static_cast<const CWrapOutline*>(frame->flowRegion->outlines[0]);
    EXPECT_EQ(own->wrapMode, 2);
    EXPECT_EQ(own->path.GetSegmentCount(), 3);
    EXPECT_EQ(own->bounds, frame->m_rcBounds);
    EXPECT_FALSE(frame->HasNoWrapOutlines(nullptr));
    EXPECT_FALSE(frame->HasWrappingObjects(nullptr));
}

}  // namespace text_frame_draw_tests
