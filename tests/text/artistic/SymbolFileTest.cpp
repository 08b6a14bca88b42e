// The symbol library's files: a group written and read back point for point, the straight
// segment stored as one point, and damaged or crafted files refused with their reason while the
// symbols read whole before the damage stay; and the symbols a dingbat face gives.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/BezierSegment.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "platform/gdi/GdiTypes.h"
#include "text/artistic/ArtisticTextBlock.h"
#include "text/artistic/FontSymbols.h"
#include "text/artistic/SymbolCurves.h"
#include "text/artistic/SymbolFile.h"
#include "text/artistic/SymbolRecord.h"

namespace symbol_file_tests {

namespace {

// The two end points and both control points are given outright, so a test can bend the curve as
// it likes. The kind is a cusp curve, which keeps the segment apart from the straight ones
// CBezierSegment::Line makes.
CBezierSegment SymbolTestCurve(POINT a, POINT c1, POINT c2, POINT e)
{
    CBezierSegment segment;
    segment.kind = SEG_CURVE_CUSP;
    segment.start = a;
    segment.control1 = c1;
    segment.control2 = c2;
    segment.end = e;
    return segment;
}

// A record of one closed square of the side, at (x, y), and a drop-shaped second contour.
CSymbolRecord* SymbolTestRecord(const char* name, LONG code, LONG x, LONG y, LONG side)
{
    // The record and its subpaths come from new. The tests give them back with
    // CSymbolRecord::FreeRecords for an array or a plain delete for a single record.
    auto* pRecord = new CSymbolRecord;
    pRecord->SetName(name);
    pRecord->SetFace("D050000L");
    pRecord->m_nCode = code;
    pRecord->m_nCharSet = SYMBOL_CHARSET;
    auto* pSquare = new CCurveSubpath;
    pSquare->closed = 1;
    // The first corner is repeated at the end so that segment i can run from corner i to corner i
    // + 1 without wrapping the index. For x 0, y -1440 and side 1440 the sides go (0, -1440),
    // (1440, -1440), (1440, 0), (0, 0) and back to (0, -1440).
    const POINT corners[] = {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}, {x, y}};
    for (int i = 0; i < 4; ++i)
        pSquare->AddSegmentCopy(CBezierSegment::Line(corners[i], corners[i + 1]));
    pRecord->m_subpaths.Add(pSquare);
    auto* pDrop = new CCurveSubpath;
    pDrop->closed = 1;
    // The drop's ends lie on the square's vertical middle, and the curve's control points on its
    // right side. A Bezier curve stays within the hull of its four points, so the drop cannot
    // widen the record's bounds: they remain the square's, which the size checks of the cell and
    // insert curves rely on.
    const POINT top = {x + side / 2, y + side / 4};
    const POINT bottom = {x + side / 2, y + 3 * side / 4};
    pDrop->AddSegmentCopy(SymbolTestCurve(top, {x + side, y + side / 2}, {x + side, y + side}, bottom));
    pDrop->AddSegmentCopy(CBezierSegment::Line(bottom, top));
    pRecord->m_subpaths.Add(pDrop);
    // The count is a field of its own beside the array and is set by hand here. A subpath added
    // later by a test does not change it.
    pRecord->m_nSubpathCount = 2;
    return pRecord;
}

// Pass the written record as a and the one read back as b, since the stored count is checked on b
// alone. A failed ASSERT leaves this helper, not the test that called it.
void SymbolTestExpectSameOutline(const CSymbolRecord& a, const CSymbolRecord& b)
{
    ASSERT_EQ(a.m_subpaths.GetSize(), b.m_subpaths.GetSize());
    EXPECT_EQ(b.m_nSubpathCount, static_cast<LONG>(b.m_subpaths.GetSize()));
    for (INT_PTR i = 0; i < a.m_subpaths.GetSize(); ++i) {
        const auto* pA = static_cast<const CCurveSubpath*>(a.m_subpaths[i]);
        const auto* pB = static_cast<const CCurveSubpath*>(b.m_subpaths[i]);
        // The segment counts must agree before the loop below, which indexes both subpaths by the
        // count of a.
        ASSERT_EQ(pA->GetSegmentCount(), pB->GetSegmentCount());
        EXPECT_EQ(pA->closed, pB->closed);
        // Segments are compared as raw bytes, so the kind and both control points have to match as
        // well as the ends. A straight segment read back with its control points elsewhere would
        // fail, even though it would draw the same line.
        for (int j = 0; j < pA->GetSegmentCount(); ++j)
            EXPECT_EQ(std::memcmp(pA->GetSegment(j), pB->GetSegment(j), sizeof(CBezierSegment)), 0) << i << "/" << j;
    }
}

// A new fixture, and with it a new temporary folder, is made for each test, so files of the same
// name in two tests cannot meet.
class SymbolFiles : public ::testing::Test {
protected:
    // The path is returned by value. Taking c_str() of it inside a call is fine, because the
    // temporary lives to the end of that full expression; a pointer kept longer would dangle.
    std::string Path(const char* name) const { return (folder.path() + "/" + name).toStdString(); }
    void WriteBytes(const char* name, const std::vector<BYTE>& bytes) const
    {
        std::ofstream(Path(name), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                          static_cast<std::streamsize>(bytes.size()));
    }

