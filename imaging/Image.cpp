/*
 * Keeps a linked picture as four corner points and a file path, and borrows the pixels from the
 * document's picture cache by that path. The corners are the real geometry: turns, skews and flips
 * change them and then derive the bounds from them, while drawing and hit tests read them.
 * Interactive transforms go through SaveCoords, then RotateSaved or SkewSaved any number of times,
 * then FreeSavedCoords, so each step starts from the same saved offsets. The released flag tells
 * the destructor whether a cache reference is still to be given back, so code that takes or
 * returns one must keep it in step.
 */
#include "imaging/Image.h"

#include <algorithm>
#include <cmath>

#include "core/DrawUtils.h"
#include "core/StoredCoordinates.h"
#include "model/PolygonRecord.h"
#include "model/SharedDib.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Rgn.h"
#include "platform/win/Arithmetic.h"
#include "platform/win/FileSystem.h"
#include "platform/win/NativePath.h"

IMPLEMENT_SERIAL(CImage, CDrawPenBrush, 1)

namespace {

constexpr UINT kImageContextMenu = 112;
constexpr DWORD kNoOutlineStyle = 0x10005;
// Outlines from this width on widen the bounds in RecalcBounds; thinner ones do not.
constexpr LONG kWideOutline = 40;
constexpr int kViewWireframe = 1;
// Pictures of up to this many bits a pixel are drawn with their own palette.
constexpr int kPaletteDepth = 8;
// 1000 mm over 25.4 mm an inch, times 1440 twips an inch: about 56,692.9.
constexpr double kTwipsPerMetre = 1000.0 * 1440.0 / 25.4;

// Rounds towards zero, so an offset from a centre is never lengthened by rounding.
LONG Trunc(double value) { return static_cast<LONG>(value); }

CRect CornerBounds(const CPoint corners[4])
{
    // Starts as an empty box on corner 0 and grows; right and bottom are the largest coordinates
    // themselves, not one past them.
    CRect box(corners[0], corners[0]);
    for (int i = 1; i < 4; ++i) {
        box.left = std::min(box.left, corners[i].x);
        box.top = std::min(box.top, corners[i].y);
        box.right = std::max(box.right, corners[i].x);
        box.bottom = std::max(box.bottom, corners[i].y);
    }
    return box;
}

// The offset of a point from (cx, cy) with y up.
DoublePoint OffsetFrom(const CPoint& p, int cx, int cy) { return {double(p.x) - cx, double(cy) - p.y}; }

// Turns an offset by the angle with cosine c and sine s, anticlockwise on the screen since y is
// up. With c = 0 and s = 1 the offset (100, 0) becomes (0, 100), the point 100 above the centre.
CPoint TurnOffset(const DoublePoint& o, double c, double s, int cx, int cy)
{
    return CPoint(cx + Trunc(o.x * c - o.y * s), cy - Trunc(o.x * s + o.y * c));
}

}  // namespace

CString CImage::MissingText(const CString& path)
{
    return "Picture " + CString(DisplayPath(path.GetString()).c_str()) + " is missing";
}

CImage::CImage() : m_bReleased(0), m_pSavedCorners(nullptr) {}

CImage::CImage(const CRect& rect, CString path, CTelvaDoc* pDoc)
    : CDrawPenBrush(rect), m_strPath(path), m_bReleased(0), m_pSavedCorners(nullptr)
{
    // The document must be set before the picture is locked, since later lookups and the
    // destructor's release go through it.
    m_pDocument = pDoc;
    m_outline.style = kNoOutlineStyle;
    InitCornersFromBounds();
    if (pDoc && !m_strPath.IsEmpty())
        LockOrLoad(pDoc);
}

CImage::~CImage()
{
    // Skipped after ReleasePictureFill, which has already given the reference back.
    if (!m_bReleased && m_pDocument && !m_strPath.IsEmpty())
        m_pDocument->ReleasePicture(m_strPath);
    delete[] m_pSavedCorners;
}

// ---- The picture ------------------------------------------------------------------------------

