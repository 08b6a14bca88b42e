// The framework's GDI object wrappers: ownership, FromHandle temporaries, creation and queries.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/gdi/mfc/GdiObject.h"
#include "platform/gdi/mfc/Palette.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/gdi/mfc/Rgn.h"
#include "platform/mfc/ResourceException.h"
#include "platform/win/GlobalMemory.h"

namespace gdi_object_wrapper_tests {

namespace {

// GetObjectType gives 0 for a handle that names no GDI object, so this tells a deleted handle from
// a live one without changing anything. Stock objects count as live too.
bool IsLive(HGDIOBJ object)
{
    return ::GetObjectType(object) != 0;
}

}  // namespace

// --- Ownership ---------------------------------------------------------------------------------

TEST(GdiObjectWrapper, DestructorDeletesOwnedObjectButNotDetachedOrStockOnes)
{
    // Both handles are declared outside the inner block so that they can still be examined once
    // the wrappers' destructors have run.
    HGDIOBJ owned = nullptr;
    HGDIOBJ detached = nullptr;
    {
        CPen pen(PS_SOLID, 1, RGB(1, 2, 3));
        // The wrapper converts to its raw handle here and ownership stays with pen, so this copy
        // goes stale when the block ends.
        owned = pen;
        ASSERT_TRUE(IsLive(owned));

        CBrush brush(RGB(4, 5, 6));
        // Detach hands the brush to the test, which must therefore delete it itself at the end.
        detached = brush.Detach();
        EXPECT_EQ(nullptr, brush.m_hObject);

        CGdiObject stock;
        ASSERT_TRUE(stock.CreateStockObject(BLACK_PEN));
        EXPECT_EQ(::GetStockObject(BLACK_PEN), stock.GetSafeHandle());
    }
    // Of the three wrappers, only pen still held an object of its own when the block closed, so
    // only its handle may be dead.
    EXPECT_FALSE(IsLive(owned));
    EXPECT_TRUE(IsLive(detached));
    EXPECT_TRUE(IsLive(::GetStockObject(BLACK_PEN)));
    // Success here also shows that the wrapper's destructor had not deleted the detached brush
    // already.
    EXPECT_TRUE(::DeleteObject(detached));
}

TEST(GdiObjectWrapper, AttachDetachAndDeleteReportWhatTheyDid)
{
    CBrush brush;
    EXPECT_FALSE(brush.DeleteObject());        // nothing attached
    EXPECT_EQ(nullptr, brush.Detach());
    EXPECT_FALSE(brush.Attach(nullptr));

    HBRUSH first = ::CreateSolidBrush(RGB(10, 20, 30));
    // The wrapper refuses this second brush, so it stays the test's to delete, whereas the first
    // one goes with the wrapper's DeleteObject.
    HBRUSH second = ::CreateSolidBrush(RGB(40, 50, 60));
    ASSERT_TRUE(brush.Attach(first));
    EXPECT_FALSE(brush.Attach(second));        // already holds one
    EXPECT_EQ(static_cast<HGDIOBJ>(brush), brush.GetSafeHandle());
    EXPECT_EQ(static_cast<UINT>(OBJ_BRUSH), brush.GetObjectType());

    // Deleting through the wrapper also clears its handle, which leaves its destructor nothing to
    // delete a second time.
    EXPECT_TRUE(brush.DeleteObject());
    EXPECT_EQ(nullptr, brush.m_hObject);
    EXPECT_FALSE(IsLive(GdiHandle(first)));
    EXPECT_TRUE(::DeleteObject(second));
}

TEST(GdiObjectWrapper, FromHandleGivesThePermanentWrapperWhileAttached)
{
    CPen pen(PS_DASH, 0, RGB(0, 0, 255));
    // The addresses are compared, not the handles: the lookup has to return the very object that
    // owns the handle, through the base class and through CPen alike.
    EXPECT_EQ(&pen, CGdiObject::FromHandle(pen));
    EXPECT_EQ(&pen, CPen::FromHandle(pen));
    // Detach also takes pen out of the handle lookup, so the next FromHandle has to answer with a
    // different wrapper for the same handle.
    HGDIOBJ handle = pen.Detach();
    CGdiObject* temporary = CGdiObject::FromHandle(handle);
    EXPECT_NE(&pen, temporary);
    EXPECT_EQ(handle, temporary->m_hObject);
    // This ends the life of the temporary, so the pointer must not be used below. The pen itself
    // survives, as the successful DeleteObject on the raw handle shows.
    CGdiObject::DeleteTempMap();
    EXPECT_TRUE(::DeleteObject(handle));
    EXPECT_EQ(nullptr, CGdiObject::FromHandle(nullptr));
}

TEST(GdiObjectWrapper, FromHandleTemporariesHaveTheHandlesKindAndLeaveTheObjectAtCleanUp)
{
    LOGBRUSH geometricBrush = {BS_SOLID, RGB(0, 0, 0), 0};
    LOGFONT font = {};
    font.lfHeight = -12;
    std::strcpy(font.lfFaceName, "Liberation Sans");
    // Each row pairs a fresh handle with the wrapper class its temporary must have. The plain and
    // the extended pen are different GDI object types, yet both map to CPen.
    struct {
        const char* name;
        HGDIOBJ handle;
        const CRuntimeClass* expected;
    } cases[] = {
        {"pen", GdiHandle(::CreatePen(PS_SOLID, 1, 0)), RUNTIME_CLASS(CPen)},
        {"extended pen", GdiHandle(::ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 3, &geometricBrush, 0, nullptr)),
         RUNTIME_CLASS(CPen)},
        {"brush", GdiHandle(::CreateSolidBrush(0)), RUNTIME_CLASS(CBrush)},
        {"font", GdiHandle(::CreateFontIndirect(&font)), RUNTIME_CLASS(CFont)},
        {"bitmap", GdiHandle(::CreateBitmap(4, 4, 1, 32, nullptr)), RUNTIME_CLASS(CBitmap)},
        {"region", GdiHandle(::CreateRectRgn(0, 0, 4, 4)), RUNTIME_CLASS(CRgn)},
        {"stock palette", ::GetStockObject(DEFAULT_PALETTE), RUNTIME_CLASS(CPalette)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(nullptr, c.handle);
        CGdiObject* temporary = CGdiObject::FromHandle(c.handle);
        ASSERT_NE(nullptr, temporary);
        // The runtime class is compared for identity, so a temporary of the base class CGdiObject
        // would not pass.
        EXPECT_EQ(c.expected, temporary->GetRuntimeClass());
        EXPECT_EQ(temporary, CGdiObject::FromHandle(c.handle));   // the same until clean-up
    }
    // From here on the temporaries are gone, so the second loop works with the raw handles alone.
    CGdiObject::DeleteTempMap();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(IsLive(c.handle));
        ::DeleteObject(c.handle);
    }
}