    // QTemporaryDir removes the folder with its files when the fixture is destroyed.
    QTemporaryDir folder;
};

// Little-endian values as the files hold them.
void SymbolTestPut32(std::vector<BYTE>& out, DWORD v)
{
    // The low byte goes first whatever the machine's own order: 1440 is 0x5A0 and becomes A0 05 00
    // 00.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<BYTE>(v >> (8 * i)));
}
// A text is its length in 32 bits followed by its characters, with no terminator: "good" takes
// eight bytes.
void SymbolTestPutText(std::vector<BYTE>& out, const std::string& text)
{
    SymbolTestPut32(out, static_cast<DWORD>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}
// A straight segment takes ten bytes: the kind in two, then x and y in four each. Its start is not
// written, because it is where the segment before ended.
void SymbolTestPutLine(std::vector<BYTE>& out, LONG x, LONG y)
{
    out.push_back(SEG_LINE_CUSP);
    out.push_back(0);
    SymbolTestPut32(out, static_cast<DWORD>(x));
    SymbolTestPut32(out, static_cast<DWORD>(y));
}

}  // namespace

TEST_F(SymbolFiles, AGroupReadsBackPointForPointWithItsNamesCodesAndCharacterSet)
{
    CPtrArray records;
    records.Add(SymbolTestRecord("D050000L_110", 110, 0, -1440, 1440));
    // The cast turns 200 into -56, the form a record keeps for a code above 127, so the round trip
    // covers a negative code too.
    records.Add(SymbolTestRecord("D050000L_200", static_cast<signed char>(200), 300, -900, 700));
    CString error;
    ASSERT_TRUE(CSymbolFile::WriteGroup(Path("Shapes.sym").c_str(), "Shapes", records, error)) << error.GetString();
    CPtrArray read;
    CString name;
    ASSERT_TRUE(CSymbolFile::ReadGroup(Path("Shapes.sym").c_str(), &name, read, error)) << error.GetString();
    EXPECT_EQ(name, "Shapes");
    // The loop below counts to two on both arrays, so the size has to be certain first.
    ASSERT_EQ(read.GetSize(), 2);
    for (INT_PTR i = 0; i < 2; ++i) {
        const auto& a = *static_cast<const CSymbolRecord*>(records[i]);
        const auto& b = *static_cast<const CSymbolRecord*>(read[i]);
        EXPECT_STREQ(a.m_szName, b.m_szName);
        EXPECT_STREQ(a.m_szFace, b.m_szFace);
        EXPECT_EQ(a.m_nCode, b.m_nCode);
        EXPECT_EQ(b.m_nCharSet, SYMBOL_CHARSET);
        SymbolTestExpectSameOutline(a, b);
    }
    // Codes above 127 are kept as the signed byte; the character is the byte.
    EXPECT_EQ(static_cast<const CSymbolRecord*>(read[1])->m_nCode, -56);
    EXPECT_EQ(static_cast<const CSymbolRecord*>(read[1])->GetChar(), 200);
    CString header;
    // The group's name can be had without an array for its symbols; it must be the same one that
    // ReadGroup gave.
    ASSERT_TRUE(CSymbolFile::ReadGroupName(Path("Shapes.sym").c_str(), header, error));
    EXPECT_EQ(header, "Shapes");
    // Reading made new records, so the two arrays share nothing and each is freed by itself.
    CSymbolRecord::FreeRecords(records);
    CSymbolRecord::FreeRecords(read);
}

TEST_F(SymbolFiles, AStraightSegmentIsStoredAsItsSecondControlPointAndEmptyGroupsAndSubpathsAreKept)
{
    CPtrArray records;
    CSymbolRecord* pRecord = SymbolTestRecord("bent", 65, 0, 0, 1000);
    // A straight segment whose second control point is not its end comes back ending there.
    auto* pSquare = static_cast<CCurveSubpath*>(pRecord->m_subpaths[0]);
    // GetSegment gives the segment inside the subpath, so this changes the record itself. The end
    // stays at (1000, 0) while the control point moves to (900, 100), which lets the checks below
    // tell which of the two was stored.
    pSquare->GetSegment(0)->control2 = {900, 100};
    // A subpath without segments has no start point to store: it is left out.
    pRecord->m_subpaths.Add(new CCurveSubpath);
    // The array now holds three subpaths while m_nSubpathCount still says two, and the third is
    // the empty one.
    records.Add(pRecord);
    CString error;
    ASSERT_TRUE(CSymbolFile::WriteGroup(Path("bent.sym").c_str(), "Bent", records, error));
    ASSERT_TRUE(CSymbolFile::WriteGroup(Path("empty.sym").c_str(), "Animals", CPtrArray(), error));
    CPtrArray read;
    // The name may be left out by passing null.
    ASSERT_TRUE(CSymbolFile::ReadGroup(Path("bent.sym").c_str(), nullptr, read, error));
    ASSERT_EQ(read.GetSize(), 1);
    const auto& back = *static_cast<const CSymbolRecord*>(read[0]);
    ASSERT_EQ(back.m_subpaths.GetSize(), 2);
    const CBezierSegment& first = *static_cast<const CCurveSubpath*>(back.m_subpaths[0])->GetSegment(0);
    EXPECT_EQ(first.end.x, 900);
    EXPECT_EQ(first.end.y, 100);
    // The first control point of a straight segment is not stored either; reading sets it on the
    // start.
    EXPECT_EQ(first.control1.x, first.start.x);
    // The second side was written starting at x 1000. It comes back starting at 900, because a
    // start is taken from the end read before it: a moved end moves the next segment's start
    // along.
    const CBezierSegment& second = *static_cast<const CCurveSubpath*>(back.m_subpaths[0])->GetSegment(1);
    EXPECT_EQ(second.start.x, 900);
    CPtrArray none;
    CString name;
    ASSERT_TRUE(CSymbolFile::ReadGroup(Path("empty.sym").c_str(), &name, none, error));
    EXPECT_EQ(name, "Animals");
    // A group without symbols is a valid file and not an error.
    EXPECT_EQ(none.GetSize(), 0);
    CSymbolRecord::FreeRecords(records);
    CSymbolRecord::FreeRecords(read);
}

TEST_F(SymbolFiles, DamagedAndCraftedFilesAreRefusedWithTheirReasonKeepingTheWholeSymbolsBefore)
{
    // One good symbol, then the second one as each case has it.
    auto good = [] {
        // The parts of a symbol go in this order: name, face, one byte, a 32-bit value, the number
        // of subpaths, and then for each subpath a 32-bit value, its segment count, its start
        // point and its segments. A change of the format has to be made here and in the lambda
        // below alike.
        std::vector<BYTE> out;
        SymbolTestPutText(out, "good");
        SymbolTestPutText(out, "F");
        out.push_back(0);
        SymbolTestPut32(out, 65);
        SymbolTestPut32(out, 1);
        SymbolTestPut32(out, 1);
        SymbolTestPut32(out, 3);
        SymbolTestPut32(out, 0);
        SymbolTestPut32(out, 0);
        // Three lines make a triangle from (0, 0) over (1000, 0) and (1000, 1000) back to the
        // start. It is 1000 wide and tall, so this symbol passes the checks that the second ones
        // fail.
        SymbolTestPutLine(out, 1000, 0);
        SymbolTestPutLine(out, 1000, 1000);
        SymbolTestPutLine(out, 0, 0);
        return out;
    };
    // The parts and segments are written as claimed, while the bytes that follow are those of one
    // subpath. That is how a case can claim more than it holds.
    auto second = [](const std::string& name, DWORD parts, DWORD segments, WORD kind, LONG x, LONG y) {
        std::vector<BYTE> out;
        SymbolTestPutText(out, name);
        SymbolTestPutText(out, "F");
        out.push_back(0);
        SymbolTestPut32(out, 66);
        SymbolTestPut32(out, parts);
        SymbolTestPut32(out, 1);
        SymbolTestPut32(out, segments);
        SymbolTestPut32(out, 0);
        SymbolTestPut32(out, 0);
        // The limit of four keeps the output small even for a case that claims a huge number of
        // segments.
        for (DWORD i = 0; i < segments && i < 4; ++i) {
            out.push_back(static_cast<BYTE>(kind));
            out.push_back(static_cast<BYTE>(kind >> 8));
            // The case's point is used for the first segment, and the later ones end at (0, 1000).
            // With the point (0, 0) the outline is a vertical stroke of no width, the "flat" case;
            // with (10, 900) it is 10 wide and 1000 tall, "too narrow".
            SymbolTestPut32(out, static_cast<DWORD>(i == 0 ? x : 0));
            SymbolTestPut32(out, static_cast<DWORD>(i == 0 ? y : 1000));
        }
        return out;
    };
    struct Case {
        const char* what;
        std::vector<BYTE> tail;
        // The number of symbols the group claims, written as it is and not derived from the
        // symbols that follow.
        DWORD count;
        const char* reason;   // a part of the reason given
    };
    // The two oversized counts must be refused as counts, not by running into the end of the
    // bytes: the reason looked for is "counts", while the cut file gives "ends before". The
    // expected words are parts of the reader's messages, so rewording a message means changing
    // them here.
    const Case cases[] = {
        {"cut short", second("cut", 1, 3, SEG_LINE_CUSP, 900, 900), 2, "ends before"},
        {"count past the end", {}, 0x7FFFFFFF, "counts"},
        {"too many parts", second("parts", 0x10000000, 1, SEG_LINE_CUSP, 900, 900), 2, "counts"},
        {"name too long", second(std::string(37, 'n'), 1, 2, SEG_LINE_CUSP, 900, 900), 2, "longer than"},
        {"no segments", second("none", 1, 0, SEG_LINE_CUSP, 0, 0), 2, "no segments"},
        {"no outline", second("empty", 0, 0, SEG_LINE_CUSP, 0, 0), 2, "no outline"},
        {"unknown kind", second("kind", 1, 2, 7, 900, 900), 2, "unknown kind"},
        {"flat", second("flat", 1, 2, SEG_LINE_CUSP, 0, 0), 2, "flat"},
        {"too narrow", second("thin", 1, 2, SEG_LINE_CUSP, 10, 900), 2, "too narrow"},
        {"far away", second("far", 1, 2, SEG_LINE_CUSP, 2000000, 900), 2, "outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<BYTE> bytes;
        // The header is a 32-bit 1, the group's name and the number of symbols.
        SymbolTestPut32(bytes, 1);
        SymbolTestPutText(bytes, "G");
        SymbolTestPut32(bytes, c.count);
        const std::vector<BYTE> first = good();
        bytes.insert(bytes.end(), first.begin(), first.end());
        std::vector<BYTE> tail = c.tail;
        // The last ten-byte segment loses the four bytes of its y and the top byte of its x, so
        // the data stops within a point.
        if (std::string(c.what) == "cut short")
            tail.resize(tail.size() - 5);
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        CPtrArray read;
        CString error;
        EXPECT_FALSE(CSymbolFile::ReadGroupBytes(bytes.data(), bytes.size(), nullptr, read, error));
        EXPECT_NE(std::string(error.GetString()).find(c.reason), std::string::npos) << error.GetString();
        // A group count that the data cannot hold is refused before any symbol is read, so even
        // the good one is not kept. In the other cases the good symbol was read whole before the
        // fault and stays in the array.
        const INT_PTR kept = c.count == 0x7FFFFFFF ? 0 : 1;
        EXPECT_EQ(read.GetSize(), kept);
        // The kept symbols belong to the caller although the read failed.
        CSymbolRecord::FreeRecords(read);
    }
    CPtrArray read;
    CString error;
    EXPECT_FALSE(CSymbolFile::ReadGroup(Path("missing.sym").c_str(), nullptr, read, error));
    EXPECT_FALSE(error.IsEmpty());
}

TEST_F(SymbolFiles, ACurveForACellFitsTheCellLessItsMarginAndOneToInsertIsTwoInchesTall)
{
    // The square starts at (500, -1440), away from the origin, so the bounds below also show that
    // the outline is moved and not just scaled.
    CSymbolRecord* pRecord = SymbolTestRecord("box", 110, 500, -1440, 1440);
    CDrawBezier* pCell = CSymbolCurves::MakeCellCurve(*pRecord, 60, 50);
    // The margin is a fifth of the cell's height: the square fits 40 x 40.
    EXPECT_EQ(pCell->m_rcBounds, CRect(0, 0, 40, 40));
    // The height decides: 50 less the margin of 10 leaves 40, so the square's side goes from 1440
    // to 40. The curve is the caller's to delete.
    delete pCell;
    CDrawBezier* pInsert = CSymbolCurves::MakeInsertCurve(*pRecord, CPoint(4000, 6000));
    ASSERT_NE(pInsert, nullptr);
    // Two inches are 2880 twips. The given point becomes the upper left corner, so the far corner
    // is (4000 + 2880, 6000 + 2880).
    EXPECT_EQ(pInsert->m_rcBounds, CRect(4000, 6000, 6880, 8880));
    EXPECT_EQ(pInsert->m_fill.kind, FillRecord::kSolid);
    EXPECT_EQ(pInsert->m_fill.colour, 0u);
    // The inserted symbol is a solid shape of colour 0 without an outline pen.
    EXPECT_EQ(pInsert->m_outline.style, static_cast<DWORD>(PS_NULL));
    delete pInsert;
    // The record keeps its own outline.
    EXPECT_EQ(static_cast<const CCurveSubpath*>(pRecord->m_subpaths[0])->GetSegment(0)->start.x, 500);
    delete pRecord;
}

TEST(FontSymbols, ADingbatFaceGivesClosedOutlinesNamedByFaceAndCodeThatAFileKeeps)
{
    CPtrArray records;
    CFontSymbols::BuildFontSymbols(nullptr, "D050000L", SYMBOL_CHARSET, records);
    // Most of the codes 33 to 254 are dingbats; the space and the unassigned codes make none.
    ASSERT_GT(records.GetSize(), 150);
    // The codes 33 to 254 are 222 in number, so this bound allows one symbol for each code and no
    // more.
    EXPECT_LT(records.GetSize(), 223);
    bool sawHigh = false;
    for (INT_PTR i = 0; i < records.GetSize(); ++i) {
        const auto& record = *static_cast<const CSymbolRecord*>(records[i]);
        const int code = record.GetChar();
        // GetChar gives the code as 0 to 255, which the range check needs; m_nCode would be
        // negative for the upper half.
        EXPECT_GE(code, CArtisticTextBlock::kFirstSymbolCode);
        EXPECT_NE(code, ' ');
        EXPECT_EQ(record.m_nCode, static_cast<signed char>(code));
        // The name uses the unsigned code, so code 200 is named "D050000L_200" although the record
        // keeps -56.
        EXPECT_EQ(std::string(record.m_szName), "D050000L_" + std::to_string(code));
        EXPECT_STREQ(record.m_szFace, "D050000L");
        EXPECT_EQ(record.m_nCharSet, SYMBOL_CHARSET);
        EXPECT_EQ(record.m_nSubpathCount, static_cast<LONG>(record.m_subpaths.GetSize()));
        for (INT_PTR j = 0; j < record.m_subpaths.GetSize(); ++j)
            EXPECT_EQ(static_cast<const CCurveSubpath*>(record.m_subpaths[j])->closed, 1);
        CString reason;
        // The outlines built from the face go through the file's own check, so the builder and the
        // file cannot drift apart unnoticed.
        EXPECT_TRUE(CSymbolFile::CheckOutline(record, reason)) << reason.GetString();
        // A negative stored code means a character above 127. Without this a builder that stopped
        // at 127 would be caught by the number of symbols alone.
        sawHigh = sawHigh || record.m_nCode < 0;
    }
    EXPECT_TRUE(sawHigh);
    CSymbolRecord::FreeRecords(records);
}

}  // namespace symbol_file_tests