void CImage::LockOrLoad(CTelvaDoc* pDoc)
{
    // A picture already in the cache is shared, and the file is not read again.
    if (pDoc->LockPicture(m_strPath))
        return;
    CSharedDib* pPicture = new CSharedDib(m_strPath);
    // A file that does not load is not cached. The document's reload of its pictures in low
    // memory is not started from here: it loads this object's picture again, and a file that keeps
    // failing would start it again without end.
    if (!pPicture->GetDIBHandle()) {
        delete pPicture;
        return;
    }
    // The loader may have found a moved file elsewhere; the cache knows it by that path.
    if (pPicture->GetPath() != m_strPath) {
        // The path is the key for every later find and release, so it has to change before the
        // picture is locked or added.
        m_strPath = pPicture->GetPath();
        // Another object may have cached the moved file under its new path; that picture is shared
        // and this second copy dropped.
        if (pDoc->LockPicture(m_strPath)) {
            delete pPicture;
            return;
        }
    }
    // From here on the document's cache keeps the picture; this object reaches it only by path.
    pDoc->AddPicture(pPicture);
}

CSharedDib* CImage::FindOrLoadPicture()
{
    if (!m_pDocument || m_strPath.IsEmpty())
        return nullptr;
    // A cached picture is used without taking another reference. An entry without pixels gives
    // null and is not loaded again here.
    if (CSharedDib* pPicture = m_pDocument->FindPicture(m_strPath))
        return pPicture->GetDIBHandle() ? pPicture : nullptr;
    LockOrLoad(m_pDocument);
    // Makes the destructor give back the reference that LockOrLoad took.
    m_bReleased = 0;
    // Looked up afresh, as the path may have changed and a file that failed to load was not added.
    CSharedDib* pPicture = m_pDocument->FindPicture(m_strPath);
    return pPicture && pPicture->GetDIBHandle() ? pPicture : nullptr;
}

BOOL CImage::IsPictureLoaded() const
{
    const CSharedDib* pPicture = m_pDocument ? m_pDocument->FindPicture(m_strPath) : nullptr;
    return pPicture && pPicture->GetDIBHandle();
}

void CImage::FitToPicture(int screenDpi)
{
    // Only looks in the cache, so the size stays as it is when the picture has not been loaded
    // before.
    const CSharedDib* pPicture = m_pDocument ? m_pDocument->FindPicture(m_strPath) : nullptr;
    if (!pPicture || !pPicture->GetDIBHandle())
        return;
    const CSize pixels = pPicture->GetDIBSize();
    const LONG xPels = pPicture->GetXPelsPerMeter();
    const LONG yPels = pPicture->GetYPelsPerMeter();
    CSize size;
    // Both resolutions are needed. For example, 300 pixels at 3,780 a metre give 4,499 twips after
    // truncation.
    if (xPels > 0 && yPels > 0) {
        size.cx = Trunc(pixels.cx / double(xPels) * kTwipsPerMetre);
        size.cy = Trunc(pixels.cy / double(yPels) * kTwipsPerMetre);
    } else {
        const int dpi = std::max(1, screenDpi);
        // Without a resolution in the file, 192 pixels at 96 dpi give 2,880 twips.
        size.cx = MulDiv(pixels.cx, 1440, dpi);
        size.cy = MulDiv(pixels.cy, 1440, dpi);
    }
    const LONG longest = std::max(m_pDocument->GetPageSize().cx, m_pDocument->GetPageSize().cy);
    const LONG larger = std::max(size.cx, size.cy);
    // One ratio for both sides keeps the proportions: 20,000 by 10,000 with a longest page side of
    // 16,000 becomes 16,000 by 8,000. A page without a size sets no limit.
    if (longest > 0 && larger > longest) {
        size.cx = MulDiv(size.cx, longest, larger);
        size.cy = MulDiv(size.cy, longest, larger);
    }
    m_rcBounds.NormalizeRect();
    // At least 1 twip each way, so that a very thin picture does not collapse to nothing.
    m_rcBounds = CRect(m_rcBounds.TopLeft(), CSize(std::max<LONG>(size.cx, 1), std::max<LONG>(size.cy, 1)));
    // Puts the corners upright again; an earlier turn or skew is lost.
    InitCornersFromBounds();
}

