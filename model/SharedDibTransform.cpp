// The shared bitmap's geometric transforms of device bitmaps: stretching, mirroring, shears that
// move the picture's corner points, rotations by inverse mapping and by three shears, and the
// analysis of the corner parallelogram into size, rotation and skew.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/DrawUtils.h"
#include "model/SharedDib.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/win/Arithmetic.h"

namespace {

// The program's angle constants.
constexpr double kPi = 3.1415926;
// RotateByShears and RenderTransformed compare angles with these rounded values directly, so an
// exact half turn is 3.1415926 and not a longer pi.
constexpr double kHalfPi = 1.5707963;
constexpr double kThreeHalfPi = 4.7123889;
constexpr double kTwoPi = 6.2831852;
constexpr int kMillion = 1000000;
constexpr DWORD kWhite = 0x00FFFFFF;

// sin(i degrees) x 1,000,000, rounded.
const int kSineMillionths[91] = {
    0,      17452,  34899,  52336,  69756,  87156,  104528, 121869, 139173, 156434, 173648, 190809, 207912,
    224951, 241922, 258819, 275637, 292372, 309017, 325568, 342020, 358368, 374607, 390731, 406737, 422618,
    438371, 453990, 469472, 484810, 500000, 515038, 529919, 544639, 559193, 573576, 587785, 601815, 615661,
    629320, 642788, 656059, 669131, 681998, 694658, 707107, 719340, 731354, 743145, 754710, 766044, 777146,
    788011, 798636, 809017, 819152, 829038, 838671, 848048, 857167, 866025, 874620, 882948, 891007, 898794,
    906308, 913545, 920505, 927184, 933580, 939693, 945519, 951057, 956305, 961262, 965926, 970296, 974370,
    978148, 981627, 984808, 987688, 990268, 992546, 994522, 996195, 997564, 998630, 999391, 999848, 1000000,
};

BOOL ReadBitmapInfo(CBitmap* pBitmap, BITMAP* pInfo)
{
    *pInfo = {};
    return pBitmap && pBitmap->GetSafeHandle() && pBitmap->GetBitmap(pInfo) != 0;
}

CPoint CentreOf(int width, int height)
{
    // MulDiv rounds to nearest: a width of 5 gives column 2, and a width of 4 gives 1.5 and so
    // column 2 as well.
    return CPoint(MulDiv(width - 1, 1, 2), MulDiv(height - 1, 1, 2));
}

// Makes the destination a white bitmap of that size in the source's format; FALSE when it cannot.
BOOL MakeWhiteBitmap(CDC* pDC, CBitmap* pBitmap, const BITMAP& format, int width, int height)
{
    // The old bitmap goes before the size is tested, so a failed call leaves pBitmap empty.
    pBitmap->DeleteObject();
    if (width <= 0 || height <= 0 ||
        !pBitmap->CreateBitmap(width, height, format.bmPlanes, format.bmBitsPixel, nullptr))
        return FALSE;
    // CreateBitmap without bits leaves the pixels undefined, so they are painted here.
    CBitmap* pOld = pDC->SelectObject(pBitmap);
    pDC->PatBlt(0, 0, width, height, WHITENESS);
    pDC->SelectObject(pOld);
    return TRUE;
}

// Both bitmaps selected into their DCs while the object lives.
class BitmapPair {
public:
    // GDI holds a bitmap in one memory DC at a time, so the two DCs must differ and neither bitmap
    // may be selected elsewhere.
    BitmapPair(CDC* pSrcDC, CBitmap* pSrc, CDC* pDstDC, CBitmap* pDst)
        : m_pSrcDC(pSrcDC), m_pDstDC(pDstDC), m_pOldSrc(pSrcDC->SelectObject(pSrc)),
          m_pOldDst(pDstDC->SelectObject(pDst))
    {
    }
    ~BitmapPair()
    {
        // Putting the previous bitmaps back frees pSrc and pDst to be deleted or selected
        // elsewhere, as the next shear in a chain does.
        m_pSrcDC->SelectObject(m_pOldSrc);
        m_pDstDC->SelectObject(m_pOldDst);
    }
    BitmapPair(const BitmapPair&) = delete;
    BitmapPair& operator=(const BitmapPair&) = delete;

private:
    CDC* m_pSrcDC;
    CDC* m_pDstDC;
    CBitmap* m_pOldSrc;
    CBitmap* m_pOldDst;
};

// Fills the destination (already made white) by inverse mapping: each destination pixel whose
// position, turned back, falls on the source takes that source pixel. The mapping is the general
// one, so quarter turns and no turn at all draw as well as any other angle.
BOOL MapRotation(CDC* pSrcDC, CBitmap* pSrc, CDC* pDstDC, CBitmap* pDst, const BITMAP& source, double sine,
                 double cosine, const CSharedDib::RotatedCorners& corners, BOOL bClamp)
{
    const int w = source.bmWidth;
    const int h = source.bmHeight;
    const CPoint centre = CentreOf(w, h);
    // The bounds hold pixel positions, not edges: columns 0 to 3 have a Width() of 3 but need 4
    // pixels.
    const int dw = corners.bounds.Width() + 1;
    const int dh = corners.bounds.Height() + 1;
    const std::vector<DWORD> from = CSharedDib::ReadBitmapPixels(pSrcDC->GetSafeHdc(), *pSrc, w, h);
    if (from.empty())
        return FALSE;
    std::vector<DWORD> to(static_cast<size_t>(dw) * static_cast<size_t>(dh), kWhite);
    for (int i = 0; i < dh; ++i) {
        for (int x = 0; x < dw; ++x) {
            // Adding the origin undoes the move made by FinishCorners; u and v are then distances
            // from the centre of the turn.
            const double u = x + corners.origin.x - centre.x;
            const double v = i + corners.origin.y - centre.y;
            // The inverse of the turn in GetRotatedCorners. With sine 1 and cosine 0, a pixel 10
            // above the centre has u = 0, v = -10 and reads from fx = 10, fy = 0, the source pixel
            // 10 to the right.
            const float fx = static_cast<float>(u * cosine - v * sine);
            const float fy = static_cast<float>(u * sine + v * cosine);
            // Only positions on the source picture, to the nearest pixel.
            if (fx + centre.x < -0.5f || fx + centre.x >= w - 0.5f || fy + centre.y < -0.5f ||
                fy + centre.y >= h - 0.5f)
                continue;
            int column = CSharedDib::RoundFloat(fx) + centre.x;
            int row = CSharedDib::RoundFloat(fy) + centre.y;
            // An index that rounding pushes over the edge is pulled back with bClamp; without it
            // the test below leaves that pixel white.
            if (bClamp) {
                column = std::clamp(column, 0, w - 1);
                row = std::clamp(row, 0, h - 1);
            }
            if (column < 0 || column >= w || row < 0 || row >= h)
                continue;
            to[static_cast<size_t>(i) * dw + x] = from[static_cast<size_t>(row) * w + column];
        }
    }
    CSharedDib::WriteBitmapPixels(pDstDC->GetSafeHdc(), *pDst, to, dw, dh);
    return TRUE;
}

BOOL RotateWith(CDC* pSrcDC, CBitmap* pSrc, CDC* pDstDC, CBitmap* pDst, double sine, double cosine,
                const CSharedDib::RotatedCorners& corners, BOOL bClamp)
{
    BITMAP source;
    if (!pDst || !ReadBitmapInfo(pSrc, &source))
        return FALSE;
    // From here on a failure leaves pDst without its old picture.
    if (!MakeWhiteBitmap(pDstDC, pDst, source, corners.bounds.Width() + 1, corners.bounds.Height() + 1))
        return FALSE;
    return MapRotation(pSrcDC, pSrc, pDstDC, pDst, source, sine, cosine, corners, bClamp);
}

// The bounds of the four points, the first point's coordinates to start with.
CRect BoundsOf(const CPoint* points)
{
    CRect bounds(points[0].x, points[0].y, points[0].x, points[0].y);
    for (int i = 1; i < 4; ++i) {
        bounds.left = std::min<LONG>(bounds.left, points[i].x);
        bounds.top = std::min<LONG>(bounds.top, points[i].y);
        bounds.right = std::max<LONG>(bounds.right, points[i].x);
        bounds.bottom = std::max<LONG>(bounds.bottom, points[i].y);
    }
    return bounds;
}

// Moves the corners so that their bounds start at (0, 0) and picks the extreme ones.
void FinishCorners(CSharedDib::RotatedCorners& result)
{
    const CRect bounds = BoundsOf(result.corners);
    // Kept because MapRotation and SkewRotateBlocks need it to convert between moved and original
    // coordinates.
    result.origin = CPoint(bounds.left, bounds.top);
    result.bounds = CRect(0, 0, bounds.Width(), bounds.Height());
    for (CPoint& corner : result.corners)
        corner -= result.origin;
    // The strict comparisons let the earlier corner win a tie: for an unturned rectangle top and
    // left are corner 0, right is corner 1 and bottom is corner 2.
    result.top = result.bottom = result.left = result.right = result.corners[0];
    for (int i = 1; i < 4; ++i) {
        const CPoint& p = result.corners[i];
        if (p.y < result.top.y)
            result.top = p;
        if (p.y > result.bottom.y)
            result.bottom = p;
        if (p.x < result.left.x)
            result.left = p;
        if (p.x > result.right.x)
            result.right = p;
    }
}

// The destination of a shear from the sheared corners: their bounds from (0, 0), grown to odd
// extents so that the new picture has a middle pixel, and that middle.
void SkewedBounds(const CPoint* points, CPoint& newCentre, CRect& dest)
{
    const CRect bounds = BoundsOf(points);
    // Bounds 12 wide give 11, which stays; bounds 11 wide give 10 and then 11. Both have their
    // middle at column 5. Bounds without width give -1, which MakeWhiteBitmap refuses.
    dest = CRect(0, 0, bounds.Width() - 1, bounds.Height() - 1);
    if (dest.right % 2 == 0)
        ++dest.right;
    if (dest.bottom % 2 == 0)
        ++dest.bottom;
    newCentre = CPoint(dest.right / 2, dest.bottom / 2);
}

// Clockwise on the screen from the top left. GetTransformParams counts on this order: corner 3 is
// the bottom left, with 0 above it and 2 to its right.
void RectangleCorners(const CRect& r, CPoint* corners)
{
    corners[0] = CPoint(r.left, r.top);
    corners[1] = CPoint(r.right, r.top);
    corners[2] = CPoint(r.right, r.bottom);
    corners[3] = CPoint(r.left, r.bottom);
}

}  // namespace

