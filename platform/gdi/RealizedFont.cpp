#include "platform/gdi/RealizedFont.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <strings.h>
#include <tuple>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "platform/win/Arithmetic.h"

namespace {

const double pi = 3.14159265358979323846;

// A LOGFONT length in device pixels: GDI truncates the scaled height and width.
int DeviceLength(LONG logical, double scale)
{
    double device = std::fabs(double(logical)) * scale + 1e-7;
    int pixels = int(std::min(device, 1e6));
    return logical < 0 ? -pixels : pixels;
}

// The family bits of tmPitchAndFamily, from the face's PANOSE classification.
BYTE FamilyOf(const FontFaceTables& t)
{
    if (t.panose[3] == 9)   // monospaced proportion
        return FF_MODERN;
    if (t.panose[0] == 3)
        return FF_SCRIPT;
    if (t.panose[0] == 4)
        return FF_DECORATIVE;
    if (t.panose[1] >= 2 && t.panose[1] <= 10)
        return FF_ROMAN;
    if (t.panose[1] >= 11 && t.panose[1] <= 13)
        return FF_SWISS;
    return FF_DONTCARE;
}

// The Windows symbol fonts: their text is symbol bytes whatever character set the LOGFONT names,
// and stays so when the face falls back to another font.
bool IsSymbolFaceName(const char* face)
{
    static const char* const symbolFaces[] = {"Symbol", "Wingdings", "Wingdings 2", "Wingdings 3", "Webdings"};
    for (const char* name : symbolFaces)
        if (strncasecmp(face, name, LF_FACESIZE) == 0)
            return true;
    return false;
}

// What makes a selected font's size and metrics: its face, the LOGFONT fields they depend on and
// the device size the DC's mapping gives its height and width. Composition selects a font per
// run per line; each one of these is realized once.
struct RealizeKey {
    const FontFace* face;
    char faceName[LF_FACESIZE];
    int deviceHeight, deviceWidth, logPixelsX, logPixelsY;
    LONG weight, escapement;
    BYTE italic, underline, strikeOut, charSet;

    bool operator<(const RealizeKey& o) const
    {
        auto fields = [](const RealizeKey& k) {
            return std::tie(k.face, k.deviceHeight, k.deviceWidth, k.logPixelsX, k.logPixelsY, k.weight, k.escapement,
                            k.italic, k.underline, k.strikeOut, k.charSet);
        };
        if (fields(*this) != fields(o))
            return fields(*this) < fields(o);
        return std::memcmp(faceName, o.faceName, sizeof faceName) < 0;
    }
};

struct RealizedValues {
    std::shared_ptr<FontFace> face;   // held, so that no other face comes to have its address
    FontFaceSize size;
    bool symbol;
    double escapement;
    TEXTMETRIC metrics;
};

struct RealizedStore {
    std::mutex mutex;
    std::map<RealizeKey, RealizedValues> values;
};

RealizedStore& TheRealizedStore()
{
    static RealizedStore* store = new RealizedStore;   // used by DCs until the program ends
    return *store;
}

bool FindRealized(const RealizeKey& key, RealizedValues* values)
{
    RealizedStore& store = TheRealizedStore();
    std::lock_guard<std::mutex> lock(store.mutex);
    auto found = store.values.find(key);
    if (found == store.values.end())
        return false;
    *values = found->second;
    return true;
}

void StoreRealized(const RealizeKey& key, const RealizedValues& values)
{
    // Far more fonts than a document uses at once: start over rather than grow without end.
    const size_t limit = 4096;
    RealizedStore& store = TheRealizedStore();
    std::lock_guard<std::mutex> lock(store.mutex);
    if (store.values.size() >= limit)
        store.values.clear();
    store.values[key] = values;
}

// The byte advances of the faces and sizes this thread measured last, -1 until measured. Only
// this thread reads or writes them, so they need no lock; each holds its face, so that no other
// face comes to have its address.
struct ThreadByteAdvances {
    std::shared_ptr<FontFace> face;
    FontFaceSize size;
    bool symbol = false;
    std::array<int, 256> advances;
};

struct ThreadByteAdvanceTables {
    static const int count = 8;   // more fonts than a story's runs alternate between
    ThreadByteAdvances tables[count];
    int last = 0;
    int next = 0;   // the one taken over when none holds a face and size
};

}  // namespace