double CImage::GetAngle() const
{
    // The y difference is taken as corner 0 minus corner 1 because document y runs down. Corners
    // (0, 100) and (100, 0) give atan2(100, 100), a quarter of pi.
    return std::atan2(double(m_ptCorners[0].y) - m_ptCorners[1].y, double(m_ptCorners[1].x) - m_ptCorners[0].x);
}

void CImage::ReleasePictureFill(CTelvaDoc* pDoc)
{
    // The flag lets repeated calls give the reference back only once.
    if (!pDoc || m_bReleased)
        return;
    pDoc->ReleasePicture(m_strPath);
    m_bReleased = 1;
}

// The counterpart of ReleasePictureFill: takes a reference again and clears the flag so that the
// destructor returns it.
void CImage::LoadPictureFill(CTelvaDoc* pDoc)
{
    if (!pDoc)
        return;
    if (!m_strPath.IsEmpty())
        LockOrLoad(pDoc);
    m_bReleased = 0;
}

void CImage::LoadFillPictures(CTelvaDoc* pDoc)
{
    // A read object takes its reference when the document loads its pictures.
    if (pDoc && !m_strPath.IsEmpty() && !pDoc->FindPicture(m_strPath))
        LockOrLoad(pDoc);
}

BOOL CImage::GetFillFileName(CString& name)
{
    // TRUE even when the path is empty, so a caller that needs a file has to look at the name.
    name = m_strPath;
    return TRUE;
}

// ---- Stored form --------------------------------------------------------------------------------

void CImage::Serialize(CArchive& ar)
{
    // Base data, four x and y pairs, then the path: reading and writing must keep this same order.
    CDrawPenBrush::Serialize(ar);
    if (ar.IsStoring()) {
        for (const CPoint& p : m_ptCorners)
            ar << static_cast<LONG>(p.x) << static_cast<LONG>(p.y);
        ar << CString(StoredPath(m_strPath.GetString()).c_str());
        return;
    }
    // The corners are checked before any is kept, as every shape's stored points are: the
    // outline and the picture's mapping add and subtract them.
    CPoint corners[4];
    for (CPoint& p : corners) {
        LONG x = 0, y = 0;
        ar >> x >> y;
        p = CPoint(x, y);
        if (!IsStoredPoint(p))
            AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
    }
    std::copy(std::begin(corners), std::end(corners), m_ptCorners);
    ar >> m_strPath;
    // Looks for a file that is no longer at its path. If none is found the stored path stays, and
    // the missing text can name it.
    if (!m_strPath.IsEmpty() && GetFileAttributes(m_strPath) == INVALID_FILE_ATTRIBUTES) {
        CString found;
        if (CDrawUtils::ResolveLinkedFile(m_strPath, found))
            m_strPath = found;
    }
}

// ---- Drawing ----------------------------------------------------------------------------------

void CImage::Draw(CDC* pDC, CObjectView* pView)
{
    // Wireframe mode returns before the cache is asked, so it never loads a file.
    if (pView && pView->GetViewMode() == kViewWireframe) {
        DrawWireframe(pDC, pView);
        return;
    }
    if (!m_strPath.IsEmpty()) {
        // A file that failed to load is not cached, so each draw tries it again.
        if (CSharedDib* pPicture = FindOrLoadPicture()) {
            CPalette* pPalette = pPicture->GetBitCount() <= kPaletteDepth ? pPicture->GetPalette() : nullptr;
            pPicture->DrawPicture(pDC, m_rcBounds, m_ptCorners, CSharedDib::kPaintStretchBlt, pPalette);
        } else if (!pDC->IsPrinting()) {
            // The notice is for the screen only; a printout just leaves the picture out.
            DrawMissingText(pDC);
        }
    }
    // Drawn last so that the outline lies over the picture's edges.
    DrawOutline(pDC);
}

