#include "model/HiddenObjects.h"

#include <algorithm>
#include <cstdint>

#include "model/DrawnExtent.h"
#include "model/ObjectView.h"
#include "model/TelvaObj.h"
#include "platform/gdi/mfc/DC.h"

namespace {

// The clip box cut into cells, each listing the covering interiors that reach into it: an
// object's drawing can only lie inside an interior that holds its top-left corner.
constexpr int kHiddenObjectsCells = 16;

class HiddenObjectsGrid {
public:
    explicit HiddenObjectsGrid(const CRect& clip)
        : m_clip(clip),
          m_cellWidth(std::max<long long>(1, (static_cast<long long>(clip.Width()) + kHiddenObjectsCells - 1) /
                                                 kHiddenObjectsCells)),
          m_cellHeight(std::max<long long>(1, (static_cast<long long>(clip.Height()) + kHiddenObjectsCells - 1) /
                                                  kHiddenObjectsCells)),
          m_cells(kHiddenObjectsCells * kHiddenObjectsCells)
    {
    }

    void Add(const CRect& interior)
    {
        CRect reach;
        if (!reach.IntersectRect(&interior, &m_clip))
            return;
        const int left = Column(reach.left), right = Column(reach.right);
        const int top = Row(reach.top), bottom = Row(reach.bottom);
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                m_cells[static_cast<size_t>(row * kHiddenObjectsCells + column)].push_back(interior);
    }

    bool Covers(const CRect& drawn) const
    {
        const std::vector<CRect>& cell =
            m_cells[static_cast<size_t>(Row(drawn.top) * kHiddenObjectsCells + Column(drawn.left))];
        return std::any_of(cell.begin(), cell.end(), [&](const CRect& r) {
            return r.left <= drawn.left && r.top <= drawn.top && r.right >= drawn.right && r.bottom >= drawn.bottom;
        });
    }

private:
    int Column(long long x) const
    {
        return static_cast<int>(std::clamp<long long>((x - m_clip.left) / m_cellWidth, 0, kHiddenObjectsCells - 1));
    }
    int Row(long long y) const
    {
        return static_cast<int>(std::clamp<long long>((y - m_clip.top) / m_cellHeight, 0, kHiddenObjectsCells - 1));
    }

    CRect m_clip;
    long long m_cellWidth;
    long long m_cellHeight;
    std::vector<std::vector<CRect>> m_cells;
};

// What the covering interiors paint together, on a grid of cells over the clip box: a cell is
// set only when one interior holds all of it, so that a drawing all of whose cells are set lies
// under their union even where no single interior holds it.
constexpr int kCoverageCells = 512;
constexpr int kCoverageWords = kCoverageCells / 64;

class HiddenObjectsCoverage {
public:
    explicit HiddenObjectsCoverage(const CRect& clip)
        : m_clip(clip),
          m_cellWidth(std::max<long long>(1, (static_cast<long long>(clip.Width()) + kCoverageCells - 1) / kCoverageCells)),
          m_cellHeight(std::max<long long>(1, (static_cast<long long>(clip.Height()) + kCoverageCells - 1) / kCoverageCells)),
          m_bits(static_cast<size_t>(kCoverageCells) * kCoverageWords, 0)
    {
    }

    void Add(const CRect& interior)
    {
        // The cells wholly inside.
        const long long left = CeilCells(static_cast<long long>(interior.left) - m_clip.left, m_cellWidth);
        const long long right = FloorCells(static_cast<long long>(interior.right) - m_clip.left, m_cellWidth);
        const long long top = CeilCells(static_cast<long long>(interior.top) - m_clip.top, m_cellHeight);
        const long long bottom = FloorCells(static_cast<long long>(interior.bottom) - m_clip.top, m_cellHeight);
        const int first = static_cast<int>(std::max<long long>(left, 0));
        const int last = static_cast<int>(std::min<long long>(right, kCoverageCells));
        if (first >= last)
            return;
        for (long long row = std::max<long long>(top, 0); row < std::min<long long>(bottom, kCoverageCells); ++row)
            ForWords(row, first, last, [](uint64_t& word, uint64_t bits) { word |= bits; return true; });
    }