int RealizedFont::ByteAdvanceSum(const unsigned char* bytes, int count) const
{
    thread_local ThreadByteAdvanceTables cache;
    auto holds = [&](const ThreadByteAdvances& t) {
        return t.face.get() == m_face && t.size == m_size && t.symbol == m_symbol;
    };
    ThreadByteAdvances* table = &cache.tables[cache.last];
    if (!holds(*table)) {
        table = nullptr;
        for (int i = 0; i < ThreadByteAdvanceTables::count && !table; ++i)
            if (holds(cache.tables[i])) {
                table = &cache.tables[i];
                cache.last = i;
            }
        if (!table) {
            cache.last = cache.next;
            cache.next = (cache.next + 1) % ThreadByteAdvanceTables::count;
            table = &cache.tables[cache.last];
            table->face = m_font->face;
            table->size = m_size;
            table->symbol = m_symbol;
            table->advances.fill(-1);
        }
    }
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        int& advance = table->advances[bytes[i]];
        if (advance < 0)
            advance = m_face->ByteAdvance(m_size, bytes[i], m_symbol);
        sum += advance;
    }
    return sum;
}

bool RealizedFont::Realize(const GdiDC& dc)
{
    GdiFont* font = dc.state.font;
    if (!font)
        font = GdiCast<GdiFont>(GetStockObject(SYSTEM_FONT), OBJ_FONT);
    if (!font || !font->face)
        return false;
    const LOGFONT& lf = font->logFont;
    // The font object this thread realized last, on the same mapping, is taken again as it was
    // without building its key: composition measures one word after another in one font. The
    // mapping's extents are compared rather than its scales, which would take two divisions.
    struct LastRealized {
        const GdiFont* font;
        LOGFONT logFont;
        SIZE windowExt, viewportExt;
        double scaleX, scaleY;
        int logPixelsX, logPixelsY;
        RealizedValues values;
    };
    thread_local LastRealized last{};
    const GdiDCState& state = dc.state;
    m_unitScale = 0.0;
    if (last.font == font && last.windowExt.cx == state.windowExt.cx && last.windowExt.cy == state.windowExt.cy &&
        last.viewportExt.cx == state.viewportExt.cx && last.viewportExt.cy == state.viewportExt.cy) {
        m_scaleX = last.scaleX;
        m_scaleY = last.scaleY;
    } else {
        m_scaleX = GdiScaleX(dc);
        m_scaleY = GdiScaleY(dc);
    }
    if (!(m_scaleX > 0) || !(m_scaleY > 0))
        return false;
    if (last.font == font && last.values.face == font->face && last.scaleX == m_scaleX && last.scaleY == m_scaleY &&
        last.logPixelsX == dc.device.logPixelsX && last.logPixelsY == dc.device.logPixelsY &&
        std::memcmp(&last.logFont, &lf, sizeof lf) == 0) {
        m_face = font->face.get();
        m_font = font;
        m_logFont = &font->logFont;
        m_size = last.values.size;
        m_symbol = last.values.symbol;
        m_escapement = last.values.escapement;
        m_metrics = last.values.metrics;
        return true;
    }
    auto remember = [&](const RealizedValues& values) {
        last.font = font;
        last.logFont = lf;
        last.windowExt = state.windowExt;
        last.viewportExt = state.viewportExt;
        last.scaleX = m_scaleX;
        last.scaleY = m_scaleY;
        last.logPixelsX = dc.device.logPixelsX;
        last.logPixelsY = dc.device.logPixelsY;
        last.values = values;
    };
    RealizeKey key;
    key.face = font->face.get();
    // The name up to its end, the rest cleared, so that what follows a name's NUL never counts.
    std::memset(key.faceName, 0, sizeof key.faceName);
    std::memcpy(key.faceName, lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
    key.deviceHeight = DeviceLength(lf.lfHeight, m_scaleY);
    key.deviceWidth = std::abs(DeviceLength(lf.lfWidth, m_scaleX));
    key.logPixelsX = dc.device.logPixelsX;
    key.logPixelsY = dc.device.logPixelsY;
    key.weight = lf.lfWeight;
    key.escapement = lf.lfEscapement;
    key.italic = lf.lfItalic;
    key.underline = lf.lfUnderline;
    key.strikeOut = lf.lfStrikeOut;
    key.charSet = lf.lfCharSet;
    RealizedValues values;
    if (FindRealized(key, &values)) {
        m_face = font->face.get();
        m_font = font;
        m_logFont = &font->logFont;
        m_size = values.size;
        m_symbol = values.symbol;
        m_escapement = values.escapement;
        m_metrics = values.metrics;
        remember(values);
        return true;
    }
    Compute(*font, key.deviceHeight, key.deviceWidth, key.logPixelsX, key.logPixelsY);
    StoreRealized(key, {font->face, m_size, m_symbol, m_escapement, m_metrics});
    remember({font->face, m_size, m_symbol, m_escapement, m_metrics});
    return true;
}

bool RealizedFont::RealizeForEnumeration(GdiFont& font)
{
    if (!font.face)
        return false;
    const FontFaceTables& t = font.face->Tables();
    int cell = t.winAscent + t.winDescent;
    if (cell <= 0)
        cell = t.unitsPerEm;
    const int height = int(std::lround(32.0 * cell / t.unitsPerEm));
    m_scaleX = m_scaleY = 1.0;
    m_unitScale = double(height) / cell;
    Compute(font, height, 0, 96, 96);
    return true;
}

void RealizedFont::Compute(GdiFont& font, int deviceHeight, int deviceWidth, int logPixelsX, int logPixelsY)
{
    m_face = font.face.get();
    m_font = &font;
    m_logFont = &font.logFont;
    const LOGFONT& lf = font.logFont;
    const FontFaceTables& t = m_face->Tables();
    const int upem = t.unitsPerEm;
    int cell = t.winAscent + t.winDescent;
    if (cell <= 0)
        cell = t.hheaAscender - t.hheaDescender;
    if (cell <= 0)
        cell = upem;

    // Height 0 asks for GDI's default: a 16-pixel cell on a 96 dpi screen.
    if (deviceHeight == 0)
        deviceHeight = std::max(1, MulDiv(16, logPixelsY, 96));
    // A negative height is the em, a positive one the cell (ascent plus descent). GDI rounds
    // the em of a cell up only from about .57 of a pixel (measured over the Liberation faces).
    int ppem = deviceHeight < 0 ? -deviceHeight : int(std::floor(double(deviceHeight) * upem / cell + 0.43));
    m_size = FontFaceSize();
    m_size.ppem = std::clamp(ppem, 1, 32767);
    m_size.embolden = lf.lfWeight >= FW_SEMIBOLD && !m_face->IsBold();
    m_size.oblique = lf.lfItalic && !m_face->IsItalic();
    const double scale = m_unitScale > 0 ? m_unitScale : double(m_size.ppem) / upem;
    const int naturalAverage = int(std::lround(t.xAvgCharWidth * scale));
    if (deviceWidth > 0 && naturalAverage > 0)
        m_size.widthScale = std::clamp(double(deviceWidth) / naturalAverage, 1.0 / 64, 64.0);
    m_symbol = m_face->HasSymbolCmap() || lf.lfCharSet == SYMBOL_CHARSET || IsSymbolFaceName(lf.lfFaceName);
    m_escapement = lf.lfEscapement / 10.0 * pi / 180.0;

    TEXTMETRIC& tm = m_metrics;
    tm = TEXTMETRIC();
    tm.tmAscent = Scaled(t.winAscent);
    tm.tmDescent = Scaled(t.winDescent);
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = Scaled(cell - upem);
    int hheaCell = t.hheaAscender - t.hheaDescender;
    tm.tmExternalLeading = std::max(0, Scaled(t.hheaLineGap - (cell - hheaCell)));
    const int bold = m_size.embolden ? FontFace::EmboldenPixels(m_size.ppem) : 0;
    tm.tmAveCharWidth = int(std::lround(naturalAverage * m_size.widthScale)) + bold;
    if (tm.tmAveCharWidth <= 0)
        tm.tmAveCharWidth = std::max(1, m_face->Advance(m_size, m_face->GlyphIndex('x', m_symbol)));
    tm.tmMaxCharWidth = int(std::lround((t.xMax - t.xMin) * scale * m_size.widthScale)) + bold;
    tm.tmWeight = m_size.embolden ? lf.lfWeight : t.weightClass;
    tm.tmOverhang = 0;
    tm.tmDigitizedAspectX = logPixelsX;
    tm.tmDigitizedAspectY = logPixelsY;
    int first = t.firstCharIndex, last = t.lastCharIndex;
    // A symbol font gives its range where its symbol map holds the bytes, at U+F000 on.
    if (m_face->HasSymbolCmap() && first >= 0xF000 && first <= 0xF0FF) {
        first -= 0xF000;
        if (last >= 0xF000 && last <= 0xF0FF)
            last -= 0xF000;
    }
    if (m_face->IsTrueTypeOutlines()) {
        tm.tmFirstChar = BYTE(std::clamp(first - 2, 0, 255));
        tm.tmDefaultChar = BYTE(std::clamp(first - 1, 0, 255));
        tm.tmBreakChar = BYTE(std::clamp(first, 0, 255));
    } else {
        // What GDI reports for OpenType faces with PostScript outlines.
        tm.tmFirstChar = BYTE(std::clamp(first, 0, 255));
        tm.tmDefaultChar = BYTE(first > 0 ? std::min(first - 1, 255) : first + 1);
        tm.tmBreakChar = BYTE(first > 0 ? std::min(first, 255) : first + 2);
    }
    tm.tmLastChar = BYTE(std::clamp(last, 0, 255));
    tm.tmItalic = (lf.lfItalic || m_face->IsItalic()) ? 255 : 0;
    tm.tmUnderlined = lf.lfUnderline ? 255 : 0;
    tm.tmStruckOut = lf.lfStrikeOut ? 255 : 0;
    // TMPF_FIXED_PITCH set means a variable-pitch font, as GDI has it.
    bool fixed = t.fixedPitch || t.panose[3] == 9;
    tm.tmPitchAndFamily = BYTE(FamilyOf(t) | TMPF_VECTOR | (m_face->IsTrueTypeOutlines() ? TMPF_TRUETYPE : TMPF_DEVICE) |
                               (fixed ? 0 : TMPF_FIXED_PITCH));
    tm.tmCharSet = (m_face->HasSymbolCmap() || lf.lfCharSet == SYMBOL_CHARSET) ? SYMBOL_CHARSET : ANSI_CHARSET;
}

int RealizedFont::Scaled(int fontUnits) const
{
    const double scale = m_unitScale > 0 ? m_unitScale : double(m_size.ppem) / m_face->Tables().unitsPerEm;
    return int(std::lround(fontUnits * scale));
}

int RealizedFont::ScaledX(int fontUnits) const
{
    const double scale = m_unitScale > 0 ? m_unitScale : double(m_size.ppem) / m_face->Tables().unitsPerEm;
    return int(std::lround(fontUnits * scale * m_size.widthScale));
}

int RealizedFont::UnderlineThickness() const
{
    return std::max(1, Scaled(m_face->Tables().underlineThickness));
}

int RealizedFont::StrikeoutThickness() const
{
    return std::max(1, Scaled(m_face->Tables().strikeoutSize));
}

TEXTMETRIC RealizedFont::LogicalMetrics() const
{
    TEXTMETRIC tm = m_metrics;
    tm.tmHeight = ToLogicalY(m_metrics.tmHeight);
    tm.tmAscent = ToLogicalY(m_metrics.tmAscent);
    tm.tmDescent = ToLogicalY(m_metrics.tmDescent);
    tm.tmInternalLeading = ToLogicalY(m_metrics.tmInternalLeading);
    tm.tmExternalLeading = ToLogicalY(m_metrics.tmExternalLeading);
    tm.tmAveCharWidth = ToLogicalX(m_metrics.tmAveCharWidth);
    tm.tmMaxCharWidth = ToLogicalX(m_metrics.tmMaxCharWidth);
    tm.tmOverhang = ToLogicalX(m_metrics.tmOverhang);
    return tm;
}