TEST(GdiObjectWrapper, ConstructorThrowsResourceExceptionWhenCreationFails)
{
    // This wrapper has no bitmap attached, which is what makes creating a pattern brush from it
    // fail.
    CBitmap noBitmap;
    bool thrown = false;
    try {
        CBrush brush(&noBitmap);
    } catch (CResourceException* e) {
        // The flag is needed because a constructor that returned normally would skip the handler
        // and otherwise go unnoticed.
        thrown = true;
        // Framework exceptions are thrown as pointers, so the handler has to release the object
        // through its own Delete.
        e->Delete();
    }
    EXPECT_TRUE(thrown);
}

// --- Pens and brushes --------------------------------------------------------------------------

TEST(GdiObjectWrapperPen, CreationFormsReportTheirPens)
{
    CPen cosmetic(PS_DASH, 0, RGB(10, 20, 30));
    LOGPEN logPen = {};
    // The getter returns the number of bytes it filled in, so a full record answers with its size.
    EXPECT_EQ(static_cast<int>(sizeof(LOGPEN)), cosmetic.GetLogPen(&logPen));
    EXPECT_EQ(static_cast<UINT>(PS_DASH), logPen.lopnStyle);
    EXPECT_EQ(RGB(10, 20, 30), logPen.lopnColor);

    LOGPEN indirect = {PS_DOT, {0, 0}, RGB(1, 1, 1)};
    CPen fromRecord;
    ASSERT_TRUE(fromRecord.CreatePenIndirect(&indirect));
    // logPen still holds PS_DASH from the first pen, so the PS_DOT expected next must come from
    // this call.
    ASSERT_TRUE(fromRecord.GetLogPen(&logPen));
    EXPECT_EQ(static_cast<UINT>(PS_DOT), logPen.lopnStyle);

    LOGBRUSH brush = {BS_SOLID, RGB(200, 0, 0), 0};
    // With a LOGBRUSH argument this builds an extended pen, which takes its colour from the brush.
    // It reports OBJ_EXTPEN and is read back with GetExtLogPen.
    CPen geometric(PS_GEOMETRIC | PS_DASH | PS_ENDCAP_FLAT, 5, &brush);
    EXPECT_EQ(static_cast<UINT>(OBJ_EXTPEN), geometric.GetObjectType());
    EXTLOGPEN extPen = {};
    EXPECT_TRUE(geometric.GetExtLogPen(&extPen));
    EXPECT_EQ(static_cast<DWORD>(PS_GEOMETRIC | PS_DASH | PS_ENDCAP_FLAT), extPen.elpPenStyle);
    EXPECT_EQ(5u, extPen.elpWidth);
    EXPECT_EQ(RGB(200, 0, 0), extPen.elpColor);
}

