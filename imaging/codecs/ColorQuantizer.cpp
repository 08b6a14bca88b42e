/*
 * Reduces a 24- or 32-bit picture to a palette of at most kMaxColors colours and one index byte
 * per pixel. Quantize counts the pixels into a cube of coarse colour cells, turns the counts into
 * running totals, and splits the cube into boxes, cutting the box with the largest squared error
 * next. Each box then becomes one palette entry, and each pixel takes the number of the box that
 * holds its cell. The steps share the member moment tables and must run in that order, since box
 * sums are only right once the tables are cumulative.
 */
#include "imaging/codecs/ColorQuantizer.h"

#include <algorithm>
#include <new>

namespace {

const int kPlane = CColorQuantizer::kSide * CColorQuantizer::kSide;

int At(int i, int j, int k)
{
    return i * kPlane + j * CColorQuantizer::kSide + k;
}

double SquaredLength(const int64_t sum[3])
{
    const double a = static_cast<double>(sum[0]);
    const double b = static_cast<double>(sum[1]);
    const double c = static_cast<double>(sum[2]);
    return a * a + b * b + c * c;
}

}  // namespace

CColorQuantizer::CColorQuantizer() = default;

CColorQuantizer::~CColorQuantizer() = default;

// Drops the low three bits and adds 1, so 0 to 7 give 1 and 255 gives 32. Index 0 on each axis
// stays empty as the zero border that the cumulative sums subtract from.
int CColorQuantizer::CellIndex(BYTE c0, BYTE c1, BYTE c2)
{
    return At(c0 / 8 + 1, c1 / 8 + 1, c2 / 8 + 1);
}

bool CColorQuantizer::LayoutIsUsable(LONG nPixels) const
{
    if (m_nWidth <= 0 || m_nHeight <= 0 || (m_nBytesPerPixel != 3 && m_nBytesPerPixel != 4))
        return false;
    // Multiplied in 64 bits so that a large width and height cannot wrap round to a matching
    // count.
    if (static_cast<int64_t>(m_nWidth) * m_nHeight != nPixels)
        return false;
    return m_nDestRowSize >= m_nWidth && m_nSourceRowSize >= static_cast<int64_t>(m_nWidth) * m_nBytesPerPixel;
}

// Returns 0 on success and -1 for a null source, an unusable layout or lack of memory; after a
// failure the colour count is 0, the output empty and the palette black. The palette may end up
// with fewer colours than asked for.
int CColorQuantizer::Quantize(const BYTE* source, int nColors, LONG nPixels)
{
    m_nColors = 0;
    m_output.clear();
    std::fill(&m_palette[0][0], &m_palette[0][0] + sizeof(m_palette), BYTE(0));
    if (!source || !LayoutIsUsable(nPixels))
        return -1;
    nColors = std::clamp(nColors, 1, kMaxColors);
    const size_t indexBytes = static_cast<size_t>(m_nHeight) * static_cast<size_t>(m_nDestRowSize);
    try {
        // Uses the output's row stride, so one row + x offset serves both arrays.
        std::vector<uint16_t> cells(indexBytes);
        m_weights.assign(kCells, 0);
        for (std::vector<int64_t>& sums : m_sums)
            sums.assign(kCells, 0);
        m_squares.assign(kCells, 0.0);
        m_output.assign(indexBytes, 0);

        BuildHistogram(source, cells);
        MakeCumulative();
        std::vector<Box> boxes(nColors);
        // A box excludes its lower bounds and includes its upper ones, so this one covers each
        // cell from 1 to kSide - 1.
        boxes[0] = Box{{0, 0, 0}, {kSide - 1, kSide - 1, kSide - 1}, 0};
        SetVolume(boxes[0]);
        m_nColors = SplitBoxes(boxes, nColors);
        std::vector<BYTE> tags(kCells, 0);
        MakePalette(boxes, tags);
        WriteIndices(cells, tags);
    } catch (const std::bad_alloc&) {
        m_output.clear();
        m_nColors = 0;
        return -1;
    }
    return 0;
}

