/*
 * Fixes the binary layout of the records that make up a fill, an outline and a curve segment. The
 * layout tests compare sizes and offsets, and the form tests compare stored bytes with literal
 * images, then read them back and compare the fields. Comparing with literals matters because a
 * writer and a reader that made the same mistake would still agree with each other. Records cut
 * one byte short must raise the archive's end-of-file error.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "core/BezierSegment.h"
#include "core/FillRecord.h"
#include "core/GradientStop.h"
#include "core/GradientStopBlock.h"
#include "core/OutlineRecord.h"
#include "tests/platform/mfc/ArchiveTestSupport.h"

namespace fill_outline_record_tests {

TEST(RecordLayout, ImageSizes)
{
    // The sizes are sums of the stored fields: a stop is 8 + 8 + 2 + 4 = 22 bytes, and a segment
    // is a 2-byte kind with four points of 8 bytes, 34. They are kept as constants because sizeof
    // may include padding.
    EXPECT_EQ(GradientStop::kByteSize, 22u);
    EXPECT_EQ(GradientStopBlock::kByteSize, 812u);
    EXPECT_EQ(OutlineRecord::kByteSize, 20u);
    EXPECT_EQ(FillRecord::kByteSize, 284u);
    EXPECT_EQ(CBezierSegment::kByteSize, 34u);
    // The outline is copied as a block: no padding in memory either.
    EXPECT_EQ(sizeof(OutlineRecord), 20u);
}

TEST(RecordLayout, FillRecordKeepsTheOriginalOffsetsUpToItsPointer)
{
    // The path takes 256 bytes, from 16 to 272, followed by four 2-byte values up to 280.
    EXPECT_EQ(offsetof(FillRecord, kind), 0u);
    EXPECT_EQ(offsetof(FillRecord, colour), 4u);
    EXPECT_EQ(offsetof(FillRecord, secondColour), 8u);
    EXPECT_EQ(offsetof(FillRecord, subKind), 12u);
    EXPECT_EQ(offsetof(FillRecord, picturePath), 16u);
    EXPECT_EQ(offsetof(FillRecord, gradientSteps), 272u);
    EXPECT_EQ(offsetof(FillRecord, gradientAngle), 274u);
    EXPECT_EQ(offsetof(FillRecord, centerOffsetX), 276u);
    EXPECT_EQ(offsetof(FillRecord, centerOffsetY), 278u);
    EXPECT_EQ(offsetof(FillRecord, stopBlock), 280u);
    // In memory the pointer has the platform's size, so a 64-bit build gives 288 bytes where the
    // stored image has 284. The record therefore cannot be written as one raw block there.
    EXPECT_EQ(sizeof(FillRecord), 280u + sizeof(void*));
}

TEST(RecordLayout, NewRecordsAreEmpty)
{
    // Default construction alone must give a usable record: a null block pointer can be passed to
    // FreeStopBlock, and empty names are terminated.
    const FillRecord fill;
    EXPECT_EQ(fill.stopBlock, nullptr);
    EXPECT_EQ(fill.picturePath[0], '\0');
    const OutlineRecord outline;
    EXPECT_EQ(outline.miterLimit, 10);
    const GradientStopBlock block;
    EXPECT_EQ(block.stopCount, 0);
    EXPECT_EQ(block.presetName[0], '\0');
}

TEST(RecordForms, GradientStopImage)
{
    GradientStop stop;
    stop.position = 40.0;
    stop.midpoint = 50.0;
    stop.colourModel = 1;
    stop.colour[0] = 10;
    stop.colour[1] = 20;
    stop.colour[2] = 30;
    stop.colour[3] = 40;
    const Bytes bytes = StoreBytes([&](CArchive& ar) { stop.Write(ar); });
    // Doubles are stored low byte first: 40.0 is 0x4044000000000000 and 50.0 is
    // 0x4049000000000000. The model follows in two bytes, then the four colour bytes in order.
    EXPECT_EQ(bytes, MakeBytes("00 00 00 00 00 00 44 40  00 00 00 00 00 00 49 40  01 00  0A 14 1E 28"));

    GradientStop back;
    LoadBytes(bytes, [&](CArchive& ar) { back.Read(ar); });
    EXPECT_EQ(back.position, 40.0);
    EXPECT_EQ(back.midpoint, 50.0);
    EXPECT_EQ(back.colourModel, 1);
    EXPECT_EQ(std::memcmp(back.colour, stop.colour, 4), 0);

    // 21 of the 22 bytes are given, so the read fails at the last colour byte.
    const Bytes shortImage(bytes.begin(), bytes.end() - 1);
    EXPECT_EQ(LoadError(shortImage, [&](CArchive& ar) { back.Read(ar); }),
              CArchiveException::endOfFile);
}

TEST(RecordForms, OutlineImage)
{
    OutlineRecord outline;
    outline.style = 0x12207;
    outline.width = 40;
    outline.colour = 0x00FF8040;
    outline.dashPattern = 3;
    outline.miterLimit = 10;
    // ToBytes and FromBytes work on a bare buffer without a length, so the caller must supply
    // kByteSize bytes.
    BYTE image[OutlineRecord::kByteSize];
    outline.ToBytes(image);
    // Five 4-byte values, each low byte first: style 0x12207 becomes 07 22 01 00, and width 40
    // becomes 28 00 00 00.
    EXPECT_EQ(Bytes(image, image + 20),
              MakeBytes("07 22 01 00 28 00 00 00 40 80 FF 00 03 00 00 00 0A 00 00 00"));
    OutlineRecord back;
    back.FromBytes(image);
    EXPECT_EQ(back.style, outline.style);
    EXPECT_EQ(back.width, 40);
    EXPECT_EQ(back.colour, outline.colour);
    EXPECT_EQ(back.dashPattern, 3);
    EXPECT_EQ(back.GetDashKind(), OutlineRecord::kDashUser);
}

TEST(RecordForms, BezierSegmentImage)
{
    CBezierSegment s;
    s.kind = SEG_CURVE_SYMMETRICAL;
    // The coordinates differ in sign and size, so swapped points, swapped x and y or a wrong byte
    // order would change the image.
    s.start = {1, -1};
    s.control1 = {256, 0};
    s.control2 = {0x01020304, 0};
    s.end = {-2, 7};
    const Bytes bytes = StoreBytes([&](CArchive& ar) { s.Write(ar); });
    // The kind takes two bytes, then start, control1, control2 and end follow, x before y.
    // 0x01020304 is stored as 04 03 02 01, and -2 as FE FF FF FF.
    EXPECT_EQ(bytes, MakeBytes("20 00  01 00 00 00 FF FF FF FF  00 01 00 00 00 00 00 00 "
                               "04 03 02 01 00 00 00 00  FE FF FF FF 07 00 00 00"));
    CBezierSegment back{};
    LoadBytes(bytes, [&](CArchive& ar) { back.Read(ar); });
    EXPECT_EQ(back.kind, SEG_CURVE_SYMMETRICAL);
    EXPECT_EQ(back.start.y, -1);
    EXPECT_EQ(back.control2.x, 0x01020304);
    EXPECT_EQ(back.end.x, -2);
    EXPECT_EQ(back.end.y, 7);
    EXPECT_TRUE(back.IsCurve());

    // 33 of the 34 bytes are given, which cuts the last coordinate short.
    const Bytes shortImage(bytes.begin(), bytes.begin() + 33);
    EXPECT_EQ(LoadError(shortImage, [&](CArchive& ar) { back.Read(ar); }),
              CArchiveException::endOfFile);
}

}  // namespace fill_outline_record_tests