// ---- Stretching and mirroring ---------------------------------------------------------------------

BOOL CSharedDib::StretchBitmap(CDC* pSrcDC, CBitmap* pSrc, CDC* pDstDC, CBitmap* pDst, int width, int height)
{
    BITMAP source;
    if (!pDst || !ReadBitmapInfo(pSrc, &source))
        return FALSE;
    pDst->DeleteObject();
    if (!pDst->CreateBitmap(width, height, source.bmPlanes, source.bmBitsPixel, nullptr))
        return FALSE;
    // No white fill is needed, since the stretch covers the whole destination. How pixels are
    // merged or repeated follows the stretch mode set in pDstDC.
    BitmapPair pair(pSrcDC, pSrc, pDstDC, pDst);
    pDstDC->StretchBlt(0, 0, width, height, pSrcDC, 0, 0, source.bmWidth, source.bmHeight, SRCCOPY);
    return TRUE;
}

BOOL CSharedDib::MirrorBitmap(CDC* pSrcDC, CBitmap* pSrc, CDC* pDstDC, CBitmap* pDst, BOOL bLeftRight)
{
    BITMAP source;
    if (!pDst || !ReadBitmapInfo(pSrc, &source))
        return FALSE;
    const int w = source.bmWidth;
    const int h = source.bmHeight;
    if (!MakeWhiteBitmap(pDstDC, pDst, source, w, h))
        return FALSE;
    BitmapPair pair(pSrcDC, pSrc, pDstDC, pDst);
    // Strips one pixel wide are copied in reverse order: with w = 4, columns 0 to 3 take source
    // columns 3, 2, 1 and 0.
    if (bLeftRight) {
        for (int i = 0; i < w; ++i)
            pDstDC->BitBlt(i, 0, 1, h, pSrcDC, w - 1 - i, 0, SRCCOPY);
    } else {
        for (int j = 0; j < h; ++j)
            pDstDC->BitBlt(0, j, w, 1, pSrcDC, 0, h - 1 - j, SRCCOPY);
    }
    return TRUE;
}

