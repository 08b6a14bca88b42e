// Chooses a palette of at most N colours for a 24- or 32-bit picture and maps every pixel to an
// index into it, by Wu's greedy variance-minimising split of a 33 x 33 x 33 colour histogram.
// The caller fills in the picture's layout, runs Quantize once and reads the palette and the
// index rows back.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win/WinTypes.h"

class CColorQuantizer {
public:
    // The histogram has 32 levels per component plus a zero border for the cumulative sums.
    static constexpr int kSide = 33;
    static constexpr int kCells = kSide * kSide * kSide;
    static constexpr int kMaxColors = 256;

    CColorQuantizer();
    virtual ~CColorQuantizer();
    CColorQuantizer(const CColorQuantizer&) = delete;
    CColorQuantizer& operator=(const CColorQuantizer&) = delete;

    // Runs the method over `source` (the first source row) for at most `nColors` colours;
    // `nPixels` is width x height as the caller counts it. 0 when the palette and the indices
    // are made; -1 when the layout fields describe no picture or memory runs out (the output
    // is then empty and the colour count 0).
    int Quantize(const BYTE* source, int nColors, LONG nPixels);

    // The histogram cell of a pixel's first three bytes.
    static int CellIndex(BYTE c0, BYTE c1, BYTE c2);

    // The index rows: height x destination row size bytes, or null before a successful run.
    const BYTE* GetOutput() const { return m_output.empty() ? nullptr : m_output.data(); }
    // Entry k as (component 2, component 1, component 0): red, green, blue for pixels stored
    // blue, green, red. Entries from the colour count up stay black.
    const BYTE* GetPaletteEntry(int k) const { return m_palette[k]; }
    int GetColorCount() const { return m_nColors; }

    // The picture's layout, set by the caller before Quantize.
    LONG m_nWidth = 0;
    LONG m_nHeight = 0;
    int m_nBytesPerPixel = 3;   // 3 or 4; a fourth byte is ignored
    LONG m_nSourceRowSize = 0;  // bytes from one source row to the next
    LONG m_nDestRowSize = 0;    // bytes per index row (an 8-bit DIB's row size of the width)

private:
    // Six cell coordinates: the box holds the cells above each lower bound up to the upper one.
    struct Box {
        int lower[3];
        int upper[3];
        int volume;
    };
    // The sums a box's corners give: weight and per-component totals.
    struct Moments {
        int64_t weight;
        int64_t sum[3];
    };

    bool LayoutIsUsable(LONG nPixels) const;
    void BuildHistogram(const BYTE* source, std::vector<uint16_t>& cells);
    void MakeCumulative();
    template <typename T>
    static T Volume(const Box& box, const std::vector<T>& moment);
    Moments BoxMoments(const Box& box) const;
    // The sums of the part of `box` whose coordinate on `axis` lies at most `position`.
    Moments LowerPartMoments(const Box& box, int axis, int position) const;
    double Variance(const Box& box) const;
    double BestCut(const Box& box, int axis, const Moments& whole, int& cutAt) const;
    bool Cut(Box& box, Box& newBox) const;
    static void SetVolume(Box& box);
    int SplitBoxes(std::vector<Box>& boxes, int nColors) const;
    void MakePalette(const std::vector<Box>& boxes, std::vector<BYTE>& tags);
    void WriteIndices(const std::vector<uint16_t>& cells, const std::vector<BYTE>& tags);

    // Pixel counts and sums per cell, cumulative after MakeCumulative. The sums are 64-bit:
    // a picture of a few million light pixels passes 2^31.
    std::vector<int64_t> m_weights;
    std::vector<int64_t> m_sums[3];
    std::vector<double> m_squares;
    int m_nColors = 0;
    std::vector<BYTE> m_output;
    BYTE m_palette[kMaxColors][3] = {};
};
