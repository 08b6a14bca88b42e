// The font descriptor and the dialogs' font name and size boxes: the installed faces listed with
// their descriptors, faces chosen and read back, and sizes written and read in twips.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dialogs/FontNameCombo.h"
#include "dialogs/FontSizeCombo.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/res/WindowStyles.h"
#include "tests/dialogs/PickerTestSupport.h"
#include "text/services/FontDesc.h"

namespace font_controls_tests {

namespace {

// Checks the two boxes in a real host window and their conversions without one. The fixture
// creates both boxes afresh for each of its tests; FillFonts then attaches a CFontDesc to each
// name entry, which Desc reads back, while the size box goes through text, converting with
// FormatSize and ParseSize. Plain TEST cases cover CFontDesc, the conversions and KindFlagsOf,
// since these need no window. Order matters in the window tests: a list has to be filled before
// entries or descriptors are read, and selections carry over from one step to the next.
constexpr DWORD kNameStyle =
    WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN | CBS_SORT | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
// No CBS_SORT here: sorted as text, "10" would come before "6", and the size tests rely on numeric
// order.
constexpr DWORD kSizeStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN;

class FontControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateTop(400, 300));
        // The box is 200 - 10 = 190 wide, the width the drawing test later expects from
        // MeasureItem.
        ASSERT_TRUE(names.Create(kNameStyle, CRect(10, 10, 200, 200), &host, 1343));
        ASSERT_TRUE(sizes.Create(kSizeStyle, CRect(10, 40, 80, 200), &host, 1345));
    }
    // Destroying the host takes its child boxes with it, while their C++ objects are still alive.
    void TearDown() override { host.DestroyWindow(); }

    static std::vector<std::string> Entries(const CComboBox& box)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < box.GetCount(); ++i) {
            CString text;
            box.GetLBText(i, text);
            texts.push_back(text.GetString());
        }
        return texts;
    }
    static CString Text(const CWnd& box)
    {
        CString text;
        box.GetWindowText(text);
        return text;
    }
    // The item data is an untyped pointer, so the cast holds only for entries that FillFonts
    // added, not for plain AddString ones.
    const CFontDesc* Desc(int index) const { return static_cast<const CFontDesc*>(names.GetItemDataPtr(index)); }

    PickerHostWnd host;
    CFontNameCombo names;
    CFontSizeCombo sizes;
};

}  // namespace

TEST(FontDescTest, DefaultIsTheSymbolFaceAndCopiesKeepEveryField)
{
    const CFontDesc symbol;
    EXPECT_STREQ(symbol.m_strFace, "Symbol");
    EXPECT_TRUE(symbol.m_strScript.IsEmpty());
    EXPECT_EQ(symbol.m_nCharSet, 2);
    EXPECT_EQ(symbol.m_nPitchAndFamily, 0x22);
    EXPECT_EQ(symbol.m_nKindFlags, 0u);

    // Assignment and copy construction are both exercised. The assigned temporary is gone before
    // the fields are read, so the copies must hold their own text.
    CFontDesc copy;
    copy = CFontDesc("Liberation Sans", "Western", 0, 0x22, 0x300);
    const CFontDesc second(copy);
    EXPECT_STREQ(second.m_strFace, "Liberation Sans");
    EXPECT_STREQ(second.m_strScript, "Western");
    EXPECT_EQ(second.m_nCharSet, 0);
    EXPECT_EQ(second.m_nKindFlags, 0x300u);
    EXPECT_TRUE(second.IsPrinterFont());
    EXPECT_FALSE(symbol.IsPrinterFont());
}

TEST(FontSizeTextTest, TwipsAreWrittenInPointsAndReadBack)
{
    struct Written {
        int twips;
        const char* text;
    };
    // A point is 20 twips and the text is rounded to the nearest half point, halves upwards: 245
    // is 12.25 and becomes "12.5", 244 is 12.2 and becomes "12". A negative size gives empty text,
    // while 0 is written as "0".
    const Written written[] = {{240, "12"}, {250, "12.5"}, {245, "12.5"}, {244, "12"}, {0, "0"},
                               {-1, ""},    {14400, "720"}, {10, "0.5"},  {5, "0.5"},   {4, "0"}};
    for (const Written& w : written)
        EXPECT_STREQ(CFontSizeCombo::FormatSize(w.twips), w.text) << w.twips;

    struct Read {
        const char* text;
        int twips;
    };
    // Reading rounds to whole twips, finer than the half points written: "10.45" is 209, which
    // FormatSize would show as "10.5". Surrounding blanks are ignored, but trailing letters or a
    // second number make the whole text invalid. Out-of-range numbers are clamped instead: "-3" to
    // 0 and "1e300" to the largest int.
    const Read read[] = {
        {"12", 240},   {" \t12.5  ", 250}, {"", CFontSizeCombo::kEmpty}, {" \t ", CFontSizeCombo::kEmpty},
        {"12pt", CFontSizeCombo::kNotANumber}, {"-3", 0}, {"10.01", 200}, {"10.45", 209},
        {"pt", CFontSizeCombo::kNotANumber},   {"12 5", CFontSizeCombo::kNotANumber},
        {"nan", CFontSizeCombo::kNotANumber},  {"1e300", 2147483647}, {"0.5", 10},
    };
    for (const Read& r : read)
        EXPECT_EQ(CFontSizeCombo::ParseSize(r.text), r.twips) << '"' << r.text << '"';
}