// ---- Shears ---------------------------------------------------------------------------------------

void CSharedDib::GetSkewedBoundsH(double tangent, CPoint centre, CPoint& newCentre, CRect& dest) const
{
    // Works on m_corners, not on the bitmap's rectangle, so the corners must already describe the
    // source picture. With a tangent of 0.5 a corner 10 below the centre moves 5 left, and one 10
    // above moves 5 right.
    CPoint points[4];
    for (int i = 0; i < 4; ++i)
        points[i] = CPoint(m_corners[i].x - RoundDouble(tangent * (m_corners[i].y - centre.y)), m_corners[i].y);
    SkewedBounds(points, newCentre, dest);
}

// The same with the axes exchanged: a positive tangent raises corners right of the centre and
// lowers those left of it.
void CSharedDib::GetSkewedBoundsV(double tangent, CPoint centre, CPoint& newCentre, CRect& dest) const
{
    CPoint points[4];
    for (int i = 0; i < 4; ++i)
        points[i] = CPoint(m_corners[i].x, m_corners[i].y - RoundDouble(tangent * (m_corners[i].x - centre.x)));
    SkewedBounds(points, newCentre, dest);
}

// Shears pSrc into a new pDst and then carries m_corners along, so that shears can follow one
// another. A failure returns before the corners change.
int CSharedDib::ApplyShear(CDC* pSrcDC, CBitmap* pSrc, CDC* pDstDC, CBitmap* pDst, double tangent, BOOL bVertical)
{
    BITMAP source;
    if (!pDst || !ReadBitmapInfo(pSrc, &source))
        return FALSE;
    const int w = source.bmWidth;
    const int h = source.bmHeight;
    const CPoint centre = CentreOf(w, h);
    CPoint newCentre;
    CRect dest;
    if (bVertical)
        GetSkewedBoundsV(tangent, centre, newCentre, dest);
    else
        GetSkewedBoundsH(tangent, centre, newCentre, dest);
    if (!MakeWhiteBitmap(pDstDC, pDst, source, dest.right, dest.bottom))
        return FALSE;
    const CPoint offset = newCentre - centre;
    {
        BitmapPair pair(pSrcDC, pSrc, pDstDC, pDst);
        if (bVertical) {
            // Each column moves as one strip by whole pixels, so no colours are blended; what the
            // strips leave uncovered stays white.
            for (int x = 0; x < w; ++x)
                pDstDC->BitBlt(x + offset.x, offset.y - RoundDouble(tangent * (x - centre.x)), 1, h, pSrcDC, x, 0,
                               SRCCOPY);
        } else {
            for (int y = 0; y < h; ++y)
                pDstDC->BitBlt(offset.x - RoundDouble(tangent * (y - centre.y)), y + offset.y, w, 1, pSrcDC, 0, y,
                               SRCCOPY);
        }
    }
    for (CPoint& corner : m_corners) {
        if (bVertical) {
            // The order matters: y is sheared by the old x. Moving x first would add its offset to
            // the distance from the centre.
            corner.y += offset.y - RoundDouble(tangent * (corner.x - centre.x));
            corner.x += offset.x;
        } else {
            corner.x += offset.x - RoundDouble(tangent * (corner.y - centre.y));
            corner.y += offset.y;
        }
    }
    return TRUE;
}

