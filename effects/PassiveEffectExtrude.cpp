/*
 * Builds the extruded solid behind an object and keeps it as one owned CFacePolygons, which the
 * effect draws, tests, stores and copies. BuildExtrusion copies the owner's rings, orients them
 * and hands them to ExtrusionSolid, which makes front and back points, lights the side faces,
 * moves the points to eye coordinates and packs the visible faces into the result. Lighting works
 * in the solid's own axes, so it has to come before the viewing step overwrites the points. The
 * result stays null until a build, load or clone supplies one, and the methods that forward to it
 * check for that.
 */
#include "effects/PassiveEffectExtrude.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/DrawUtils.h"
#include "core/ExtrudeParameterBlockUnicode.h"
#include "core/FillRecord.h"
#include "core/OutlineRecord.h"
#include "core/RecordFields.h"
#include "core/VectorMath3D.h"
#include "core/ViewTransform3D.h"
#include "model/EffectKindStorage.h"
#include "effects/FacePolygons.h"
#include "model/ObjectListStorage.h"
#include "model/PolygonRecord.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/Gdi.h"
#include "platform/mfc/Archive.h"
#include "core/Truncation.h"

IMPLEMENT_SERIAL(CPassiveEffectExtrude, CPassiveEffectBase, 1)

namespace {

// Radians in one degree, for the two viewing angles: 90 degrees becomes 1.570788.
constexpr double kExtrudeDegree = 0.0174532;
// For type 1 the divisor in BackScale is at least this many times the depth, which keeps the back
// from shrinking below one sixth of the front.
constexpr double kSmallBackRatio = 1.2;
constexpr WORD kWideStyleForm = 1;

using Ring = std::vector<POINT>;

double Length(const CVector3D& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// A vector of length 0 has no direction, so a default CVector3D is returned instead of dividing by
// zero.
CVector3D Unit(const CVector3D& v)
{
    const double length = Length(v);
    return length > 0.0 ? ScaleVector3D(1.0 / length, v) : CVector3D();
}

double Dot(const CVector3D& a, const CVector3D& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The brightness factor of a surface with this normal under the light: 0.5 turned away or at a
// right angle, 1 facing the light head on.
double ShadeOf(const CVector3D& normal, const CVector3D& light)
{
    double s = -Dot(light, normal);
    // The negated test also turns a NaN into 0.
    if (!(s >= 0.0))
        s = 0.0;
    // A stored light direction need not be of length 1; the shade stays a fraction.
    s = std::min(s, 1.0);
    // Half the brightness is fixed and half follows the light: s = 0.6 gives 1 - 0.4 * 0.5 = 0.8.
    return 1.0 - (1.0 - s) * 0.5;
}

// Fractions are cut off, not rounded: 255 at factor 0.5 is 127.5 and becomes 127. The cap at 255
// keeps the cast to BYTE in range.
COLORREF ShadedColour(COLORREF colour, double factor)
{
    auto channel = [&](BYTE value) { return static_cast<BYTE>(std::min(255.0, std::trunc(value * factor))); };
    return RGB(channel(GetRValue(colour)), channel(GetGValue(colour)), channel(GetBValue(colour)));
}

// The normal of a face from its corners: from the first two edges, or the next two when the
// first edge runs along the view (its first two coordinates agree).
CVector3D FaceNormal(const CVector3D& p0, const CVector3D& p1, const CVector3D& p2, const CVector3D& p3)
{
    // The corners run round the face in order, so both edge pairs turn the same way and the normal
    // keeps its side whichever pair is used. While points are still in the solid's axes the first
    // coordinate is depth, and the test then holds for an edge running straight up or down the
    // page.
    const bool firstAlong = p0.x == p1.x && p0.y == p1.y;
    const CVector3D a = firstAlong ? SubtractVectors3D(p2, p1) : SubtractVectors3D(p1, p0);
    const CVector3D b = firstAlong ? SubtractVectors3D(p3, p2) : SubtractVectors3D(p2, p1);
    return Unit(CrossProduct3D(a, b));
}

// The points are copied so that OrientRings can reverse a ring without touching the owner's
// records. Null and empty records are skipped.
std::vector<Ring> CopyRings(const CPtrArray& polygons)
{
    std::vector<Ring> rings;
    for (INT_PTR i = 0; i < polygons.GetSize(); ++i) {
        const auto* pRing = static_cast<const PolygonRecord*>(polygons[i]);
        if (pRing == nullptr || pRing->points == nullptr || pRing->pointCount <= 0)
            continue;
        rings.emplace_back(pRing->points, pRing->points + pRing->pointCount);
    }
    return rings;
}

// Each ring is turned so that the filled area lies on its left on the page: the first three
// edges each score the point just right of their middle, -1 inside the filled area, +1 outside.
void OrientRings(std::vector<Ring>& rings)
{
    // The fill test needs the rings together: under ALTERNATE a hole counts as outside only if the
    // ring around it is in the same call.
    std::vector<POINT> all;
    std::vector<INT> counts;
    for (const Ring& ring : rings) {
        all.insert(all.end(), ring.begin(), ring.end());
        counts.push_back(static_cast<INT>(ring.size()));
    }
    if (counts.empty())
        return;
    for (Ring& ring : rings) {
        int sum = 0;
        // Up to three edges vote, so a single misleading probe, as in a very thin part, can be
        // outvoted.
        for (size_t e = 0; e < 3 && e + 1 < ring.size(); ++e) {
            const POINT& a = ring[e];
            const POINT& b = ring[e + 1];
            const double dx = static_cast<double>(b.x) - a.x;
            const double dy = static_cast<double>(a.y) - b.y;
            const double length = std::sqrt(dx * dx + dy * dy);
            if (length == 0.0)
                continue;
            // The probe sits up to two units to the right of the edge's direction of travel. From
            // (0,0) to (100,0), dx is 100 and dy is 0, so it lands on (50,2), just below the edge
            // because page y grows downward. The midpoint is summed in 64 bits so that large
            // coordinates cannot overflow.
            const LONG x = static_cast<LONG>((static_cast<long long>(a.x) + b.x) / 2) + TruncToLong(2.0 * dy / length);
            const LONG y = static_cast<LONG>((static_cast<long long>(a.y) + b.y) / 2) - TruncToLong(-2.0 * dx / length);
            const BOOL inside = PolyPolygonRgnContains(all.data(), counts.data(), static_cast<int>(counts.size()),
                                                       ALTERNATE, x, y);
            sum += inside ? -1 : 1;
        }
        // A negative sum means the fill was found mostly on the right. A tie leaves the ring
        // alone, and a ring closed by its first point is still closed after the reversal.
        if (sum < 0)
            std::reverse(ring.begin(), ring.end());
    }
}

// The solid in its own axes (d along the depth, u right, v up), then in eye coordinates.
class ExtrusionSolid {
public:
    // One side face. The vertices are indexes into the points of outline number polygon, not into
    // a common list; depth and visible hold real values only after View.
    struct Face {
        size_t polygon = 0;
        LONG vertices[4] = {};
        COLORREF colour = 0;
        double depth = 0.0;
        bool visible = true;
    };

    ExtrusionSolid(std::vector<Ring> outlines, const ExtrudeParameterBlock& params) : m_params(params)
    {
        for (Ring& ring : outlines) {
            // The closing point goes; an outline of fewer than three corners encloses nothing.
            if (!ring.empty())
                ring.pop_back();
            if (ring.size() >= 3)
                m_outlines.push_back(std::move(ring));
        }
    }

    bool IsEmpty() const { return m_outlines.empty(); }

    // Needs at least one outline, so IsEmpty is asked first. MakePoints uses the centre found by
    // CentreOutlines, and MakeFaces and ShadeCaps must finish before View, because the light
    // direction is compared with normals in the solid's own axes.
    void Build()
    {
        CentreOutlines();
        MakePoints();
        MakeFaces();
        ShadeCaps();
        View();
    }

    CFacePolygons* MakeResult(const OutlineRecord& outline, const FillRecord& fill) const;

private:
    void CentreOutlines();
    void MakePoints();
    void MakeFaces();
    CVector3D CapNormal(const std::vector<CVector3D>& points, size_t first, size_t last) const;
    void ShadeCaps();
    void View();
    double BackScale() const;

    ExtrudeParameterBlock m_params;
    std::vector<Ring> m_outlines;
    std::vector<std::vector<CVector3D>> m_points;   // per outline: m front points, m back points
    std::vector<Face> m_faces;
    CRect m_bounds;
    LONG m_cx = 0, m_cy = 0;
    double m_frontShade = 0.5, m_backShade = 0.5;
    WORD m_capIndex = CFacePolygons::kFrontCap;
};

void ExtrusionSolid::CentreOutlines()
{
    // Starting from a real point rather than from zero keeps the page origin out of the bounds.
    m_bounds.SetRect(m_outlines[0][0].x, m_outlines[0][0].y, m_outlines[0][0].x, m_outlines[0][0].y);
    for (const Ring& ring : m_outlines)
        for (const POINT& p : ring) {
            m_bounds.left = std::min<LONG>(m_bounds.left, p.x);
            m_bounds.top = std::min<LONG>(m_bounds.top, p.y);
            m_bounds.right = std::max<LONG>(m_bounds.right, p.x);
            m_bounds.bottom = std::max<LONG>(m_bounds.bottom, p.y);
        }
    m_cx = static_cast<LONG>((static_cast<long long>(m_bounds.left) + m_bounds.right) / 2);
    m_cy = static_cast<LONG>((static_cast<long long>(m_bounds.top) + m_bounds.bottom) / 2);
}

double ExtrusionSolid::BackScale() const
{
    return CPassiveEffectExtrude::BackScale(m_params);
}

}  // namespace

double CPassiveEffectExtrude::BackScale(const ExtrudeParameterBlock& params)
{
    const double depth = params.depth;
    if (params.extrusionType == 1) {
        const double e = std::max(kSmallBackRatio * depth, CPassiveEffectExtrude::kScaleDepth);
        return (e - depth) / e;
    }
    if (params.extrusionType == 2)
        return (depth + kScaleDepth) / kScaleDepth;
    return 1.0;
}

namespace {

// Front point j and back point m + j belong to the same corner, and MakeFaces, ShadeCaps and View
// rely on that layout. With depth 4320 and k = 0.5, a corner 100 right of and 50 above the centre
// gives (0, 100, 50) and (-4320, 50, 25).
void ExtrusionSolid::MakePoints()
{
    const double k = BackScale();
    const double depth = m_params.depth;
    for (const Ring& ring : m_outlines) {
        std::vector<CVector3D> points(2 * ring.size());
        for (size_t j = 0; j < ring.size(); ++j) {
            const double x = static_cast<double>(ring[j].x) - m_cx;
            // Page y grows downward and v grows upward, hence the sign change.
            const double y = -(static_cast<double>(ring[j].y) - m_cy);
            points[j] = CVector3D(0.0, x, y);
            points[ring.size() + j] = CVector3D(-depth, k * x, k * y);
        }
        m_points.push_back(std::move(points));
    }
}

void ExtrusionSolid::MakeFaces()
{
    const COLORREF side = m_params.sideColour & 0xFFFFFF;
    for (size_t i = 0; i < m_points.size(); ++i) {
        const auto m = static_cast<LONG>(m_points[i].size() / 2);
        for (LONG k = 1; k <= m; ++k) {
            // The closing face joins the last corner to the first.
            const LONG previous = k - 1;
            const LONG current = k == m ? 0 : k;
            Face face;
            face.polygon = i;
            // Back edge first, then the front edge in the opposite direction. For m = 4 the first
            // face is 4, 5, 1, 0 and the closing one 7, 4, 0, 3. This order together with the
            // ring's orientation decides which way the normal points, and both the shading and the
            // visibility test depend on it.
            face.vertices[0] = m + previous;
            face.vertices[1] = m + current;
            face.vertices[2] = current;
            face.vertices[3] = previous;
            const std::vector<CVector3D>& p = m_points[i];
            const CVector3D normal = FaceNormal(p[face.vertices[0]], p[face.vertices[1]], p[face.vertices[2]],
                                                p[face.vertices[3]]);
            face.colour = ShadedColour(side, ShadeOf(normal, m_params.lightDirection));
            m_faces.push_back(face);
        }
    }
}

// The normal of the first corner of points first .. last (inclusive middle corners) that turns.
CVector3D ExtrusionSolid::CapNormal(const std::vector<CVector3D>& points, size_t first, size_t last) const
{
    for (size_t i = first; i <= last; ++i) {
        const CVector3D n = CrossProduct3D(SubtractVectors3D(points[i], points[i - 1]),
                                           SubtractVectors3D(points[i + 1], points[i]));
        if (Length(n) != 0.0)
            return Unit(n);
    }
    return CVector3D();
}

void ExtrusionSolid::ShadeCaps()
{
    // All front points share one plane and all back points another, so the first outline can speak
    // for the whole cap. Outlines have at least three corners, which keeps m - 2 from falling
    // below 1.
    const std::vector<CVector3D>& p = m_points[0];
    const size_t m = p.size() / 2;
    m_frontShade = ShadeOf(CapNormal(p, 1, m - 2), m_params.lightDirection);
    m_backShade = ShadeOf(CapNormal(p, m + 1, 2 * m - 2), m_params.lightDirection);
}

void ExtrusionSolid::View()
{
    // The distance grows with the solid: bounds of 2000 by 1000 with depth 4320 give 12960.
    const double distance =
        3.0 * std::max({static_cast<double>(m_bounds.Width()), static_cast<double>(m_bounds.Height()),
                        static_cast<double>(m_params.depth)});
    // ViewTransform3D takes no viewing arguments, so the view has to be set before the points go
    // through it. Each point is then overwritten in place and its own-axis coordinates are gone.
    SetViewTransform3D(distance, m_params.turn * kExtrudeDegree, m_params.tilt * kExtrudeDegree);
    for (std::vector<CVector3D>& points : m_points)
        for (CVector3D& p : points)
            ViewTransform3D(p, p);
    for (Face& face : m_faces) {
        const std::vector<CVector3D>& p = m_points[face.polygon];
        const CVector3D& p0 = p[face.vertices[0]];
        const CVector3D& p1 = p[face.vertices[1]];
        const CVector3D& p2 = p[face.vertices[2]];
        const CVector3D& p3 = p[face.vertices[3]];
        face.depth = (p0.z + p1.z + p2.z + p3.z) / 4.0;
        // Only a normal with negative z hides a face; one seen edge-on or without area stays. The
        // normal is computed anew because the one used for shading belonged to the untransformed
        // points.
        face.visible = !(FaceNormal(p0, p1, p2, p3).z < 0.0);
    }
    m_faces.erase(std::remove_if(m_faces.begin(), m_faces.end(), [](const Face& f) { return !f.visible; }),
                  m_faces.end());
    // Ascending by depth, which MakeResult then walks backwards.
    std::stable_sort(m_faces.begin(), m_faces.end(), [](const Face& a, const Face& b) { return a.depth < b.depth; });
    const std::vector<CVector3D>& first = m_points[0];
    const size_t m = first.size() / 2;
    double front = 0.0, back = 0.0;
    for (size_t j = 0; j < m; ++j) {
        front += first[j].z;
        back += first[m + j].z;
    }
    // Both sums cover m points, so they compare like averages. A larger z is farther away: when
    // the front lies at least as deep as the back, the back cap is the one facing the viewer.
    m_capIndex = front >= back ? CFacePolygons::kBackCap : CFacePolygons::kFrontCap;
}

// Hands a new object to the caller, who owns it. The points of hidden faces are kept too, because
// the vertex indexes of the remaining faces count through the full list.
CFacePolygons* ExtrusionSolid::MakeResult(const OutlineRecord& outline, const FillRecord& fill) const
{
    auto* pResult = new CFacePolygons(CRect(0, 0, 0, 0));
    pResult->m_outline = outline;
    CDrawUtils::CopyFill(pResult->m_fill, fill);
    pResult->m_wCapIndex = m_capIndex;
    pResult->m_dCapShade = m_capIndex == CFacePolygons::kBackCap ? m_backShade : m_frontShade;
    for (const std::vector<CVector3D>& points : m_points) {
        CFacePolygons::Polygon polygon;
        polygon.points.reserve(points.size());
        for (const CVector3D& p : points)
            polygon.points.push_back({TruncToLong(p.x), TruncToLong(p.y)});
        pResult->m_polygons.push_back(std::move(polygon));
    }
    // The deepest first, so that nearer faces are painted over farther ones.
    for (auto it = m_faces.rbegin(); it != m_faces.rend(); ++it) {
        CFacePolygons::Face face;
        face.polygon = static_cast<LONG>(it->polygon);
        std::copy(it->vertices, it->vertices + 4, face.vertices);
        face.colour = it->colour;
        pResult->m_faces.push_back(face);
    }
    // MakePoints took this centre away, so it is given back here; the bounds are worked out
    // afterwards, from the final positions.
    pResult->OffsetToCentre(m_cx, m_cy);
    pResult->RecalcBounds();
    return pResult;
}

}  // namespace

CPassiveEffectExtrude::CPassiveEffectExtrude() : CPassiveEffectOnObject(kExtrude) {}

CPassiveEffectExtrude::CPassiveEffectExtrude(WORD wKind, const ExtrudeParameterBlock& params)
    : CPassiveEffectOnObject(wKind), m_params(params)
{
}

CPassiveEffectExtrude::~CPassiveEffectExtrude()
{
    DeleteResult();
}

// Clearing the pointer leaves the effect in its valid state without a result, and a second call
// does no harm.
void CPassiveEffectExtrude::DeleteResult()
{
    delete m_pResult;
    m_pResult = nullptr;
}

// A NaN in the light direction fails both comparisons and is refused. Each component is checked
// alone, so (1, 1, 1) passes although its length is about 1.73; ShadeOf clamps for that reason.
BOOL CPassiveEffectExtrude::IsValidBlock(const ExtrudeParameterBlock& params)
{
    const CVector3D& light = params.lightDirection;
    const auto unitRange = [](double v) { return v >= -1.0 && v <= 1.0; };
    return params.extrusionType >= 0 && params.extrusionType <= kMostType && params.depth >= 0 &&
           params.depth <= kMostDepth && params.turn >= -180 && params.turn <= 180 && params.tilt >= 0 &&
           params.tilt <= 180 && unitRange(light.x) && unitRange(light.y) && unitRange(light.z);
}

// ---- The record -------------------------------------------------------------------------------

namespace {

// Storing and loading ask this same question, so a block is read in the form it was written.
// Without a document the narrow form is used.
bool UsesWideBlock(const CArchive& ar)
{
    const CTelvaDoc* pDoc = CTelvaDoc::FromArchive(ar);
    return pDoc && pDoc->GetFormatVersion() > CTelvaDoc::kVersion150 && pDoc->GetStyleForm() == kWideStyleForm;
}

}  // namespace

void CPassiveEffectExtrude::StoreBlock(CArchive& ar) const
{
    if (!UsesWideBlock(ar)) {
        m_params.Write(ar);
        return;
    }
    ExtrudeParameterBlockUnicode wide;
    CDrawUtils::ExtrudeParamsToWide(wide, m_params);
    wide.Write(ar);
}

void CPassiveEffectExtrude::LoadBlock(CArchive& ar)
{
    if (!UsesWideBlock(ar)) {
        m_params.Read(ar);
        return;
    }
    ExtrudeParameterBlockUnicode wide;
    wide.Read(ar);
    CDrawUtils::ExtrudeParamsFromWide(m_params, wide);
}

void CPassiveEffectExtrude::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_wKind;
        StoreBlock(ar);
        ar << static_cast<const CObject*>(m_pResult);
        return;
    }
    ReadExpectedKind(ar, kExtrude);
    LoadBlock(ar);
    if (!IsValidBlock(m_params))
        ThrowBadRecord(ar);
    // The old result goes before the new one is read, so if reading throws, the pointer is null
    // rather than dangling.
    DeleteResult();
    m_pResult = static_cast<CFacePolygons*>(ReadOwnedObject(ar, RUNTIME_CLASS(CFacePolygons)));
}