void CImage::DrawMissingText(CDC* pDC)
{
    CRect box = m_rcBounds;
    box.NormalizeRect();
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    // DT_NOPREFIX keeps an ampersand in the path from being taken as an underline mark, and
    // DT_VCENTER works only together with DT_SINGLELINE.
    pDC->DrawText(MissingText(m_strPath), &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    pDC->SetBkMode(oldMode);
}

void CImage::DrawOutline(CDC* pDC)
{
    if ((m_outline.style & OutlineRecord::kDashMask) == OutlineRecord::kDashNone)
        return;
    const COLORREF colour = GetPaletteColor(m_outline.colour);
    CPen pen(PS_SOLID, m_outline.width, colour);
    CPen* pOldPen = pDC->SelectObject(&pen);
    DrawShape(pDC, nullptr);
    // The pen is local, so it must be out of the DC before it is destroyed.
    pDC->SelectObject(pOldPen);
}

void CImage::GetOutlinePoints(POINT points[6]) const
{
    // In 64 bits: corners moved far by a transform must not overflow on the way.
    auto half = [](LONG a, LONG b) { return static_cast<LONG>((static_cast<LONGLONG>(a) + b) / 2); };
    // Starting and ending in the middle of an edge gives all four corners a proper line join;
    // Polyline does not join its two ends, which would show at a corner with a wide pen.
    const CPoint middle(half(m_ptCorners[0].x, m_ptCorners[1].x), half(m_ptCorners[0].y, m_ptCorners[1].y));
    points[0] = middle;
    points[1] = m_ptCorners[1];
    points[2] = m_ptCorners[2];
    points[3] = m_ptCorners[3];
    points[4] = m_ptCorners[0];
    points[5] = middle;
}

void CImage::DrawShape(CDC* pDC, CObjectView* /*pView*/)
{
    POINT points[6];
    GetOutlinePoints(points);
    // Draws with whatever pen the caller has selected; DrawOutline selects the outline's own.
    pDC->Polyline(points, 6);
}

void CImage::DrawWireframe(CDC* pDC, CObjectView* /*pView*/)
{
    POINT points[5] = {m_ptCorners[0], m_ptCorners[1], m_ptCorners[2], m_ptCorners[3], m_ptCorners[0]};
    pDC->Polyline(points, 5);
}

// ---- Hit tests --------------------------------------------------------------------------------

int CImage::HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint)
{
    // A selected picture answers with the number of the handle hit, from 1, and with 0 even for a
    // point inside it. An unselected one answers 1 for inside, which is not a handle number.
    if (bSelected) {
        const int e = GetPixelTolerance(pView).cx;
        // Where handles overlap on a small picture, the lowest number wins.
        for (int n = 1; n <= GetPictureHandleCount(); ++n) {
            const CPoint h = GetPictureHandle(n, pView);
            if (CRect(h.x - e, h.y - e, h.x + e, h.y + e).PtInRect(CPoint(x, y))) {
                if (pHandlePoint)
                    *pHandlePoint = h;
                return n;
            }
        }
        return 0;
    }
    POINT corners[4] = {m_ptCorners[0], m_ptCorners[1], m_ptCorners[2], m_ptCorners[3]};
    return PolygonRgnContains(corners, 4, ALTERNATE, x, y) ? 1 : 0;
}

BOOL CImage::Intersects(const CRect& rect, CObjectView* pView, int nFlag)
{
    // Past the base test only the top-left of the normalized rectangle counts: it must lie in the
    // bounds and then inside the four corners.
    if (!CTelvaObj::Intersects(rect, pView, nFlag))
        return FALSE;
    CRect r = rect;
    r.NormalizeRect();
    CRect bounds = m_rcBounds;
    bounds.NormalizeRect();
    // A point on the bounds' far edges still belongs to the picture.
    if (r.left < bounds.left || r.left > bounds.right || r.top < bounds.top || r.top > bounds.bottom)
        return FALSE;
    return HitTest(r.left, r.top, pView, FALSE, nullptr) != 0;
}

