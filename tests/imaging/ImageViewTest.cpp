// A picture in a real view: with the rotate tool its centre handle is the view's rotation
// centre, which the corners turn about.
#include <gtest/gtest.h>

#include "commands/TelvaView.h"
#include "imaging/Image.h"
#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "tests/model/ViewTestSupport.h"

namespace image_view_tests {

TEST(PictureInView, TheRotateToolsCentreHandleIsTheViewsRotationCentre)
{
    ViewWindow window;
    window.Resize(400, 300);
    auto* image = new CImage(CRect(1000, 1000, 3000, 2000), "", window.doc);
    window.doc->Add(image);
    window.view->Select(image, FALSE);
    CCurrentTool::Set(CCurrentTool::kRotateTool);
    window.view->SetRotationCentre(CPoint(5000, 400));
    EXPECT_EQ(image->GetPictureHandle(5, window.view), CPoint(5000, 400));
    EXPECT_EQ(image->GetPictureHandle(2, window.view), image->m_ptCorners[1]);
    EXPECT_EQ(image->HitTest(5000, 400, window.view, TRUE, nullptr), 5);
    CCurrentTool::Set(CCurrentTool::kSelectTool);
}

}  // namespace image_view_tests
