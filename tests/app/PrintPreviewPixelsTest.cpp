// Print Preview in the started program shows what prints, at its own scale: hairline and
// one-pixel outlines stay unbroken at every zoom, and a conical gradient keeps its slices.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include <QColor>
#include <QImage>

#include "platform/res/FrameworkIds.h"
#include "platform/ui/PreviewView.h"
#include "tests/app/PreviewSheet.h"
#include "tests/app/StartedProgram.h"

namespace print_preview_pixels_tests {

namespace {

constexpr int kDesk = 16;   // the grey margin around the shown page

// The shown page of a one-page preview, and where a point of the page (twips) shows on it.
struct ShownPage {
    QImage image;
    double scale;   // shown pixels per twip

    QPointF At(double x, double y) const { return {kDesk + x * scale, kDesk + y * scale}; }
    bool Dark(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 160;
    }
    // A dark pixel at the point or one of its eight neighbours.
    bool DarkNear(QPointF p) const
    {
        const int x = int(std::lround(p.x())), y = int(std::lround(p.y()));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (Dark(x + dx, y + dy))
                    return true;
        return false;
    }
    // The first place along the segment (twips) where the outline shows no dark pixel; the
    // ends are left out, where corners join.
    std::string GapAlong(POINT a, POINT b) const
    {
        const QPointF from = At(a.x, a.y), to = At(b.x, b.y);
        const int steps = int(std::max(std::fabs(to.x() - from.x()), std::fabs(to.y() - from.y())));
        for (int i = 2; i <= steps - 2; ++i) {
            const QPointF p = from + (to - from) * (double(i) / steps);
            if (!DarkNear(p))
                return "a gap at (" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")";
        }
        return steps < 8 ? "the outline is too short to judge" : "";
    }
    QRgb ColourAt(QPointF p) const { return image.pixel(int(p.x()), int(p.y())); }
};

int ColourDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

class PrintPreviewPixelsTest : public StartedProgram {
protected:
    void TearDown() override
    {
        if (CPreviewView* preview = CPreviewView::Current())
            preview->OnPreviewClose();
        StartedProgram::TearDown();
    }

    ShownPage Shown(CPreviewView& preview)
    {
        ShownPage shown{preview.GetShownImage(), 0};
        shown.scale = double(shown.image.width() - 2 * kDesk) / Document()->GetPageSize().cx;
        return shown;
    }
};

}  // namespace

// Every edge of the hairline and one-pixel rectangles and of the hairline parallelogram shows
// without a gap, fitted and at both zooms.
TEST_F(PrintPreviewPixelsTest, ThinOutlinesShowUnbrokenAtEveryZoom)
{
    preview_sheet::AddSheet(*Document());
    Command(ID_FILE_PRINT_PREVIEW);
    CPreviewView* preview = CPreviewView::Current();
    ASSERT_NE(nullptr, preview);
    for (const char* zoom : {"fitted", "middle", "zoomed in"}) {
        const ShownPage shown = Shown(*preview);
        for (const preview_sheet::OutlinedRect& r : preview_sheet::kRects) {
            const POINT c[4] = {{r.place.left, r.place.top}, {r.place.right, r.place.top},
                                {r.place.right, r.place.bottom}, {r.place.left, r.place.bottom}};
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ("", shown.GapAlong(c[i], c[(i + 1) % 4]))
                    << zoom << ": edge " << i << " of the rectangle of width " << r.width;
        }
        const POINT* p = preview_sheet::kParallelogram;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ("", shown.GapAlong(p[i], p[(i + 1) % 4])) << zoom << ": edge " << i << " of the parallelogram";
        shown.image.save(QString("/tmp/quillomark-preview-%1.png").arg(zoom));   // to look at when a check fails
        preview->OnZoomIn();
    }
}

// A conical gradient's colour turns with the angle around its centre and stays the same along
// each ray; a linear one would change along the rays.
TEST_F(PrintPreviewPixelsTest, ConicalGradientTurnsAroundItsCentre)
{
    preview_sheet::AddSheet(*Document());
    // Drawn on the screen first, as the user sees it before choosing Print Preview.
    View()->Invalidate(FALSE);
    ProcessEventsUntilPainted();
    Command(ID_FILE_PRINT_PREVIEW);
    CPreviewView* preview = CPreviewView::Current();
    ASSERT_NE(nullptr, preview);
    for (const char* zoom : {"fitted", "zoomed in"}) {
        const ShownPage shown = Shown(*preview);
        shown.image.save(QString("/tmp/quillomark-preview-conical-%1.png").arg(zoom));
        const RECT& g = preview_sheet::kConical;
        const double cx = (g.left + g.right) / 2.0, cy = (g.top + g.bottom) / 2.0, radius = (g.right - g.left) / 2.0;
        int widest = 0;
        QRgb first = 0;
        for (int degrees = 5; degrees < 360; degrees += 30) {
            const double a = degrees * M_PI / 180;
            const QRgb inner = shown.ColourAt(shown.At(cx + 0.3 * radius * std::cos(a), cy + 0.3 * radius * std::sin(a)));
            const QRgb outer = shown.ColourAt(shown.At(cx + 0.8 * radius * std::cos(a), cy + 0.8 * radius * std::sin(a)));
            EXPECT_LE(ColourDistance(inner, outer), 40) << zoom << ": along the ray at " << degrees << " degrees";
            if (degrees == 5)
                first = inner;
            widest = std::max(widest, ColourDistance(first, inner));
        }
        EXPECT_GT(widest, 120) << zoom << ": the colour hardly turns around the centre";
        preview->OnZoomIn();
        preview->OnZoomIn();
    }
}

}  // namespace print_preview_pixels_tests