BOOL CImage::HitTestShape(const CRect& /*rect*/, CObjectView* /*pView*/, int /*nFlag*/) { return FALSE; }

// ---- Geometry ---------------------------------------------------------------------------------

void CImage::Offset(int dx, int dy)
{
    // Bounds and corners move by the same amount, so the bounds need no recalculation.
    m_rcBounds.OffsetRect(dx, dy);
    for (CPoint& p : m_ptCorners)
        p.Offset(dx, dy);
}

void CImage::RecalcBounds()
{
    CRect bounds = CornerBounds(m_ptCorners);
    const BOOL visible = (m_outline.style & OutlineRecord::kDashMask) != OutlineRecord::kDashNone;
    // A visible outline 60 wide adds 30 on each side, one 30 wide adds nothing. The bounds can
    // therefore be larger than the box of the corners.
    if (visible && m_outline.width >= kWideOutline)
        bounds.InflateRect(m_outline.width / 2, m_outline.width / 2);
    m_rcBounds = bounds;
}

void CImage::ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom)
{
    CTelvaObj::ScaleToRect(ax, ay, dx, dy, left, top, right, bottom);
    CRect size(left, top, right, bottom);
    size.NormalizeRect();
    POINT points[4] = {m_ptCorners[0], m_ptCorners[1], m_ptCorners[2], m_ptCorners[3]};
    // An old extent of 0 gives that axis no scale rather than MulDiv's -1.
    CDrawUtils::ScalePoints(points, 4, ax, ay, size.Width() ? dx : 0, size.Height() ? dy : 0,
                            std::max<LONG>(size.Width(), 1), std::max<LONG>(size.Height(), 1));
    for (int i = 0; i < 4; ++i)
        m_ptCorners[i] = points[i];
}

void CImage::Rotate(double c, double s, int cx, int cy)
{
    // Works on the current whole-number corners, so truncation adds up over repeated turns;
    // RotateSaved avoids that by starting from the saved offsets.
    for (CPoint& p : m_ptCorners)
        p = TurnOffset(OffsetFrom(p, cx, cy), c, s, cx, cy);
    RecalcBounds();
}

void CImage::RotateAbout(double c, double s, int cx, int cy) { Rotate(c, s, cx, cy); }

void CImage::RotateSaved(double c, double s, int cx, int cy)
{
    if (!m_pSavedCorners)
        return;
    // The offsets belong to the centre given to SaveCoords; another centre here would move the
    // picture as well as turn it.
    for (int i = 0; i < 4; ++i)
        m_ptCorners[i] = TurnOffset(m_pSavedCorners[i], c, s, cx, cy);
    RecalcBounds();
}

void CImage::Skew(int cx, int cy, double factor, BOOL bHorizontal)
{
    for (CPoint& p : m_ptCorners) {
        // Each point changes in one coordinate only, in proportion to the other. With factor 0.5 a
        // point 100 above the centre moves 50 to the right; in the vertical case a point 100 to
        // the right moves 50 up.
        if (bHorizontal)
            p.x = p.x + Trunc(factor * (cy - p.y));
        else
            p.y = p.y - Trunc(factor * (p.x - cx));
    }
    RecalcBounds();
}

void CImage::SkewSaved(int cx, int cy, double factor, BOOL bHorizontal)
{
    if (!m_pSavedCorners)
        return;
    for (int i = 0; i < 4; ++i) {
        const DoublePoint& o = m_pSavedCorners[i];
        // Only the skewed coordinate is written. The other keeps its current value, which has to
        // be the one it had when the corners were saved.
        if (bHorizontal)
            m_ptCorners[i].x = cx + Trunc(o.y * factor + o.x);
        else
            m_ptCorners[i].y = cy - Trunc(o.y + factor * o.x);
    }
    RecalcBounds();
}

void CImage::SaveCoords(int cx, int cy)
{
    // A second save reuses the array and overwrites the earlier offsets.
    if (!m_pSavedCorners)
        m_pSavedCorners = new DoublePoint[4];
    for (int i = 0; i < 4; ++i)
        m_pSavedCorners[i] = OffsetFrom(m_ptCorners[i], cx, cy);
}

