#include <gtest/gtest.h>

#include <QRegion>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/WideLines.h"

namespace wide_line_tests {

namespace {

QRegion EllipseAt(int width, const QPoint& centre)
{
    HRGN handle = CreateEllipticRgn(-(width / 2), -(width / 2), (width + 1) / 2 + 1, (width + 1) / 2 + 1);
    QRegion pixels;
    if (GdiRegion* r = GdiCast<GdiRegion>(handle, OBJ_REGION))
        pixels = r->region.translated(centre);
    DeleteObject(handle);
    return pixels;
}

}  // namespace

// Pens thousands of pixels wide make their round ends for the visible rows only; the pixels must
// still be those of the whole elliptic region, at its top, middle and bottom rows.
TEST(WideLineTest, RoundEndsOfVeryWidePensKeepTheEllipseRegionsPixels)
{
    GdiWideLinePen pen;
    pen.cap = GdiWideLinePen::round;
    for (int width : {5000, 5001}) {
        pen.width = width;
        const QRegion whole = EllipseAt(width, QPoint(0, 0)) | EllipseAt(width, QPoint(1, 0)) |
                              QRegion(QRect(0, -(width / 2), 1, width));
        for (const QRect& visible : {QRect(-3000, -2600, 6000, 120), QRect(-100, -10, 300, 20),
                                     QRect(-3000, 2440, 6000, 200), QRect(2400, -400, 200, 800)}) {
            const QRegion drawn = GdiWideLineRegion(pen, {QPoint(0, 0), QPoint(1, 0)}, false, visible);
            const QRegion expected = whole & visible;
            EXPECT_FALSE(expected.isEmpty()) << width;
            EXPECT_TRUE(drawn.xored(expected).isEmpty()) << width << " in " << visible.y() << ", " << visible.height();
        }
    }
}

}  // namespace wide_line_tests
