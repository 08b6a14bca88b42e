// The auto-shape in a real view: its properties toggle the rotate tool, and in that tool its
// centre handle is the view's rotation centre.
#include <gtest/gtest.h>

#include "commands/TelvaView.h"
#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "shapes/DrawAutoShape.h"
#include "tests/model/ViewTestSupport.h"

namespace draw_auto_shape_view_tests {

namespace {

class AutoShapeInView : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.Resize(400, 300);
        shape = new CDrawAutoShape(CRect(1000, 1000, 3000, 2000));
        shape->m_kind = 49;
        // The kind is assigned after construction, so the corners are set up again for it.
        shape->ResetCorners();
        window.doc->Add(shape);
        view.Select(shape, FALSE);
    }
    // The current tool is global, so it is put back here to keep one test's choice from reaching
    // the next.
    void TearDown() override { CCurrentTool::Set(CCurrentTool::kSelectTool); }

    ViewWindow window;
    // Must stay below the window: members are initialized in order of declaration, and this
    // reference is bound through it.
    CTelvaView& view = *window.view;
    CDrawAutoShape* shape = nullptr;
};

}  // namespace

TEST_F(AutoShapeInView, PropertiesToggleTheRotateToolAndEnterRotateModeOnlyEnters)
{
    CCurrentTool::Set(CCurrentTool::kSelectTool);
    shape->OnEditProperties(&view);
    EXPECT_EQ(CCurrentTool::Get(), CCurrentTool::kRotateTool);
    shape->OnEditProperties(&view);
    EXPECT_EQ(CCurrentTool::Get(), CCurrentTool::kSelectTool);
    // Any other tool stays.
    CCurrentTool::Set(CCurrentTool::kZoomTool);
    shape->OnEditProperties(&view);
    EXPECT_EQ(CCurrentTool::Get(), CCurrentTool::kZoomTool);

    CCurrentTool::Set(CCurrentTool::kSelectTool);
    shape->EnterRotateMode(&view);
    EXPECT_EQ(CCurrentTool::Get(), CCurrentTool::kRotateTool);
    // A second call must not switch back, unlike the toggle above.
    shape->EnterRotateMode(&view);
    EXPECT_EQ(CCurrentTool::Get(), CCurrentTool::kRotateTool);
}

TEST_F(AutoShapeInView, TheRotateToolsCentreHandleIsTheViewsRotationCentre)
{
    shape->EnterRotateMode(&view);
    ASSERT_EQ(CCurrentTool::Get(), CCurrentTool::kRotateTool);
    // This point lies outside the frame (1000, 1000)-(3000, 2000), whose own centre is (2000,
    // 1500), so a handle placed at the frame's centre could not pass.
    view.SetRotationCentre(CPoint(4000, 500));
    EXPECT_EQ(shape->GetShapeHandle(5, &view), CPoint(4000, 500));
    // Handle numbers start at 1 and corner indices at 0. Corner handles are unaffected by the
    // moved rotation centre.
    EXPECT_EQ(shape->GetShapeHandle(1, &view), shape->m_corners[0]);
    const CPoint centre = shape->GetShapeHandle(5, &view);
    // Hit testing has to find the same moved centre that the handle query reports.
    EXPECT_EQ(shape->HitTest(centre.x, centre.y, &view, TRUE, nullptr), 5);
}

}  // namespace draw_auto_shape_view_tests