void CColorQuantizer::BuildHistogram(const BYTE* source, std::vector<uint16_t>& cells)
{
    for (LONG y = 0; y < m_nHeight; ++y) {
        const BYTE* pixel = source + static_cast<size_t>(y) * static_cast<size_t>(m_nSourceRowSize);
        uint16_t* rowCells = cells.data() + static_cast<size_t>(y) * static_cast<size_t>(m_nDestRowSize);
        for (LONG x = 0; x < m_nWidth; ++x, pixel += m_nBytesPerPixel) {
            const int c0 = pixel[0];
            const int c1 = pixel[1];
            const int c2 = pixel[2];
            const int cell = CellIndex(pixel[0], pixel[1], pixel[2]);
            rowCells[x] = static_cast<uint16_t>(cell);
            m_weights[cell] += 1;
            // The sums keep the full byte values, so palette colours are not limited to the 32
            // coarse levels.
            m_sums[0][cell] += c0;
            m_sums[1][cell] += c1;
            m_sums[2][cell] += c2;
            m_squares[cell] += static_cast<double>(c0 * c0 + c1 * c1 + c2 * c2);
        }
    }
}

// Afterwards an entry holds the total of all cells from 1 up to its own three indices. This works
// in place because each cell is read before it is overwritten and slice i - 1 is already finished;
// a second run would spoil the tables.
void CColorQuantizer::MakeCumulative()
{
    // Running totals along the last axis, then the plane totals of the lower slice added on.
    for (int i = 1; i < kSide; ++i) {
        int64_t areaWeight[kSide] = {};
        int64_t areaSum[3][kSide] = {};
        double areaSquares[kSide] = {};
        for (int j = 1; j < kSide; ++j) {
            int64_t lineWeight = 0;
            int64_t lineSum[3] = {0, 0, 0};
            double lineSquares = 0.0;
            for (int k = 1; k < kSide; ++k) {
                const int cell = At(i, j, k);
                const int below = At(i - 1, j, k);
                lineWeight += m_weights[cell];
                areaWeight[k] += lineWeight;
                m_weights[cell] = m_weights[below] + areaWeight[k];
                for (int c = 0; c < 3; ++c) {
                    lineSum[c] += m_sums[c][cell];
                    areaSum[c][k] += lineSum[c];
                    m_sums[c][cell] = m_sums[c][below] + areaSum[c][k];
                }
                lineSquares += m_squares[cell];
                areaSquares[k] += lineSquares;
                m_squares[cell] = m_squares[below] + areaSquares[k];
            }
        }
    }
}

// Adds and subtracts the eight corner totals, which gives a box's sum at the same cost whatever
// its size.
template <typename T>
T CColorQuantizer::Volume(const Box& box, const std::vector<T>& moment)
{
    const int* lo = box.lower;
    const int* hi = box.upper;
    return moment[At(hi[0], hi[1], hi[2])] - moment[At(hi[0], hi[1], lo[2])] - moment[At(hi[0], lo[1], hi[2])] +
           moment[At(hi[0], lo[1], lo[2])] - moment[At(lo[0], hi[1], hi[2])] + moment[At(lo[0], hi[1], lo[2])] +
           moment[At(lo[0], lo[1], hi[2])] - moment[At(lo[0], lo[1], lo[2])];
}

CColorQuantizer::Moments CColorQuantizer::BoxMoments(const Box& box) const
{
    return Moments{Volume(box, m_weights), {Volume(box, m_sums[0]), Volume(box, m_sums[1]), Volume(box, m_sums[2])}};
}

CColorQuantizer::Moments CColorQuantizer::LowerPartMoments(const Box& box, int axis, int position) const
{
    Box part = box;
    part.upper[axis] = position;
    return BoxMoments(part);
}

void CColorQuantizer::SetVolume(Box& box)
{
    box.volume = (box.upper[0] - box.lower[0]) * (box.upper[1] - box.lower[1]) * (box.upper[2] - box.lower[2]);
}

// The summed squared distance from the box's mean, not divided by the pixel count, so well-filled
// boxes weigh more. Pixels of 10 and 20 in one channel give 500 - 30 * 30 / 2 = 50.
double CColorQuantizer::Variance(const Box& box) const
{
    if (box.volume <= 1)
        return 0.0;
    const Moments m = BoxMoments(box);
    if (m.weight == 0)
        return 0.0;
    return Volume(box, m_squares) - SquaredLength(m.sum) / static_cast<double>(m.weight);
}