CPassiveEffectBase* CPassiveEffectExtrude::Clone()
{
    auto* pCopy = new CPassiveEffectExtrude(m_wKind, m_params);
    // The copy needs a result of its own, since each effect deletes the one it holds.
    if (m_pResult)
        pCopy->m_pResult = static_cast<CFacePolygons*>(m_pResult->Clone());
    return pCopy;
}

// ---- Building ---------------------------------------------------------------------------------

void CPassiveEffectExtrude::BuildExtrusion(const CPtrArray& polygons, const OutlineRecord& outline,
                                           const FillRecord& fill)
{
    // If no ring has three distinct places left after its closing point is dropped, the effect
    // ends up with no result, not with the previous one.
    DeleteResult();
    std::vector<Ring> rings = CopyRings(polygons);
    OrientRings(rings);
    ExtrusionSolid solid(std::move(rings), m_params);
    if (solid.IsEmpty())
        return;
    solid.Build();
    m_pResult = solid.MakeResult(outline, fill);
}

void CPassiveEffectExtrude::Rebuild(CTelvaObj* pOwner, CPtrArray& polygons)
{
    if (pOwner == nullptr)
        return;
    OutlineRecord outline;
    pOwner->GetPen(&outline);
    FillRecord fill;
    pOwner->GetFill(&fill);
    BuildExtrusion(polygons, outline, fill);
    // The fill's stop block is released only after the build has copied the fill into the result.
    fill.FreeStopBlock();
    pOwner->RecalcBounds();
}