TEST(FontKindTest, ScreenAndPrinterFacesGetTheirKindFlags)
{
    struct Case {
        DWORD fontType;
        BOOL printer;
        BOOL listed;
        DWORD flags;
    };
    // The printer argument adds 0x100 to the type's own flag, so TrueType goes from 0x200 to
    // 0x300. It also decides whether a raster face is listed: refused for the screen, accepted for
    // a printer.
    const Case cases[] = {
        {TRUETYPE_FONTTYPE, FALSE, TRUE, 0x200},  {0, FALSE, TRUE, 0},
        {RASTER_FONTTYPE, FALSE, FALSE, 0},       {TRUETYPE_FONTTYPE, TRUE, TRUE, 0x300},
        {DEVICE_FONTTYPE, TRUE, TRUE, 0x500},     {RASTER_FONTTYPE, TRUE, TRUE, 0x100},
    };
    for (const Case& c : cases) {
        // Starting from a junk value shows that the function really writes the flags, even where
        // the result is 0.
        DWORD flags = 0xDEAD;
        EXPECT_EQ(CFontNameCombo::KindFlagsOf(c.fontType, c.printer, &flags), c.listed) << c.fontType << c.printer;
        if (c.listed) {
            EXPECT_EQ(flags, c.flags) << c.fontType << " " << c.printer;
        }
    }
}

TEST_F(FontControls, AllCharacterSetsListEveryInstalledFamilyInOrderWithItsDescriptor)
{
    names.SetWindowText("liberation s");
    names.FillFonts(nullptr, DEFAULT_CHARSET);
    const std::vector<std::string> entries = Entries(names);
    ASSERT_FALSE(entries.empty());
    // Equal neighbours are allowed because one face can have an entry for each of several
    // character sets. The comparison ignores case, as the box's sorting does.
    for (size_t i = 1; i < entries.size(); ++i)
        EXPECT_LE(CString(entries[i - 1].c_str()).CompareNoCase(entries[i].c_str()), 0) << entries[i];
    const std::set<std::string> listed(entries.begin(), entries.end());
    EXPECT_TRUE(listed.count("Liberation Sans"));
    EXPECT_TRUE(listed.count("DejaVu Serif"));

    // The text shown before the fill selects the first entry it begins.
    CString face;
    names.GetFaceText(face);
    EXPECT_STREQ(face, "Liberation Sans");
    CFontDesc desc;
    names.GetSelFontDesc(desc);
    EXPECT_STREQ(desc.m_strFace, "Liberation Sans");
    EXPECT_STREQ(desc.m_strScript, "Western");
    EXPECT_EQ(desc.m_nCharSet, ANSI_CHARSET);
    EXPECT_EQ(desc.m_nKindFlags, CFontDesc::kTrueType);
    // The high four bits hold the font family; the mask drops the pitch bits below them.
    EXPECT_EQ(desc.m_nPitchAndFamily & 0xF0, FF_SWISS);

    // Every entry's descriptor names the entry's face in a listed character set.
    for (int i = 0; i < names.GetCount(); ++i) {
        ASSERT_NE(Desc(i), nullptr);
        EXPECT_STREQ(Desc(i)->m_strFace, entries[size_t(i)].c_str());
        EXPECT_TRUE(CFontNameCombo::IsListedCharSet(Desc(i)->m_nCharSet));
    }

    // A second fill rebuilds the list with the selection's text kept.
    const int count = names.GetCount();
    names.FillFonts(nullptr, DEFAULT_CHARSET);
    EXPECT_EQ(names.GetCount(), count);
    names.GetFaceText(face);
    EXPECT_STREQ(face, "Liberation Sans");
}