// The squares of the whole box are the same for every cut, so the highest score leaves the least
// error in the two halves. cutAt stays -1 when no position leaves pixels on both sides.
double CColorQuantizer::BestCut(const Box& box, int axis, const Moments& whole, int& cutAt) const
{
    double best = 0.0;
    cutAt = -1;
    for (int p = box.lower[axis] + 1; p < box.upper[axis]; ++p) {
        const Moments half = LowerPartMoments(box, axis, p);
        if (half.weight == 0 || whole.weight - half.weight == 0)
            continue;
        const int64_t rest[3] = {whole.sum[0] - half.sum[0], whole.sum[1] - half.sum[1], whole.sum[2] - half.sum[2]};
        const double score = SquaredLength(half.sum) / static_cast<double>(half.weight) +
                             SquaredLength(rest) / static_cast<double>(whole.weight - half.weight);
        if (score > best) {
            best = score;
            cutAt = p;
        }
    }
    return best;
}

bool CColorQuantizer::Cut(Box& box, Box& newBox) const
{
    const Moments whole = BoxMoments(box);
    int cuts[3];
    double best[3];
    for (int axis = 0; axis < 3; ++axis)
        best[axis] = BestCut(box, axis, whole, cuts[axis]);
    int axis;
    if (best[0] >= best[1] && best[0] >= best[2]) {
        axis = 0;
        // Only this branch needs the test: it also takes the tie at 0, when no axis can be cut,
        // while the other branches are reached with a score above 0.
        if (cuts[0] < 0)
            return false;
    } else if (best[1] >= best[0] && best[1] >= best[2]) {
        axis = 1;
    } else {
        axis = 2;
    }
    // The old box keeps the cells up to the cut and the new one takes those above it, so the boxes
    // never overlap and leave no gap.
    newBox = box;
    newBox.lower[axis] = cuts[axis];
    box.upper[axis] = cuts[axis];
    SetVolume(box);
    SetVolume(newBox);
    return true;
}

int CColorQuantizer::SplitBoxes(std::vector<Box>& boxes, int nColors) const
{
    std::vector<double> variance(nColors, 0.0);
    int next = 0;
    for (int i = 1; i < nColors; ++i) {
        if (Cut(boxes[next], boxes[i])) {
            variance[next] = Variance(boxes[next]);
            variance[i] = Variance(boxes[i]);
        } else {
            // A zero error keeps this box from being chosen again, and stepping i back offers the
            // same slot to the next box. In a picture of one colour the first cut fails, i drops
            // to 0 and the result is 1.
            variance[next] = 0.0;
            --i;
        }
        next = 0;
        double largest = variance[0];
        for (int k = 1; k <= i; ++k) {
            if (variance[k] > largest) {
                largest = variance[k];
                next = k;
            }
        }
        if (largest <= 0.0)
            return i + 1;
    }
    return nColors;
}

void CColorQuantizer::MakePalette(const std::vector<Box>& boxes, std::vector<BYTE>& tags)
{
    for (int k = 0; k < m_nColors; ++k) {
        const Box& box = boxes[k];
        for (int i = box.lower[0] + 1; i <= box.upper[0]; ++i)
            for (int j = box.lower[1] + 1; j <= box.upper[1]; ++j)
                for (int l = box.lower[2] + 1; l <= box.upper[2]; ++l)
                    tags[At(i, j, l)] = static_cast<BYTE>(k);
        const Moments m = BoxMoments(box);
        if (m.weight == 0)
            continue;   // stays black
        // The channel order is reversed: a source stored blue, green, red gives red, green, blue
        // entries. The division truncates, so a mean of 127.5 becomes 127.
        m_palette[k][0] = static_cast<BYTE>(m.sum[2] / m.weight);
        m_palette[k][1] = static_cast<BYTE>(m.sum[1] / m.weight);
        m_palette[k][2] = static_cast<BYTE>(m.sum[0] / m.weight);
    }
}

// Padding bytes past the width keep the 0 that Quantize assigned.
void CColorQuantizer::WriteIndices(const std::vector<uint16_t>& cells, const std::vector<BYTE>& tags)
{
    for (LONG y = 0; y < m_nHeight; ++y) {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(m_nDestRowSize);
        for (LONG x = 0; x < m_nWidth; ++x)
            m_output[row + x] = tags[cells[row + x]];
    }
}