BOOL CSharedDib::SkewHorizontal(CDC* pSrcDC, CBitmap* pSrc, CDC* pDstDC, CBitmap* pDst, double tangent)
{
    return ApplyShear(pSrcDC, pSrc, pDstDC, pDst, tangent, FALSE);
}

BOOL CSharedDib::SkewVertical(CDC* pSrcDC, CBitmap* pSrc, CDC* pDstDC, CBitmap* pDst, double tangent)
{
    return ApplyShear(pSrcDC, pSrc, pDstDC, pDst, tangent, TRUE);
}

// ---- Rotations ------------------------------------------------------------------------------------

CSharedDib::RotatedCorners CSharedDib::GetRotatedCorners(double angle, CPoint centre, const CRect& source)
{
    // A positive angle turns counter-clockwise on the screen, where y grows downwards: with sine 1
    // and cosine 0 a corner 10 right of the centre lands 10 above it. The distance from the centre
    // is truncated towards zero, not the final position.
    const double s = std::sin(angle);
    const double c = std::cos(angle);
    CPoint corners[4];
    RectangleCorners(source, corners);
    RotatedCorners result;
    for (int i = 0; i < 4; ++i) {
        const double dx = corners[i].x - centre.x;
        const double dy = corners[i].y - centre.y;
        result.corners[i] = CPoint(centre.x + static_cast<int>(std::trunc(dx * c + dy * s)),
                                   centre.y + static_cast<int>(std::trunc(dy * c - dx * s)));
    }
    FinishCorners(result);
    return result;
}

