// The main window as the first start shows it, grabbed to a picture: the page with its border
// and shadow where the view's mapping puts it, the rulers along the view, the docked toolbars
// where their rectangles are.
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "app/SplitFrame.h"
#include "platform/gdi/SysColors.h"
#include "platform/ui/MDIChildWnd.h"
#include "tests/app/StartedProgram.h"

namespace start_up_screen_tests {

namespace {

class StartUpScreenTest : public StartedProgram {
protected:
    QImage Picture(CWnd* pWnd) const
    {
        return pWnd->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // A window's rectangle (screen coordinates) in the main window's picture.
    QRect InFramePicture(const CRect& screen) const
    {
        const QPoint topLeft = MainFrame()->GetWidget()->mapFromGlobal(QPoint(screen.left, screen.top));
        return QRect(topLeft, QSize(screen.Width(), screen.Height()));
    }

    QRect WindowInFramePicture(CWnd* pWnd) const
    {
        CRect rect;
        pWnd->GetWindowRect(&rect);
        return InFramePicture(rect);
    }

    // The view's client point in the main window's picture.
    QPoint ViewPointInFramePicture(CPoint point) const
    {
        View()->ClientToScreen(&point);
        return MainFrame()->GetWidget()->mapFromGlobal(QPoint(point.x, point.y));
    }

    static COLORREF ColourAt(const QImage& picture, QPoint at)
    {
        const QRgb rgb = picture.pixel(at);
        return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
    }

    static int ColourCount(const QImage& picture, const QRect& area)
    {
        std::vector<QRgb> seen;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (std::find(seen.begin(), seen.end(), picture.pixel(x, y)) == seen.end())
                    seen.push_back(picture.pixel(x, y));
        return static_cast<int>(seen.size());
    }

    static int DifferingPixels(const QImage& a, const QImage& b)
    {
        int count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        return count;
    }

    // The main window's picture shows the window's own picture where its rectangle is, as far
    // as its parent shows it. Docked bars overlap their dock bar's edges and the next row by
    // their 2-pixel border, so those are left out; a bar longer than the window is cut off at
    // the window's edge.
    void ExpectShownWhereItIs(const QImage& frame, CWnd* pWnd, const char* what) const
    {
        const QRect where = WindowInFramePicture(pWnd);
        const QRect shown = (where & WindowInFramePicture(pWnd->GetParent()) & frame.rect()).adjusted(0, 0, 0, -2);
        ASSERT_GE(shown.width(), (where & frame.rect()).width() - 4) << what;
        ASSERT_GE(shown.height(), where.height() - 4) << what;
        const QImage own = Picture(pWnd);
        ASSERT_EQ(own.size(), where.size()) << what;
        const QImage ownShown = own.copy(shown.translated(-where.topLeft()));
        EXPECT_EQ(DifferingPixels(frame.copy(shown), ownShown), 0) << what;
        EXPECT_GT(ColourCount(ownShown, ownShown.rect()), 1) << what << " is blank";
    }
};

TEST_F(StartUpScreenTest, ThePageAndItsBorderAreWhereTheViewMapsThem)
{
    const QImage frame = Picture(MainFrame());
    ASSERT_FALSE(frame.isNull());
    // Kept outside the test's folder for a person to look at.
    frame.save("/tmp/quillomark-startup-screen.png");

    CTelvaDoc* pDoc = Document();
    CRect page = pDoc->GetLeftFrame();
    View()->DocToClientRect(page);
    CRect client;
    View()->GetClientRect(&client);
    ASSERT_TRUE(client.PtInRect(page.TopLeft())) << "the page's corner is out of sight";

    const COLORREF border = GetSysColor(COLOR_WINDOWFRAME);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF paper = pDoc->GetPaperColor();
    const CPoint middle = page.CenterPoint();
    auto at = [&](int x, int y) { return ColourAt(frame, ViewPointInFramePicture(CPoint(x, y))); };
    EXPECT_EQ(at(page.left, page.top), border);
    EXPECT_EQ(at(middle.x, page.top), border);
    EXPECT_EQ(at(page.left, middle.y), border);
    EXPECT_EQ(at(page.left + 3, page.top + 3), paper);
    EXPECT_EQ(at(page.left - 3, page.top + 3), paper);
    // At Page Width the page's top may stand at the view's top edge.
    if (client.PtInRect(CPoint(page.left + 3, page.top - 3))) {
        EXPECT_EQ(at(page.left + 3, page.top - 3), paper);
    }
    if (client.PtInRect(CPoint(page.right + 3, middle.y))) {
        EXPECT_EQ(at(page.right, middle.y), border);
        EXPECT_EQ(at(page.right + 1, middle.y), shadow);
        // The shadow starts below the top corner.
        EXPECT_EQ(at(page.right + 1, page.top), paper);
    }
    if (client.PtInRect(CPoint(middle.x, page.bottom + 3))) {
        EXPECT_EQ(at(middle.x, page.bottom), border);
        EXPECT_EQ(at(middle.x, page.bottom + 1), shadow);
    }
}

TEST_F(StartUpScreenTest, TheRulersRunAlongTheTopAndLeftOfTheView)
{
    const QImage frame = Picture(MainFrame());
    CSplitFrame* pChild = dynamic_cast<CSplitFrame*>(MainFrame()->MDIGetActive());
    ASSERT_NE(pChild, nullptr);
    CRect viewRect;
    View()->GetWindowRect(&viewRect);
    const QRect view = InFramePicture(viewRect);
    const QRect horz = WindowInFramePicture(&pChild->m_wndHorzRuler);
    const QRect vert = WindowInFramePicture(&pChild->m_wndVertRuler);
    ASSERT_TRUE(pChild->m_wndHorzRuler.IsWindowVisible());
    ASSERT_TRUE(pChild->m_wndVertRuler.IsWindowVisible());

    EXPECT_EQ(horz.bottom() + 1, view.top());
    EXPECT_LE(horz.left(), view.left());
    EXPECT_GE(horz.right(), view.right());
    EXPECT_EQ(vert.right() + 1, view.left());
    EXPECT_GE(vert.bottom(), view.bottom());
    EXPECT_EQ(vert.top(), view.top());
    ExpectShownWhereItIs(frame, &pChild->m_wndHorzRuler, "horizontal ruler");
    ExpectShownWhereItIs(frame, &pChild->m_wndVertRuler, "vertical ruler");
    ExpectShownWhereItIs(frame, View(), "view");
}

TEST_F(StartUpScreenTest, TheDockedToolbarsShowWhereTheirRectanglesAre)
{
    const QImage frame = Picture(MainFrame());
    CRect viewRect;
    View()->GetWindowRect(&viewRect);
    const QRect view = InFramePicture(viewRect);
    CMainFrame* pFrame = MainFrame();
    struct Bar {
        CToolBar* bar;
        const char* name;
    };
    const Bar bars[] = {
        {&pFrame->m_standardBar, "Standard"},
        {&pFrame->m_formattingBar, "Formatting"},
        {&pFrame->m_drawingBar, "Drawing"},
        {&pFrame->m_alignBar, "Align and Distribute"},
        {&pFrame->m_autoshapeBar, "Autoshape"},
    };
    for (const Bar& b : bars) {
        ASSERT_TRUE(b.bar->IsVisible()) << b.name;
        ASSERT_FALSE(b.bar->IsFloating()) << b.name;
        EXPECT_FALSE(WindowInFramePicture(b.bar).intersects(view)) << b.name;
        ExpectShownWhereItIs(frame, b.bar, b.name);
    }
    // Standard above Formatting, both above the view.
    const QRect standard = WindowInFramePicture(&pFrame->m_standardBar);
    const QRect formatting = WindowInFramePicture(&pFrame->m_formattingBar);
    EXPECT_LE(standard.bottom(), view.top());
    EXPECT_LE(formatting.bottom(), view.top());
}

}  // namespace

}  // namespace start_up_screen_tests