TEST_F(FontControls, SymbolCharacterSetListsOnlySymbolFaces)
{
    names.FillFonts(nullptr, SYMBOL_CHARSET);
    for (int i = 0; i < names.GetCount(); ++i)
        EXPECT_EQ(Desc(i)->m_nCharSet, SYMBOL_CHARSET) << Desc(i)->m_strFace.GetString();
    // Leaving here when the face is absent keeps the next line from dereferencing a descriptor
    // that was not found.
    if (names.FindStringExact(-1, "Standard Symbols PS") < 0)
        GTEST_SKIP() << "no symbol font installed";
    EXPECT_STREQ(names.FindFontDesc("standard symbols ps")->m_strScript, "Symbol");
    // With every character set the symbol face has its symbol entry too.
    names.FillFonts(nullptr, DEFAULT_CHARSET);
    // The face may be listed under several character sets, so they are gathered and only the
    // symbol one is required.
    std::set<int> sets;
    for (int i = 0; i < names.GetCount(); ++i)
        if (Desc(i)->m_strFace == "Standard Symbols PS")
            sets.insert(Desc(i)->m_nCharSet);
    EXPECT_TRUE(sets.count(SYMBOL_CHARSET));
}

TEST_F(FontControls, APrinterListMarksItsFacesAsPrinterFaces)
{
    // A memory DC is enough: faces are marked as printer faces because a DC is passed, where the
    // other tests pass null.
    CDC printer;
    ASSERT_TRUE(printer.CreateCompatibleDC(nullptr));
    names.FillFonts(&printer, DEFAULT_CHARSET);
    ASSERT_GT(names.GetCount(), 0);
    EXPECT_EQ(Desc(0)->m_nKindFlags, CFontDesc::kPrinter | CFontDesc::kTrueType);
    EXPECT_TRUE(Desc(0)->IsPrinterFont());
}

TEST_F(FontControls, FacesAreChosenExactlyByPrefixOrElseSymbol)
{
    // CBS_SORT reorders these to Arial, Arial Black, Symbol, Times, which gives the indexes used
    // below.
    for (const char* face : {"Arial", "Symbol", "Arial Black", "Times"})
        names.AddString(face);
    struct Choice {
        const char* text;
        BOOL exact;
        int selected;       // -1: none, the text in the edit field
        const char* shown;
    };
    // The rows run in order on one box. The third follows a successful choice of Arial Black, so
    // it also shows that a failed exact match drops the earlier selection. Matching ignores case
    // both ways: "ti" finds Times.
    const Choice choices[] = {
        {"arial", TRUE, 0, "Arial"},     {"Arial B", FALSE, 1, "Arial Black"}, {"Arial B", TRUE, -1, "Arial B"},
        {"Courier", FALSE, -1, "Courier"}, {"ti", FALSE, 3, "Times"},
    };
    for (const Choice& c : choices) {
        names.SelectFace(c.text, c.exact);
        const int selected = names.GetCurSel();
        if (c.selected < 0) {
            EXPECT_EQ(selected, -1) << c.text;
        } else {
            CString item;
            names.GetLBText(selected, item);
            EXPECT_STREQ(item, c.shown) << c.text;
        }
        CString face;
        names.GetFaceText(face);
        EXPECT_STREQ(face, c.shown) << c.text;
    }

    names.SelectFaceOrSymbol("Times");
    EXPECT_EQ(names.GetCurSel(), names.FindStringExact(-1, "Times"));
    names.SelectFaceOrSymbol("Not Installed");
    EXPECT_EQ(names.GetCurSel(), names.FindStringExact(-1, "Symbol"));
    // With Symbol removed the fallback has nothing to select, so the box must end with no
    // selection.
    names.DeleteString(static_cast<UINT>(names.FindStringExact(-1, "Symbol")));
    names.SelectFaceOrSymbol("Not Installed");
    EXPECT_EQ(names.GetCurSel(), -1);

    // Nothing selected: the descriptor handed in stays as it was.
    CFontDesc desc;
    // A default descriptor already names Symbol with character set 2, so these values mean it was
    // not touched.
    names.GetSelFontDesc(desc);
    EXPECT_STREQ(desc.m_strFace, "Symbol");
    EXPECT_EQ(desc.m_nCharSet, 2);
}

TEST_F(FontControls, TextLimitsAreRemembered)
{
    EXPECT_EQ(names.GetTextLimit(), 0);
    EXPECT_TRUE(names.LimitText(CFontNameCombo::kFaceLimit));
    EXPECT_EQ(names.GetTextLimit(), 32);
    EXPECT_TRUE(sizes.LimitText(CFontSizeCombo::kSizeLimit));
    EXPECT_EQ(sizes.GetTextLimit(), 6);
}