CSharedDib::RotatedCorners CSharedDib::GetRotatedCornersDegrees(int degrees, CPoint centre, const CRect& source)
{
    // One turn at most is added or taken off: 380 gives 20 and -30 gives 330. Zero becomes 360,
    // which has the same sine and cosine.
    if (degrees > 359)
        degrees -= 360;
    if (degrees < 1)
        degrees += 360;
    // Held in 64 bits because a distance of 2,148 pixels times a million no longer fits in 32.
    const LONGLONG s = SinMillionths(degrees);
    const LONGLONG c = CosMillionths(degrees);
    CPoint corners[4];
    RectangleCorners(source, corners);
    RotatedCorners result;
    for (int i = 0; i < 4; ++i) {
        const LONGLONG dx = corners[i].x - centre.x;
        const LONGLONG dy = corners[i].y - centre.y;
        // Each product is truncated by itself, so a corner can differ by a pixel from
        // GetRotatedCorners: at 45 degrees dx = dy = 1 gives 0 + 0 = 0 here, but 1.41 and so 1
        // there.
        result.corners[i] = CPoint(static_cast<int>(centre.x + dy * s / kMillion + dx * c / kMillion),
                                   static_cast<int>(centre.y + dy * c / kMillion + (-dx * s) / kMillion));
    }
    FinishCorners(result);
    return result;
}

BOOL CSharedDib::RotateRadians(CDC* pSrcDC, CBitmap* pSrc, CDC* pDstDC, CBitmap* pDst, double angle)
{
    BITMAP source;
    if (!ReadBitmapInfo(pSrc, &source))
        return FALSE;
    // The rectangle joins the outermost pixels, hence the size less one; RotateWith adds the one
    // back for the destination.
    const RotatedCorners corners = GetRotatedCorners(angle, CentreOf(source.bmWidth, source.bmHeight),
                                                     CRect(0, 0, source.bmWidth - 1, source.bmHeight - 1));
    return RotateWith(pSrcDC, pSrc, pDstDC, pDst, std::sin(angle), std::cos(angle), corners, TRUE);
}

BOOL CSharedDib::RotateDegrees(CDC* pSrcDC, CBitmap* pSrc, CDC* pDstDC, CBitmap* pDst, int degrees)
{
    BITMAP source;
    if (!ReadBitmapInfo(pSrc, &source))
        return FALSE;
    const RotatedCorners corners = GetRotatedCornersDegrees(
        degrees, CentreOf(source.bmWidth, source.bmHeight), CRect(0, 0, source.bmWidth - 1, source.bmHeight - 1));
    // Sine and cosine come from the same table as the corners, so bounds and pixels agree on the
    // angle.
    return RotateWith(pSrcDC, pSrc, pDstDC, pDst, SinMillionths(degrees) / double(kMillion),
                      CosMillionths(degrees) / double(kMillion), corners, FALSE);
}

int CSharedDib::SineTableEntry(int degrees)
{
    return kSineMillionths[std::clamp(degrees, 0, 90)];
}

int CSharedDib::SinMillionths(int degrees)
{
    int sign = 1;
    // Widened before the negation, since the lowest int has no positive counterpart.
    long long a = degrees;
    if (a < 0) {
        a = -a;
        sign = -1;
    }
    a %= 360;
    // The angle is folded into the first quarter: 210 becomes 30 with the sign turned and gives
    // -500000; 120 becomes 60 and gives 866025.
    if (a > 180) {
        a -= 180;
        sign = -sign;
    }
    if (a > 90)
        a = 180 - a;
    return sign * SineTableEntry(static_cast<int>(a));
}