// ---- What the result does -----------------------------------------------------------------------

void CPassiveEffectExtrude::ReservedHook2(int /*a*/, int /*b*/, int /*c*/) {}

// Does nothing, so the outline and fill copied into the result stay as they were at the last
// build.
void CPassiveEffectExtrude::UpdateAttributes(CTelvaObj* /*pOwner*/) {}

void CPassiveEffectExtrude::DrawWireframe(CDC* pDC, CObjectView* pView)
{
    if (m_pResult)
        m_pResult->DrawWireframe(pDC, pView);
}

BOOL CPassiveEffectExtrude::Intersects(const CRect& rect, CObjectView* pView, int nFlag)
{
    return m_pResult ? m_pResult->Intersects(rect, pView, nFlag) : FALSE;
}

BOOL CPassiveEffectExtrude::HitTestShape(const CRect& /*rect*/, CObjectView* /*pView*/, int /*nFlag*/)
{
    return FALSE;
}

BOOL CPassiveEffectExtrude::PtInEffect(int x, int y, int /*nFlag*/)
{
    return m_pResult ? m_pResult->PtInFaces(x, y) : FALSE;
}

CTelvaObj* CPassiveEffectExtrude::GetResultObject() const { return m_pResult; }

// Without a result it returns 0 and leaves both outputs untouched, so callers set their own
// defaults.
int CPassiveEffectExtrude::GetFrontFace(PolyPolygonRecord* pFace, double* pShade)
{
    return m_pResult ? m_pResult->GetFrontFace(pFace, pShade) : 0;
}