    bool Covers(const CRect& drawn) const
    {
        // The cells it touches, all of them within the clip box.
        const long long left = FloorCells(static_cast<long long>(drawn.left) - m_clip.left, m_cellWidth);
        const long long right = CeilCells(static_cast<long long>(drawn.right) - m_clip.left, m_cellWidth);
        const long long top = FloorCells(static_cast<long long>(drawn.top) - m_clip.top, m_cellHeight);
        const long long bottom = CeilCells(static_cast<long long>(drawn.bottom) - m_clip.top, m_cellHeight);
        const int first = static_cast<int>(std::clamp<long long>(left, 0, kCoverageCells));
        const int last = static_cast<int>(std::clamp<long long>(right, 0, kCoverageCells));
        if (first >= last)
            return false;
        for (long long row = std::clamp<long long>(top, 0, kCoverageCells);
             row < std::clamp<long long>(bottom, 0, kCoverageCells); ++row) {
            auto& self = const_cast<HiddenObjectsCoverage&>(*this);
            if (!self.ForWords(row, first, last, [](uint64_t& word, uint64_t bits) { return (word & bits) == bits; }))
                return false;
        }
        return true;
    }

private:
    static long long FloorCells(long long v, long long cell) { return v >= 0 ? v / cell : -((-v + cell - 1) / cell); }
    static long long CeilCells(long long v, long long cell) { return v >= 0 ? (v + cell - 1) / cell : -((-v) / cell); }

    // Calls `visit` on each word of cells first..last-1 of the row with the bits it holds of
    // them, while it returns true.
    template <typename Visit>
    bool ForWords(long long row, int first, int last, Visit visit)
    {
        uint64_t* words = m_bits.data() + static_cast<size_t>(row) * kCoverageWords;
        while (first < last) {
            const int word = first / 64, bit = first % 64;
            const int count = std::min(64 - bit, last - first);
            const uint64_t bits = count == 64 ? ~uint64_t(0) : ((uint64_t(1) << count) - 1) << bit;
            if (!visit(words[word], bits))
                return false;
            first += count;
        }
        return true;
    }

    CRect m_clip;
    long long m_cellWidth;
    long long m_cellHeight;
    std::vector<uint64_t> m_bits;
};

// Interiors beyond this are only a damaged file's: they hide nothing, and their arithmetic
// stays clear of overflow.
constexpr LONG kHiddenObjectsRange = 1 << 29;

bool WithinHiddenObjectsRange(const CRect& r)
{
    auto within = [](LONG v) { return v > -kHiddenObjectsRange && v < kHiddenObjectsRange; };
    return within(r.left) && within(r.right) && within(r.top) && within(r.bottom);
}

}  // namespace

BOOL CHiddenObjects::AppliesTo(CDC* pDC, CObjectView* pView)
{
    // Only pixels count: a device that records the drawing keeps what it is given.
    return pDC && pView && pDC->GetDeviceCaps(TECHNOLOGY) == DT_RASDISPLAY && pDC->GetROP2() == R2_COPYPEN &&
           pView->GetTrackMode() == 0 && pView->GetViewMode() == 0 && !pView->AreHandlesHidden();
}

std::vector<bool> CHiddenObjects::Find(const std::vector<CTelvaObj*>& objects, const CRect& clipBox,
                                       long long pixelReach, const std::function<bool(CTelvaObj*)>& mayPassOver)
{
    std::vector<bool> hidden(objects.size(), false);
    CRect clip = clipBox;
    clip.NormalizeRect();
    if (clip.IsRectEmpty())
        return hidden;
    HiddenObjectsGrid grid(clip);
    HiddenObjectsCoverage coverage(clip);
    // A few device pixels inside the interior: the fill's edge pixels follow GDI's rounding.
    const int margin = static_cast<int>(std::clamp<long long>(pixelReach, 1, kHiddenObjectsRange));
    for (size_t i = objects.size(); i-- > 0;) {
        CTelvaObj* pObj = objects[i];
        if (mayPassOver(pObj) && pObj->DrawsPixelsOnly()) {
            CRect drawn = CDrawnExtent::DrawnBounds(pObj, pixelReach);
            drawn.InflateRect(1, 1);
            CRect seen;
            if (seen.IntersectRect(&drawn, &clip) && (grid.Covers(seen) || coverage.Covers(seen)))
                hidden[i] = true;
        }
        CRect interior;
        if (pObj->GetOpaqueInterior(interior) && WithinHiddenObjectsRange(interior)) {
            interior.NormalizeRect();
            interior.DeflateRect(margin, margin);
            if (!interior.IsRectEmpty()) {
                grid.Add(interior);
                coverage.Add(interior);
            }
        }
    }
    return hidden;
}