int CSharedDib::CosMillionths(int degrees)
{
    // The cosine is the sine 90 degrees further on: 120 becomes 210 and gives -500000. The sum is
    // formed in 64 bits so that it cannot overflow near the largest int.
    return SinMillionths(static_cast<int>((static_cast<long long>(degrees) + 90) % 360));
}

int CSharedDib::RoundDouble(double value)
{
    // A positive value rounds up from the half, so 2.5 gives 3; a negative one just drops its
    // fraction, so -2.7 gives -2. Strips, bounds and corners of a shear all use this, so they move
    // by equal amounts.
    const double whole = std::trunc(value);
    return static_cast<int>(whole) + (value - whole >= 0.5 ? 1 : 0);
}

int CSharedDib::RoundFloat(float value)
{
    const float whole = std::trunc(value);
    return static_cast<int>(whole) + (value - whole >= 0.5f ? 1 : 0);
}

// ---- The placement of the corner parallelogram -----------------------------------------------------

double CSharedDib::GetEdgeAngle(CPoint p, CPoint q, BOOL bNegateY)
{
    // The direction from q to p. atan covers only the right half, so a leftward edge adds half a
    // turn, and results run from about -pi/2 to 3pi/2. A level edge pointing left gives exactly
    // kPi, the value RotateByShears tests for.
    const double dx = static_cast<double>(p.x) - q.x;
    double dy = static_cast<double>(p.y) - q.y;
    if (bNegateY)
        dy = -dy;
    if (dx != 0)
        return std::atan(dy / dx) + (dx < 0 ? kPi : 0.0);
    // A vertical edge has no quotient to take. Two equal points also end here and give three
    // quarters of a turn.
    return dy >= 1 ? kHalfPi : kThreeHalfPi;
}

CSharedDib::TransformParams CSharedDib::GetTransformParams() const
{
    // u runs along the bottom edge and v up the left edge, both from corner 3.
    const double ux = static_cast<double>(m_corners[2].x) - m_corners[3].x;
    const double uy = static_cast<double>(m_corners[2].y) - m_corners[3].y;
    const double vx = static_cast<double>(m_corners[0].x) - m_corners[3].x;
    const double vy = static_cast<double>(m_corners[0].y) - m_corners[3].y;
    // The sign of the cross product tells the winding. A plain rectangle 40 wide and 30 high has u
    // = (40, 0), v = (0, -30) and the product -1200, so u comes first. In a mirrored one v comes
    // first, and size.cx then measures the left edge.
    const BOOL uFirst = ux * vy - uy * vx < 0;
    const double ax = uFirst ? ux : vx, ay = uFirst ? uy : vy;
    const double bx = uFirst ? vx : ux, by = uFirst ? vy : uy;
    const double phi = CDrawUtils::GetVectorAngle(ax, ay, bx, by);
    TransformParams params;
    // A right angle takes neither branch and leaves the skew fields as constructed. The angle
    // itself is not negative; the tangent carries the direction, positive when the two sides close
    // to less than a right angle.
    if (phi < kHalfPi) {
        params.skewAngle = kHalfPi - phi;
        params.skewTangent = std::tan(params.skewAngle);
    } else if (phi > kHalfPi) {
        params.skewAngle = phi - kHalfPi;
        params.skewTangent = -std::tan(params.skewAngle);
    }
    // y is negated so that the rotation counts counter-clockwise, as RotateByShears takes it.
    params.rotation = GetEdgeAngle(m_corners[2], m_corners[3], TRUE);
    // The second extent is the height square to the first side, not the slanted length: at a skew
    // of 30 degrees a side of 100 gives 86.6, truncated to 86.
    params.size = CSize(static_cast<int>(std::hypot(ax, ay)),
                        static_cast<int>(std::hypot(bx, by) * std::cos(params.skewAngle)));
    return params;
}

// ---- Rotation by three shears and the whole placement ---------------------------------------------

