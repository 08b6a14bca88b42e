// Test helpers for regions, clipping and paths: a white memory DC to draw on, region pixels read
// back through GetRegionData, and the reference numbers recorded from GDI under tests/data/gdi.
#pragma once

#include <cstdio>
#include <cstring>
#include <ostream>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QRegion>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"

namespace region_test {

// A white w x h 32-bit memory DC.
class Surface {
public:
    Surface(int width, int height)
    {
        m_dc = CreateCompatibleDC(nullptr);
        m_bitmap = CreateBitmap(width, height, 1, 32, nullptr);
        m_old = SelectObject(m_dc, m_bitmap);
        Clear();
    }
    ~Surface()
    {
        SelectObject(m_dc, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    HDC dc() const { return m_dc; }

    void Clear()
    {
        GdiDC* dc = GdiCheckDC(m_dc);
        GdiEndPainting(*dc);
        GdiReleaseImage(dc->target);
        dc->target->fill(Qt::white);
    }

    QRgb Pixel(int x, int y) const
    {
        GdiDC* dc = GdiCheckDC(m_dc);
        GdiEndPainting(*dc);
        return dc->target->pixel(x, y) & 0xFFFFFF;
    }

    // The pixels that are no longer white.
    QRegion Painted() const
    {
        GdiDC* dc = GdiCheckDC(m_dc);
        GdiEndPainting(*dc);
        QRegion painted;
        const QImage& image = *dc->target;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    painted += QRect(x, y, 1, 1);
        return painted;
    }

private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
};

// A region's pixels as GetRegionData lists them.
inline QRegion PixelsOf(HRGN region)
{
    DWORD size = GetRegionData(region, 0, nullptr);
    std::vector<char> buffer(size);
    RGNDATA* data = reinterpret_cast<RGNDATA*>(buffer.data());
    if (size < sizeof(RGNDATAHEADER) || GetRegionData(region, size, data) != size)
        return QRegion();
    QRegion pixels;
    for (DWORD i = 0; i < data->rdh.nCount; ++i) {
        RECT r;
        std::memcpy(&r, data->Buffer + i * sizeof(RECT), sizeof r);
        pixels += QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    }
    return pixels;
}

// Pixels from GDI's rectangles "l t r b l t r b ...".
inline QRegion PixelsOfRects(const std::vector<int>& numbers)
{
    QRegion pixels;
    for (size_t i = 0; i + 3 < numbers.size(); i += 4)
        if (numbers[i] < numbers[i + 2] && numbers[i + 1] < numbers[i + 3])
            pixels += QRect(QPoint(numbers[i], numbers[i + 1]), QPoint(numbers[i + 2] - 1, numbers[i + 3] - 1));
    return pixels;
}

inline std::vector<int> Numbers(const std::string& text)
{
    std::istringstream in(text);
    std::vector<int> numbers;
    int n;
    while (in >> n)
        numbers.push_back(n);
    return numbers;
}

// A reference file recorded from GDI: its lines, each split at " ; ".
inline std::vector<std::vector<std::string>> ReferenceLines(const std::string& name)
{
    std::ifstream in(std::string(QUILLOMARK_TEST_DATA) + "/gdi/" + name);
    std::vector<std::vector<std::string>> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> fields;
        size_t start = 0, at;
        while ((at = line.find(" ; ", start)) != std::string::npos) {
            fields.push_back(line.substr(start, at - start));
            start = at + 3;
        }
        fields.push_back(line.substr(start));
        lines.push_back(fields);
    }
    return lines;
}

// What follows `key` on the first line of a reference file holding it.
inline std::string ReferenceLine(const std::string& name, const std::string& key)
{
    std::ifstream in(std::string(QUILLOMARK_TEST_DATA) + "/gdi/" + name);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t at = line.find(key);
        if (at != std::string::npos && (at == 0 || line[at - 1] == ' '))
            return line.substr(at + key.size());
    }
    return std::string();
}

// Whether two regions hold the same pixels, however their rectangles are split.
inline bool SamePixels(const QRegion& a, const QRegion& b)
{
    return a.xored(b).isEmpty();
}

#define EXPECT_PIXELS(actual, expected) EXPECT_TRUE(region_test::SamePixels(actual, expected)) << #actual

// Pixels from a row listing "y<row>:<first>-<end>(<count>)" of rows whose painted pixels are
// contiguous; rows with gaps give their extent, checked by count separately.
struct PaintedRow {
    int y, first, end, count;
};

inline std::vector<PaintedRow> PaintedRows(const std::string& listing)
{
    std::vector<PaintedRow> rows;
    std::istringstream in(listing);
    std::string item;
    while (in >> item) {
        PaintedRow row;
        if (std::sscanf(item.c_str(), "y%d:%d-%d(%d)", &row.y, &row.first, &row.end, &row.count) == 4)
            rows.push_back(row);
    }
    return rows;
}

inline std::vector<PaintedRow> PaintedRowsOf(const QRegion& painted)
{
    std::vector<PaintedRow> rows;
    if (painted.isEmpty())
        return rows;
    const QRect box = painted.boundingRect();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        QRegion row = painted.intersected(QRect(box.left(), y, box.width(), 1));
        if (row.isEmpty())
            continue;
        int count = 0;
        for (const QRect& r : row)
            count += r.width();
        rows.push_back({y, row.boundingRect().left(), row.boundingRect().right() + 1, count});
    }
    return rows;
}

inline bool operator==(const PaintedRow& a, const PaintedRow& b)
{
    return a.y == b.y && a.first == b.first && a.end == b.end && a.count == b.count;
}

inline std::ostream& operator<<(std::ostream& out, const PaintedRow& row)
{
    return out << "y" << row.y << ":" << row.first << "-" << row.end << "(" << row.count << ")";
}

}  // namespace region_test