void CImage::FreeSavedCoords(CObjectView* /*pView*/)
{
    delete[] m_pSavedCorners;
    // Null marks that nothing is saved: RotateSaved and SkewSaved then do nothing, and the
    // destructor has nothing to free.
    m_pSavedCorners = nullptr;
}

void CImage::Flip(int cx, int cy, int nDirection)
{
    CTelvaObj::Flip(cx, cy, nDirection);
    for (CPoint& p : m_ptCorners) {
        // Both old values are read first, since each new coordinate comes from the other. The
        // result is a quarter turn: a point 100 right of the centre goes 100 above it for a
        // nonzero direction, 100 below it for zero.
        const LONG x = p.x, y = p.y;
        p = nDirection ? CPoint(cx + (y - cy), cy + (cx - x)) : CPoint(cx - (y - cy), cy + (x - cx));
    }
    RecalcBounds();
}

// Leaves the picture as it is, in line with CanMirror, which answers FALSE.
void CImage::Mirror(int /*ax*/, int /*ay*/, BOOL /*bHorizontal*/) {}

void CImage::InitCornersFromBounds()
{
    CRect r = m_rcBounds;
    r.NormalizeRect();
    // Clockwise on the screen from the top-left. GetAngle and the handle numbers rely on this
    // order, with corners 0 and 1 as the top edge.
    m_ptCorners[0] = CPoint(r.left, r.top);
    m_ptCorners[1] = CPoint(r.right, r.top);
    m_ptCorners[2] = CPoint(r.right, r.bottom);
    m_ptCorners[3] = CPoint(r.left, r.bottom);
}

void CImage::GetCorners(CPoint corners[4])
{
    for (int i = 0; i < 4; ++i)
        corners[i] = m_ptCorners[i];
}

BOOL CImage::GetOutlinePolygon(PolygonRecord* pPolygon, int nTag, int a, int b, int c, int d)
{
    if (nTag == 1)
        return CDrawPenBrush::GetOutlinePolygon(pPolygon, nTag, a, b, c, d);
    pPolygon->pointCount = 5;
    // The first corner is repeated to close the polygon. The array is allocated here and goes out
    // with the record; this object does not keep or free it.
    pPolygon->points = new POINT[5]{m_ptCorners[0], m_ptCorners[1], m_ptCorners[2], m_ptCorners[3], m_ptCorners[0]};
    pPolygon->bounds = CornerBounds(m_ptCorners);
    pPolygon->tag = nTag;
    return TRUE;
}

// ---- Outline, copies and commands -------------------------------------------------------------

void CImage::SetPen(OutlineRecord outline)
{
    CDrawPenBrush::SetPen(outline);
    // The bounds depend on the outline's width and style, so they follow every pen change.
    RecalcBounds();
}

void CImage::ModifyPen(int nWhat, DWORD style, int width, COLORREF colour, int dashPattern, int extra)
{
    CDrawPenBrush::ModifyPen(nWhat, style, width, colour, dashPattern, extra);
    RecalcBounds();
}

CTelvaObj* CImage::Clone()
{
    // The constructor takes the copy's own reference to the picture, but makes upright corners
    // from the bounds; the real corners are therefore copied afterwards.
    CImage* pCopy = new CImage(m_rcBounds, m_strPath, m_pDocument);
    pCopy->m_outline = m_outline;
    for (int i = 0; i < 4; ++i)
        pCopy->m_ptCorners[i] = m_ptCorners[i];
    return pCopy;
}

CTelvaObj* CImage::CloneInto(CTelvaDoc* pDoc)
{
    CTelvaObj* pCopy = Clone();
    // Without a document the copy is only returned, and belongs to the caller.
    if (pDoc)
        pDoc->Add(pCopy);
    return pCopy;
}

void CImage::OnEditProperties(CObjectView* pView)
{
    if (pView)
        pView->InvalidateObject(this);
}

void CImage::OnContextMenu(CObjectView* pView, CPoint point) { ShowContextMenu(kImageContextMenu, pView, point); }