BOOL CSharedDib::RotateByShears(CDC* pSrcDC, CBitmap* pSrc, CDC* pDstDC, CBitmap* pDst, double angle)
{
    // The two bitmaps serve as source and target by turns, so pSrc is overwritten. The result ends
    // in pDst, except for an exact half turn, whose two mirrorings end in pSrc. On entry m_corners
    // must describe pSrc.
    if (!pSrc || !pDst)
        return FALSE;
    auto threeShears = [&](double theta) {
        // With -tan(theta / 2), sin(theta) and -tan(theta / 2) again the shears multiply out to a
        // pure turn. The && stops the chain at the first failure.
        const double t = -std::tan(theta / 2);
        return SkewHorizontal(pSrcDC, pSrc, pDstDC, pDst, t) && SkewVertical(pDstDC, pDst, pSrcDC, pSrc, std::sin(theta)) &&
               SkewHorizontal(pSrcDC, pSrc, pDstDC, pDst, t);
    };
    // Angles are brought within a quarter turn either way, where tan(theta / 2) does not exceed 1;
    // towards a half turn it grows without limit. Three quarters, 4.7123889, becomes -1.5707963.
    if (angle <= kHalfPi || angle >= kThreeHalfPi) {
        if (angle >= kThreeHalfPi)
            angle -= kTwoPi;
        return threeShears(angle);
    }
    // Half a turn first, then what remains.
    if (!MirrorBitmap(pSrcDC, pSrc, pDstDC, pDst, FALSE) || !MirrorBitmap(pDstDC, pDst, pSrcDC, pSrc, TRUE))
        return FALSE;
    if (angle == kPi)
        return TRUE;
    return threeShears(angle - kPi);
}

// Stretches first, then shears, then turns. The corners held before the call are overwritten, so
// whatever is derived from them has to be read first.
BOOL CSharedDib::RenderTransformed(CDC* pRefDC, CBitmap* pResult, int width, int height, double tangent,
                                   double rotation)
{
    if (!pRefDC || !pResult || !m_hDib || width <= 0 || height <= 0)
        return FALSE;
    CDC first, second;
    CBitmap picture, stretched;
    if (!first.CreateCompatibleDC(pRefDC) || !second.CreateCompatibleDC(pRefDC) ||
        !picture.CreateCompatibleBitmap(pRefDC, m_size.cx, m_size.cy) || !CopyToBitmap(pRefDC, &picture))
        return FALSE;
    if (!StretchBitmap(&first, &picture, &second, &stretched, width, height))
        return FALSE;
    // The shears take their bounds from m_corners, so these must match the stretched picture
    // before the first one.
    RectangleCorners(CRect(0, 0, width, height), m_corners);
    if (!SkewHorizontal(&second, &stretched, &first, &picture, tangent))
        return FALSE;
    if (!RotateByShears(&first, &picture, &second, pResult, rotation))
        return FALSE;
    // Half a turn leaves its result in the source.
    if (rotation == kPi) {
        // pResult holds only the first mirror image at this point. It gets a copy of its own
        // because picture is destroyed on return; Attach takes over the handle.
        pResult->DeleteObject();
        return pResult->Attach(CopyBitmap(picture));
    }
    return TRUE;
}

// ---- Shear and turn in one pass, by blocks -------------------------------------------------------

namespace {

// Where a source position lands once sheared and turned, before the move to the bounds' origin.
class SkewRotateMapping {
public:
    SkewRotateMapping(CSize size, double tangent, double angle)
        : m_tangent(tangent), m_sine(std::sin(angle)), m_cosine(std::cos(angle))
    {
        const CPoint centre = CentreOf(size.cx, size.cy);
        // Set before the first call of Shear, which reads it.
        m_shearCentreY = centre.y;
        const double lastRow = size.cy - 1;
        const double lastColumn = size.cx - 1;
        const double xs[4] = {Shear(0, 0), Shear(lastColumn, 0), Shear(lastColumn, lastRow), Shear(0, lastRow)};
        // For 5 x 5 pixels and tangent 1 the centre row is 2 and the corners shear to 2, 6, 2 and
        // -2. The left edge is then -2 and the middle (4, 2).
        m_shearLeft = *std::min_element(xs, xs + 4);
        const double shearRight = *std::max_element(xs, xs + 4);
        // The turn is about the middle of the sheared picture.
        m_centreX = (shearRight - m_shearLeft) / 2;
        m_centreY = lastRow / 2;
    }
    CPoint Map(double x, double y) const
    {
        // Taking off the left edge makes the sheared picture start at 0, the frame m_centreX is
        // measured in. The result can be negative, so SkewRotateBlocks subtracts the bounds'
        // origin.
        const double dx = Shear(x, y) - m_shearLeft - m_centreX;
        const double dy = y - m_centreY;
        return CPoint(static_cast<int>(std::trunc(m_centreX + dx * m_cosine + dy * m_sine)),
                      static_cast<int>(std::trunc(m_centreY + dy * m_cosine - dx * m_sine)));
    }

private:
    // The same direction as in ApplyShear, but unrounded, so that a position is truncated only
    // once, after the turn.
    double Shear(double x, double y) const { return x - m_tangent * (y - m_shearCentreY); }