TEST_F(FontControls, SizeListsOfKnownAndUnknownFaces)
{
    CDC screen;
    ASSERT_TRUE(screen.CreateCompatibleDC(nullptr));
    sizes.FillSizes(&screen, "Liberation Serif");
    const std::vector<std::string> standard = {"6",  "7",  "8",  "9",  "10", "11", "12", "14", "16",
                                               "18", "20", "22", "24", "26", "28", "36", "48", "72"};
    // CBS_DROPDOWN keeps the edit field usable with an empty list, so 13 typed below still reads
    // as 13 * 20 = 260 twips.
    EXPECT_EQ(Entries(sizes), standard);
    // An empty face changes nothing; a face the DC does not know leaves no sizes, typing stays.
    sizes.FillSizes(&screen, "");
    EXPECT_EQ(sizes.GetCount(), 18);
    sizes.FillSizes(&screen, "No Such Face");
    EXPECT_EQ(sizes.GetCount(), 0);
    sizes.SetWindowText("13");
    EXPECT_EQ(sizes.GetSize(), 260);
}

TEST_F(FontControls, SizesShownSelectTheirEntryOrGoIntoTheField)
{
    CFontSizeCombo::FillStandardSizes(sizes);
    EXPECT_EQ(sizes.GetLastSize(), 0);
    // 240 twips is "12", the seventh standard size and so index 6.
    sizes.SetSize(240);
    EXPECT_EQ(sizes.GetCurSel(), 6);
    EXPECT_EQ(sizes.GetSize(), 240);
    EXPECT_EQ(sizes.GetLastSize(), 240);

    // "12.5" is not in the list, so the selection is cleared and the text goes into the edit
    // field.
    sizes.SetSize(250);
    EXPECT_EQ(sizes.GetCurSel(), -1);
    EXPECT_STREQ(Text(sizes), "12.5");
    EXPECT_EQ(sizes.GetSize(), 250);

    // A size the text already reads as is not written again, but is remembered.
    sizes.SetWindowText(" 14 ");
    // " 14 " parses to 280, the size being set, so the blanks survive.
    sizes.SetSize(280);
    EXPECT_STREQ(Text(sizes), " 14 ");
    EXPECT_EQ(sizes.GetLastSize(), 280);

    sizes.SetSize(-1);
    EXPECT_STREQ(Text(sizes), "");
    EXPECT_EQ(sizes.GetSize(), CFontSizeCombo::kEmpty);
}

TEST_F(FontControls, EntriesAreDrawnWithTheirFaceNames)
{
    names.FillFonts(nullptr, DEFAULT_CHARSET);
    names.SelectFace("DejaVu Sans", TRUE);
    MEASUREITEMSTRUCT measure = {};
    names.MeasureItem(&measure);
    EXPECT_EQ(measure.itemHeight, 18u);
    CFontNameCombo::SetSharedItemHeight(25);
    names.MeasureItem(&measure);
    EXPECT_EQ(measure.itemHeight, 25u);
    // The height is shared by all name boxes, so it must go back to 0, the default height, or
    // later tests would measure 25.
    CFontNameCombo::SetSharedItemHeight(0);
    EXPECT_EQ(measure.itemWidth, 190u);

    // A selected entry is filled with the highlight colour and its face written on it at the
    // left edge; an unselected one keeps the DC's background.
    CDC screen;
    ASSERT_TRUE(screen.CreateCompatibleDC(nullptr));
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(120, 40, 1, 32, nullptr));
    // The bitmap must be selected before drawing to give the DC a surface. The old one is kept and
    // put back at the end, because the bitmap is destroyed before the DC.
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.SetBkColor(RGB(255, 255, 255));
    DRAWITEMSTRUCT draw = {};
    draw.CtlType = ODT_COMBOBOX;
    draw.itemID = static_cast<UINT>(names.GetCurSel());
    draw.itemState = ODS_SELECTED;
    draw.hDC = dc.GetSafeHdc();
    draw.rcItem = CRect(0, 0, 120, 20);
    names.DrawItem(&draw);
    draw.itemState = 0;
    draw.rcItem = CRect(0, 20, 120, 40);
    names.DrawItem(&draw);
    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    // x = 119 is the last column, beyond the face name, so it shows the bare background of each
    // row.
    EXPECT_EQ(dc.GetPixel(119, 1), highlight);
    EXPECT_EQ(dc.GetPixel(119, 21), RGB(255, 255, 255));
    int inked = 0;
    // A pixel counts only if it differs from the background in both rows, which ties the text to
    // the same place in each. The low threshold of 20 leaves room for differences in glyph
    // rendering.
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 20; ++y)
            inked += dc.GetPixel(x, y) != highlight && dc.GetPixel(x, y + 20) != RGB(255, 255, 255);
    EXPECT_GT(inked, 20);
    dc.SelectObject(pOld);
}

}  // namespace font_controls_tests