TEST(GdiObjectWrapperBrush, CreationFormsReportTheirStyles)
{
    // The pattern gets no initial bits because its pixels don't matter here: only the style of the
    // brush made from it is checked.
    CBitmap pattern;
    ASSERT_TRUE(pattern.CreateBitmap(8, 8, 1, 1, nullptr));
    LOGBRUSH record = {BS_HATCHED, RGB(9, 9, 9), HS_DIAGCROSS};

    CBrush solid(RGB(1, 2, 3));
    CBrush hatched(HS_CROSS, RGB(4, 5, 6));
    CBrush patterned(&pattern);
    CBrush indirect;
    ASSERT_TRUE(indirect.CreateBrushIndirect(&record));
    struct {
        const char* name;
        CBrush* brush;
        UINT style;
        COLORREF color;
        ULONG_PTR hatch;
    } cases[] = {
        {"solid", &solid, BS_SOLID, RGB(1, 2, 3), 0},
        {"hatched", &hatched, BS_HATCHED, RGB(4, 5, 6), HS_CROSS},
        {"indirect", &indirect, BS_HATCHED, RGB(9, 9, 9), HS_DIAGCROSS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LOGBRUSH logBrush = {};
        EXPECT_EQ(static_cast<int>(sizeof(LOGBRUSH)), c.brush->GetLogBrush(&logBrush));
        EXPECT_EQ(c.style, logBrush.lbStyle);
        EXPECT_EQ(c.color, logBrush.lbColor);
        // lbHatch has a meaning to compare only for hatched brushes, so the solid row's 0 is just
        // a filler.
        if (c.style == BS_HATCHED) {
            EXPECT_EQ(c.hatch, logBrush.lbHatch);
        }
    }
    // The patterned brush is checked apart from the table because it has no colour or hatch style
    // to expect.
    LOGBRUSH logBrush = {};
    ASSERT_TRUE(patterned.GetLogBrush(&logBrush));
    EXPECT_EQ(static_cast<UINT>(BS_PATTERN), logBrush.lbStyle);
}

TEST(GdiObjectWrapperBrush, DibPatternFromGlobalBlockLeavesTheBlockUnlocked)
{
    // A packed 2x2 24-bit DIB: header then rows padded to four bytes.
    const size_t size = sizeof(BITMAPINFOHEADER) + 2 * 8;
    // Each row is 2 pixels of 3 bytes, 6 bytes padded to 8, so 16 bytes of pixels follow the
    // header. The block is movable because only such blocks keep a lock count, and zeroed so that
    // the header fields not set below and the pixels start at 0.
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    auto* header = static_cast<BITMAPINFOHEADER*>(::GlobalLock(block));
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = 2;
    header->biHeight = 2;
    header->biPlanes = 1;
    header->biBitCount = 24;
    ::GlobalUnlock(block);

    CBrush fromBlock;
    EXPECT_TRUE(fromBlock.CreateDIBPatternBrush(block, DIB_RGB_COLORS));
    // The lock count sits in the low bits of the flags. Zero means that any lock taken while
    // building the brush was released again.
    EXPECT_EQ(0u, ::GlobalFlags(block) & GMEM_LOCKCOUNT);

    CBrush fromPointer;
    // The pointer overload knows nothing of the block, so the caller keeps it locked for the
    // duration of the call.
    const void* packed = ::GlobalLock(block);
    EXPECT_TRUE(fromPointer.CreateDIBPatternBrush(packed, DIB_RGB_COLORS));
    ::GlobalUnlock(block);
    ::GlobalFree(block);
}

// --- System colours ----------------------------------------------------------------------------

namespace {

// CLR_INVALID is the provider's way of declining an index, after which the classic scheme's colour
// applies. This one overrides the window background alone.
COLORREF DarkWindowProvider(int index)
{
    return index == COLOR_WINDOW ? RGB(30, 30, 30) : CLR_INVALID;
}

// The provider is global state. Resetting it in a destructor restores the classic scheme for later
// tests even when a failed ASSERT returns early.
struct ProviderReset {
    ~ProviderReset() { AfxSetSysColorProvider(nullptr); }
};

}  // namespace

TEST(GdiObjectWrapperSysColor, ClassicSchemeUntilAProviderOverridesIt)
{
    ProviderReset reset;
    EXPECT_EQ(RGB(255, 255, 255), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(RGB(0, 0, 0), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(RGB(192, 192, 192), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(RGB(0, 0, 128), GetSysColor(COLOR_HIGHLIGHT));
    // The values are one below the range, an unassigned index inside it and one past its end.
    // Colour 0 is also plain black, as for COLOR_WINDOWTEXT, so only the null brush tells an
    // unknown index from a black one.
    for (int unknown : {-1, 25, COLOR_MENUBAR + 1}) {
        EXPECT_EQ(0u, GetSysColor(unknown)) << unknown;
        EXPECT_EQ(nullptr, GetSysColorBrush(unknown)) << unknown;
    }

    AfxSetSysColorProvider(DarkWindowProvider);
    EXPECT_EQ(RGB(30, 30, 30), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(RGB(192, 192, 192), GetSysColor(COLOR_BTNFACE));   // left to the classic scheme
}

TEST(GdiObjectWrapperSysColor, SysColorBrushIsSharedFollowsTheProviderAndOutlivesItsWrapper)
{
    ProviderReset reset;
    HGDIOBJ handle = nullptr;
    {
        CBrush brush;
        ASSERT_TRUE(brush.CreateSysColorBrush(COLOR_WINDOW));
        handle = brush;
        LOGBRUSH logBrush = {};
        ASSERT_TRUE(brush.GetLogBrush(&logBrush));
        EXPECT_EQ(RGB(255, 255, 255), logBrush.lbColor);
    }
    // The wrapper held this brush when it was destroyed, yet the handle lives on because the
    // system colour brush is shared and not the wrapper's to delete.
    EXPECT_TRUE(IsLive(handle));
    EXPECT_EQ(handle, GdiHandle(GetSysColorBrush(COLOR_WINDOW)));

    AfxSetSysColorProvider(DarkWindowProvider);
    CBrush again;
    ASSERT_TRUE(again.CreateSysColorBrush(COLOR_WINDOW));
    // The handle is the same as before the provider changed while its colour is new, so code that
    // kept the old handle sees the new colour too.
    EXPECT_EQ(handle, again.GetSafeHandle());
    LOGBRUSH logBrush = {};
    ASSERT_TRUE(again.GetLogBrush(&logBrush));
    EXPECT_EQ(RGB(30, 30, 30), logBrush.lbColor);
}

// --- Fonts -------------------------------------------------------------------------------------

TEST(GdiObjectWrapperFont, PointFontHeightFollowsResolutionAndMapping)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    // The expected heights below are worked out for 96 dpi, so another resolution stops the test
    // here.
    ASSERT_EQ(96, dc.GetDeviceCaps(LOGPIXELSY));
    struct {
        const char* name;
        int mapMode;
        CDC* dc;
        LONG height;
    } cases[] = {
        {"screen", MM_TEXT, nullptr, -16},     // 12 points at 96 dpi: 16 pixels
        {"MM_TEXT", MM_TEXT, &dc, -16},
        // 16 pixels are 1/6 inch; metric modes measure through the device's size, so allow a little.
        {"MM_TWIPS", MM_TWIPS, &dc, -240},
        {"MM_HIMETRIC", MM_HIMETRIC, &dc, -423},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is set for each row, so none inherits it from the row before. The screen row
        // passes a null DC and doesn't depend on it.
        dc.SetMapMode(c.mapMode);
        CFont font;
        // The size is in tenths of a point: 120 is 12 points, and 12 * 96 / 72 = 16 pixels. A
        // sixth of an inch is 1440 / 6 = 240 twips or 2540 / 6 = 423 hundredths of a millimetre.
        ASSERT_TRUE(font.CreatePointFont(120, "Liberation Sans", c.dc));
        LOGFONT logFont = {};
        EXPECT_EQ(static_cast<int>(sizeof(LOGFONT)), font.GetLogFont(&logFont));
        // MM_TEXT must match exactly. The metric modes may be off by about 2 percent: 240 / 50 = 4
        // units and 423 / 50 = 8 in integer division.
        EXPECT_NEAR(c.height, logFont.lfHeight, c.mapMode == MM_TEXT ? 0 : -c.height / 50);
        EXPECT_STREQ("Liberation Sans", logFont.lfFaceName);
        EXPECT_EQ(DEFAULT_CHARSET, logFont.lfCharSet);
    }
}

TEST(GdiObjectWrapperFont, PointFontKeepsTheRestOfTheRecordAndTruncatesLongFaces)
{
    LOGFONT record = {};
    // On input the height is a positive count of tenths of a point, while the created font reports
    // a negative height in logical units.
    record.lfHeight = 100;
    record.lfWeight = FW_BOLD;
    record.lfItalic = TRUE;
    std::strcpy(record.lfFaceName, "Liberation Serif");
    CFont font;
    ASSERT_TRUE(font.CreatePointFontIndirect(&record));
    LOGFONT logFont = {};
    ASSERT_TRUE(font.GetLogFont(&logFont));
    EXPECT_EQ(-13, logFont.lfHeight);   // 10 points at 96 dpi: 13.33 pixels
    EXPECT_EQ(FW_BOLD, logFont.lfWeight);
    EXPECT_EQ(TRUE, logFont.lfItalic);

    // 40 characters exceed the LF_FACESIZE array, so the name must be cut to LF_FACESIZE - 1
    // characters to leave room for the terminator.
    std::string longFace(40, 'x');
    CFont truncated;
    ASSERT_TRUE(truncated.CreatePointFont(90, longFace.c_str()));
    ASSERT_TRUE(truncated.GetLogFont(&logFont));
    EXPECT_EQ(std::string(LF_FACESIZE - 1, 'x'), logFont.lfFaceName);
}

// --- Bitmaps -----------------------------------------------------------------------------------

namespace {

// The loader answers one id with an odd-sized bitmap, 3 by 5, so that the test can recognise it,
// and returns null for other ids as a loader does on failure.
HBITMAP LoadSevenOnly(UINT id)
{
    return id == 7 ? ::CreateBitmap(3, 5, 1, 32, nullptr) : nullptr;
}

}  // namespace

TEST(GdiObjectWrapperBitmap, BitsAndDimensionRoundTrip)
{
    const BYTE rows[8] = {0xF0, 0, 0x0F, 0, 0xAA, 0, 0x55, 0};   // 4 rows of 8 pixels, words padded
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(8, 4, 1, 1, rows));
    BITMAP info = {};
    EXPECT_EQ(static_cast<int>(sizeof(BITMAP)), bitmap.GetBitmap(&info));
    EXPECT_EQ(8, info.bmWidth);
    EXPECT_EQ(4, info.bmHeight);
    EXPECT_EQ(1, info.bmBitsPixel);
    // 8 pixels at 1 bit need a single byte, but rows are padded to 16 bits, which gives 2 bytes a
    // row and 8 for the bitmap.
    EXPECT_EQ(2, info.bmWidthBytes);

    BYTE read[8] = {};
    EXPECT_EQ(8u, bitmap.GetBitmapBits(sizeof(read), read));
    EXPECT_EQ(0, std::memcmp(rows, read, sizeof(rows)));
    // Each data byte is the complement of the one in rows, so a SetBitmapBits that did nothing
    // would be noticed. The padding stays 0 in both, which lets memcmp cover all 8 bytes.
    const BYTE inverted[8] = {0x0F, 0, 0xF0, 0, 0x55, 0, 0xAA, 0};
    EXPECT_EQ(8u, bitmap.SetBitmapBits(sizeof(inverted), inverted));
    bitmap.GetBitmapBits(sizeof(read), read);
    EXPECT_EQ(0, std::memcmp(inverted, read, sizeof(read)));

    // The setter returns the previous dimension, (0, 0) on a new bitmap. The value is only a note
    // kept with the bitmap and is unrelated to its 8 by 4 pixels.
    EXPECT_EQ(CSize(0, 0), bitmap.SetBitmapDimension(250, 100));
    EXPECT_EQ(CSize(250, 100), bitmap.SetBitmapDimension(10, 20));
    EXPECT_EQ(CSize(10, 20), bitmap.GetBitmapDimension());
}

TEST(GdiObjectWrapperBitmap, LoadBitmapGoesThroughTheInstalledLoader)
{
    CBitmap none;
    // The loader is global, so it is cleared first to get the case without one, and cleared again
    // at the end for the tests that follow.
    AfxSetBitmapResourceLoader(nullptr);
    EXPECT_FALSE(none.LoadBitmap(7));

    AfxSetBitmapResourceLoader(LoadSevenOnly);
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(8));
    CBitmap loaded;
    ASSERT_TRUE(loaded.LoadBitmap(7));
    BITMAP info = {};
    ASSERT_TRUE(loaded.GetBitmap(&info));
    EXPECT_EQ(3, info.bmWidth);
    EXPECT_EQ(5, info.bmHeight);
    AfxSetBitmapResourceLoader(nullptr);
}

// --- Regions -----------------------------------------------------------------------------------

TEST(GdiObjectWrapperRgn, CreationFormsCoverTheirShapes)
{
    // The slanted side runs along x + y = 20, so (2, 2) with a sum of 4 is inside and (15, 15)
    // with 30 is outside.
    const POINT triangle[] = {{0, 0}, {20, 0}, {0, 20}};
    // Both squares lie in one flat array that counts splits into 4 and 4 points. The outside point
    // (7, 7) falls in the gap between them.
    const POINT twoSquares[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {10, 10}, {14, 10}, {14, 14}, {10, 14}};
    const INT counts[] = {4, 4};
    const RECT box = {0, 0, 20, 10};
    // The points sit where a mistake would show. Right and bottom edges are exclusive, so (19, 9)
    // is the last point in the rectangle and (20, 10) is out. For the circle of radius 10 around
    // (10, 10), (1, 1) is in the bounding box but about 12.7 from the centre.
    struct {
        const char* name;
        std::function<BOOL(CRgn&)> create;
        POINT inside;
        POINT outside;
    } cases[] = {
        {"rect", [](CRgn& r) { return r.CreateRectRgn(0, 0, 20, 10); }, {19, 9}, {20, 10}},
        {"rect indirect", [&](CRgn& r) { return r.CreateRectRgnIndirect(&box); }, {0, 0}, {20, 0}},
        {"ellipse", [](CRgn& r) { return r.CreateEllipticRgn(0, 0, 20, 20); }, {10, 10}, {1, 1}},
        {"ellipse indirect", [&](CRgn& r) { return r.CreateEllipticRgnIndirect(&box); }, {10, 5}, {0, 0}},
        {"polygon", [&](CRgn& r) { return r.CreatePolygonRgn(triangle, 3, ALTERNATE); }, {2, 2}, {15, 15}},
        {"poly-polygon", [&](CRgn& r) { return r.CreatePolyPolygonRgn(twoSquares, counts, 2, WINDING); },
         {11, 11}, {7, 7}},
        {"round rect", [](CRgn& r) { return r.CreateRoundRectRgn(0, 0, 20, 20, 10, 10); }, {10, 1}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRgn region;
        ASSERT_TRUE(c.create(region));
        EXPECT_TRUE(region.PtInRegion(c.inside));
        EXPECT_FALSE(region.PtInRegion(c.outside.x, c.outside.y));
    }
}

TEST(GdiObjectWrapperRgn, OperationsWorkOnTheWrappedRegion)
{
    CRgn a, b, result;
    ASSERT_TRUE(a.CreateRectRgn(0, 0, 10, 10));
    ASSERT_TRUE(b.CreateRectRgn(5, 5, 20, 20));
    ASSERT_TRUE(result.CreateRectRgn(0, 0, 0, 0));   // combining needs an existing region

    // The two overlapping squares are offset diagonally, so their union isn't a rectangle and
    // counts as complex, although its bounding box is a plain 20 by 20 one.
    EXPECT_EQ(COMPLEXREGION, result.CombineRgn(&a, &b, RGN_OR));
    CRect box;
    EXPECT_EQ(COMPLEXREGION, result.GetRgnBox(&box));
    EXPECT_EQ(CRect(0, 0, 20, 20), box);
    // The previous content of result is replaced. The overlap runs from (5, 5) to (10, 10), a
    // single rectangle, hence a simple region.
    EXPECT_EQ(SIMPLEREGION, result.CombineRgn(&a, &b, RGN_AND));
    result.GetRgnBox(&box);
    EXPECT_EQ(CRect(5, 5, 10, 10), box);

    CRgn copy;
    ASSERT_TRUE(copy.CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(SIMPLEREGION, copy.CopyRgn(&a));
    EXPECT_TRUE(copy.EqualRgn(&a));
    EXPECT_FALSE(copy.EqualRgn(&b));

    // Both overloads are tried: the point form moves the box from (0, 0, 10, 10) to (3, 4, 13,
    // 14), and the two-number form moves it back.
    copy.OffsetRgn(CPoint(3, 4));
    copy.GetRgnBox(&box);
    EXPECT_EQ(CRect(3, 4, 13, 14), box);
    copy.OffsetRgn(-3, -4);
    EXPECT_TRUE(copy.EqualRgn(&a));

    CRect moved(100, 100, 110, 120);
    copy.SetRectRgn(&moved);
    // A partial overlap is enough: the rectangles share only x from 105 to 110 and y from 105 to
    // 120.
    EXPECT_TRUE(copy.RectInRegion(CRect(105, 105, 200, 200)));
    EXPECT_FALSE(copy.RectInRegion(CRect(0, 0, 10, 10)));
    copy.SetRectRgn(1, 2, 3, 4);
    copy.GetRgnBox(&box);
    EXPECT_EQ(CRect(1, 2, 3, 4), box);

    // A call without a buffer returns the size needed, and a second call fills a buffer of that
    // size. result still holds the intersection from above, so its data must list exactly one
    // rectangle.
    int needed = result.GetRegionData(nullptr, 0);
    ASSERT_GE(needed, static_cast<int>(sizeof(RGNDATAHEADER) + sizeof(RECT)));
    std::string buffer(static_cast<size_t>(needed), '\0');
    auto* data = reinterpret_cast<RGNDATA*>(&buffer[0]);
    EXPECT_EQ(needed, result.GetRegionData(data, needed));
    EXPECT_EQ(1u, data->rdh.nCount);
}

// --- Palettes ----------------------------------------------------------------------------------

TEST(GdiObjectWrapperPalette, EntriesCountAndResize)
{
    // LOGPALETTE already contains one entry, so room for three more makes four.
    std::string storage(sizeof(LOGPALETTE) + 3 * sizeof(PALETTEENTRY), '\0');
    auto* logPalette = reinterpret_cast<LOGPALETTE*>(&storage[0]);
    logPalette->palVersion = 0x300;
    logPalette->palNumEntries = 4;
    PALETTEENTRY colours[4] = {{255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}, {255, 255, 255, 0}};
    std::memcpy(logPalette->palPalEntry, colours, sizeof(colours));

    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(logPalette));
    EXPECT_EQ(4, palette.GetEntryCount());
    // Entry 2 is pure blue, off by only 10, 10 and 15 in the three channels, far closer than red,
    // green or white.
    EXPECT_EQ(2u, palette.GetNearestPaletteIndex(RGB(10, 10, 240)));

    PALETTEENTRY yellow = {255, 255, 0, 0};
    EXPECT_EQ(1u, palette.SetPaletteEntries(1, 1, &yellow));
    PALETTEENTRY read[4] = {};
    EXPECT_EQ(4u, palette.GetPaletteEntries(0, 4, read));
    // The old entry 1 was green and already had 255 in peGreen, so it is peRed that proves the
    // change to yellow.
    EXPECT_EQ(255, read[1].peRed);
    EXPECT_EQ(255, read[1].peGreen);

    EXPECT_TRUE(palette.ResizePalette(6));
    EXPECT_EQ(6, palette.GetEntryCount());
    PALETTEENTRY grown[6] = {};
    // The buffer is filled with a non-zero byte first, so zeros found in it must have been written
    // by GetPaletteEntries.
    std::memset(grown, 0x7F, sizeof(grown));
    palette.GetPaletteEntries(0, 6, grown);
    EXPECT_EQ(255, grown[3].peRed);
    // The four fields are unsigned bytes, so their sum is 0 only when each one is. Entry 5 is new
    // since the resize, while entry 3 must have kept its white.
    EXPECT_EQ(0, grown[5].peRed + grown[5].peGreen + grown[5].peBlue + grown[5].peFlags);
    EXPECT_TRUE(palette.ResizePalette(2));
    EXPECT_EQ(2, palette.GetEntryCount());
    // A size of 0 is refused, and the refusal has to leave the palette at its two entries.
    EXPECT_FALSE(palette.ResizePalette(0));
    EXPECT_EQ(2, palette.GetEntryCount());
}

}  // namespace gdi_object_wrapper_tests