    double m_tangent;
    double m_sine;
    double m_cosine;
    double m_shearCentreY = 0;
    double m_shearLeft = 0;
    double m_centreX = 0;
    double m_centreY = 0;
};

}  // namespace

// Straight edges stay straight under shear and turn, so the four corner pixels are enough to bound
// the whole picture.
CSharedDib::RotatedCorners CSharedDib::GetSkewRotateBounds(CSize size, double tangent, double angle)
{
    const SkewRotateMapping mapping(size, tangent, angle);
    const double lastColumn = size.cx - 1;
    const double lastRow = size.cy - 1;
    RotatedCorners result;
    result.corners[0] = mapping.Map(0, 0);
    result.corners[1] = mapping.Map(lastColumn, 0);
    result.corners[2] = mapping.Map(lastColumn, lastRow);
    result.corners[3] = mapping.Map(0, lastRow);
    FinishCorners(result);
    return result;
}

BOOL CSharedDib::SkewRotateBlocks(CDC* pSrcDC, CBitmap* pSrc, CDC* pDstDC, CBitmap* pDst, double tangent,
                                  double angle)
{
    BITMAP source;
    // Factors that are not finite are refused because converting the resulting positions to int
    // would be undefined.
    if (!pDst || !ReadBitmapInfo(pSrc, &source) || !std::isfinite(tangent) || !std::isfinite(angle))
        return FALSE;
    const int w = source.bmWidth;
    const int h = source.bmHeight;
    const RotatedCorners corners = GetSkewRotateBounds(CSize(w, h), tangent, angle);
    const int dw = corners.bounds.Width() + 1;
    const int dh = corners.bounds.Height() + 1;
    // The limit is tested first, so an oversized result is refused while pDst still has its old
    // bitmap. The product is formed in 64 bits to keep it from wrapping.
    if (static_cast<ULONGLONG>(dw) * static_cast<ULONGLONG>(dh) > kMaxPixels ||
        !MakeWhiteBitmap(pDstDC, pDst, source, dw, dh))
        return FALSE;
    const std::vector<DWORD> from = ReadBitmapPixels(pSrcDC->GetSafeHdc(), *pSrc, w, h);
    if (from.empty())
        return FALSE;
    std::vector<DWORD> to(static_cast<size_t>(dw) * static_cast<size_t>(dh), kWhite);
    const SkewRotateMapping mapping(CSize(w, h), tangent, angle);
    // Forward mapping leaves holes between landing places; a 2 x 2 block per pixel covers them.
    // Every index is held inside its picture, so rounding at the edges never reaches outside.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const CPoint at = mapping.Map(x, y) - corners.origin;
            // The last two columns and rows write single pixels: with w = 5, x = 0 to 2 can use
            // the full block, 3 and 4 cannot.
            const int block = x < w - 2 && y < h - 2 ? 2 : 1;
            for (int by = 0; by < block; ++by) {
                for (int bx = 0; bx < block; ++bx) {
                    const int column = std::clamp(x + bx, 0, w - 1);
                    const int row = std::clamp(y + by, 0, h - 1);
                    const int dx = std::clamp<int>(at.x + bx, 0, dw - 1);
                    const int dy = std::clamp<int>(at.y + by, 0, dh - 1);
                    // A block carries the pixel's right and lower neighbours along, not one colour
                    // four times; later pixels overwrite what earlier blocks put at their landing
                    // places.
                    to[static_cast<size_t>(dy) * dw + dx] = from[static_cast<size_t>(row) * w + column];
                }
            }
        }
    }
    WriteBitmapPixels(pDstDC->GetSafeHdc(), *pDst, to, dw, dh);
    return TRUE;
}
