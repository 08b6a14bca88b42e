// Text defaults, the LOGFONTs made from text records, and string resources split into lists.
#include "app/TelvaApp.h"

#include <cstring>

#include "commands/StringResourceLists.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Font.h"

namespace {

// These are bits of CharFormat::effects. Bold and italic are also read from
// BulletFormat::fontStyle, because both records go through MakeFontFrom.
constexpr DWORD kBoldEffect = 0x1;
constexpr DWORD kItalicEffect = 0x2;
constexpr DWORD kUnderlineEffect = 0x4;
constexpr DWORD kStrikeOutEffect = 0x8;
constexpr DWORD kSubscriptEffect = 0x10000;
constexpr DWORD kSuperscriptEffect = 0x20000;
constexpr DWORD kParagraphDefaultsMask = 0x9FF;

// fontconfig answers every request with some font; the default face counts as present only
// when it, or the metric-compatible face that stands in for it, is what the screen got.
bool IsFaceOrSubstitute(const CString& got, const char* wanted)
{
    static const char* const kSubstitutes[][2] = {
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
    };
    if (got.CompareNoCase(wanted) == 0)
        return true;
    // Both names must come from the same row: for a wanted "Arial", "Liberation Sans" is accepted
    // and "Liberation Serif" is not.
    for (const auto& pair : kSubstitutes)
        if (CString(pair[0]).CompareNoCase(wanted) == 0 && got.CompareNoCase(pair[1]) == 0)
            return true;
    return false;
}

// Cuts the text to size - 1 characters and always ends it with a zero; a 32-byte field takes 31
// characters. size must be at least 1, since 0 - 1 would wrap to a huge length.
void CopyText(char* out, size_t size, const char* text)
{
    const size_t length = strnlen(text, size - 1);
    std::memcpy(out, text, length);
    out[length] = '\0';
}

}  // namespace

// Only the font measurement can fail, and then none of the other defaults are set. The bullet must
// be made before the paragraph defaults and the list presets, because both copy m_defaultBullet.
BOOL CTelvaApp::InitTextDefaults()
{
    if (!MeasureDefaultFont())
        return FALSE;
    InitDefaultBullet();
    InitPageNumberingDefaults();
    InitParagraphDefaults();
    // Lengths here are in twips, 1440 to the inch: 72 is a twentieth of an inch, 180 an eighth and
    // 720 half an inch.
    m_defaultTextInsets = {72, 72, 72, 72};
    m_defaultCellMargins = {180, 180};
    m_defaultTabInterval = 720;
    m_selectedBulletPreset = 0;
    InitListPresets();
    return TRUE;
}

// Selects the default font into the screen context, checks that the face obtained is acceptable
// and keeps its height in m_defaultFontHeight. Fails without a screen context, when the font
// cannot be created, or when another face was supplied.
BOOL CTelvaApp::MeasureDefaultFont()
{
    if (m_screenDC.GetSafeHdc() == nullptr)
        return FALSE;
    // The screen context is shared by the application, so its mapping mode and extents are put
    // back by RestoreDC at the end.
    const int saved = m_screenDC.SaveDC();
    // The mapping mode must be set first, because the fixed modes ignore changes of the extents.
    // The extents then map 1440 logical units to one inch; at 96 pixels per inch a pixel is 15
    // units, so tmHeight comes out in twips.
    m_screenDC.SetMapMode(MM_ANISOTROPIC);
    m_screenDC.SetWindowExt(1440, 1440);
    m_screenDC.SetViewportExt(m_screenDC.GetDeviceCaps(LOGPIXELSX), m_screenDC.GetDeviceCaps(LOGPIXELSY));
    BOOL ok = FALSE;
    CFont font;
    if (font.CreateFontIndirect(&m_defaultLogFont)) {
        CFont* oldFont = m_screenDC.SelectObject(&font);
        TEXTMETRIC metrics;
        CString face;
        if (m_screenDC.GetTextMetrics(&metrics) && m_screenDC.GetTextFace(face) > 0 &&
            IsFaceOrSubstitute(face, m_defaultLogFont.lfFaceName)) {
            m_defaultFontHeight = metrics.tmHeight;
            ok = TRUE;
        }
        // The old font goes back in before the local CFont is destroyed, since a font still
        // selected into a context cannot be deleted.
        m_screenDC.SelectObject(oldFont);
    }
    m_screenDC.RestoreDC(saved);
    return ok;
}

void CTelvaApp::InitDefaultBullet()
{
    m_defaultBullet = BulletFormat();
    // A negative height asks for a character height rather than a cell height: 240 twips are 12
    // points. MakeBulletLogFont passes the value on unchanged as lfHeight.
    m_defaultBullet.size = -240;
    m_defaultBullet.colour = ::GetSysColor(COLOR_WINDOWTEXT);
    CopyText(m_defaultBullet.faceName, sizeof(m_defaultBullet.faceName), "Symbol");
    // The character set has to agree with the Symbol face, or the font mapper may choose another
    // font.
    m_defaultBullet.charSet = SYMBOL_CHARSET;
    m_defaultBullet.pitchAndFamily = 0x22;
}

void CTelvaApp::InitPageNumberingDefaults()
{
    m_defaultPageNumbering.position = 1;
    m_defaultPageNumbering.alignment = 2;
    m_defaultPageNumbering.start = 0;
    m_defaultPageNumbering.style = 0;
    m_defaultPageNumbering.firstPage = 0;
    // The Formatting toolbar fills the default character format only later; until then page
    // numbers would have no face and size 0, so they take the default text attributes.
    if (m_defaultCharFormat.faceName[0] != '\0') {
        m_defaultPageNumbering.format = m_defaultCharFormat;
        return;
    }
    // The colour argument 0 is black.
    CharFormatFromLogFont(&m_defaultPageNumbering.format, m_defaultLogFont, 0);
    // CharFormatFromLogFont copies the mask from m_defaultCharFormat, which is not filled yet on
    // this path, so the mask is set here.
    m_defaultPageNumbering.format.mask = CharFormat::kCompleteMask;
}

// Builds the base format from a fresh record, so nothing from an earlier call remains.
// InitDefaultBullet must have run.
void CTelvaApp::InitParagraphDefaults()
{
    m_baseParaFormat = ParaFormat();
    m_baseParaFormat.mask = kParagraphDefaultsMask;
    m_baseParaFormat.alignment = 1;
    m_baseParaFormat.lineSpacing = 100;
    m_baseParaFormat.bullet = m_defaultBullet;
    m_baseParaFormat.tabCount = 0;
    std::memset(m_baseParaFormat.tabStops, 0, sizeof(m_baseParaFormat.tabStops));
    std::memset(m_baseParaFormat.tabKinds, 0, sizeof(m_baseParaFormat.tabKinds));
    // Both formats start out equal but are separate copies; a later change to one does not reach
    // the other.
    m_defaultParaFormat = m_baseParaFormat;
}

// Fills two lists from the default bullet. In the bullet list symbol is a character code in the
// Symbol face; in the number list the face is replaced and symbol holds the numbering style,
// counted from 0.
void CTelvaApp::InitListPresets()
{
    // Needs one entry per preset: raising kListPresetCount without adding entries would leave
    // zeros as symbols.
    static const WORD kBulletCharacters[kListPresetCount] = {183, 167, 170, 42};
    for (int i = 0; i < kListPresetCount; ++i) {
        ListPreset& preset = m_bulletPresets[i];
        preset.bullet = m_defaultBullet;
        preset.bullet.symbol = kBulletCharacters[i];
        preset.firstIndent = 0;
        preset.secondIndent = 240;
    }
    for (int i = 0; i < kListPresetCount; ++i) {
        ListPreset& preset = m_numberPresets[i];
        preset.bullet = m_defaultBullet;
        CopyText(preset.bullet.faceName, sizeof(preset.bullet.faceName), "Times New Roman");
        preset.bullet.charSet = ANSI_CHARSET;
        preset.bullet.pitchAndFamily = 0x12;
        preset.bullet.symbol = static_cast<WORD>(i);   // the numbering style
        preset.bullet.startNumber = 0;
        std::memset(preset.bullet.prefix, 0, sizeof(preset.bullet.prefix));
        CopyText(preset.bullet.suffix, sizeof(preset.bullet.suffix), ".");
        preset.firstIndent = 0;
        // Numbers get more room than bullets: 576 twips are 0.4 inch, against 240, a sixth of an
        // inch.
        preset.secondIndent = 576;
    }
}

// Subscript and superscript only reduce the height here; the shift from the baseline is not part
// of a LOGFONT. The division keeps the sign of the size, so a negative character height stays one.
// m_scriptSizeDivisor must not be 0.
LOGFONT* CTelvaApp::MakeLogFont(LOGFONT* out, const CharFormat& cf) const
{
    const bool script = (cf.effects & (kSubscriptEffect | kSuperscriptEffect)) != 0;
    return MakeFontFrom(out, script ? cf.size / m_scriptSizeDivisor : cf.size, cf.effects, cf.charSet,
                        cf.pitchAndFamily, cf.faceName);
}

// escapement is in tenths of a degree, counter-clockwise from the horizontal: 900 makes the text
// run upwards.
LOGFONT* CTelvaApp::MakeLogFontAngle(LOGFONT* out, const CharFormat& cf, int escapement) const
{
    MakeLogFont(out, cf);
    out->lfEscapement = escapement;
    return out;
}

// Bullets have no subscript or superscript, so the size is used undivided.
LOGFONT* CTelvaApp::MakeBulletLogFont(LOGFONT* out, const BulletFormat& bf) const
{
    return MakeFontFrom(out, bf.size, bf.fontStyle, bf.charSet, bf.pitchAndFamily, bf.faceName);
}

LOGFONT* CTelvaApp::MakeBulletLogFontAngle(LOGFONT* out, const BulletFormat& bf, int escapement) const
{
    MakeBulletLogFont(out, bf);
    out->lfEscapement = escapement;
    return out;
}

// Goes the opposite way to MakeLogFont. What a LOGFONT cannot express, such as the mask and the
// script bits, comes from m_defaultCharFormat.
void CTelvaApp::CharFormatFromLogFont(CharFormat* out, LOGFONT lf, COLORREF colour) const
{
    *out = m_defaultCharFormat;
    out->size = lf.lfHeight;
    // The copied default may carry these four styles, so they are cleared before the font's own
    // are added.
    out->effects &= ~(kBoldEffect | kItalicEffect | kUnderlineEffect | kStrikeOutEffect);
    // Matches the weight MakeFontFrom writes for bold; any other weight counts as not bold.
    if (lf.lfWeight == 700)
        out->effects |= kBoldEffect;
    if (lf.lfItalic)
        out->effects |= kItalicEffect;
    if (lf.lfUnderline)
        out->effects |= kUnderlineEffect;
    if (lf.lfStrikeOut)
        out->effects |= kStrikeOutEffect;
    out->charSet = lf.lfCharSet;
    out->pitchAndFamily = lf.lfPitchAndFamily;
    CopyText(out->faceName, sizeof(out->faceName), lf.lfFaceName);
    out->colour = colour;
}

// Shared end of the character and bullet paths. It starts from m_defaultLogFont, so fields not set
// below, such as escapement, strike-out and quality, keep the default font's values.
LOGFONT* CTelvaApp::MakeFontFrom(LOGFONT* out, LONG height, DWORD style, BYTE charSet, BYTE pitchAndFamily,
                                 const char* face) const
{
    *out = m_defaultLogFont;
    out->lfHeight = height;
    out->lfWeight = (style & kBoldEffect) ? 700 : 400;
    out->lfItalic = (style & kItalicEffect) ? 1 : 0;
    // The font is made without an underline even when the style has kUnderlineEffect.
    out->lfUnderline = 0;
    out->lfCharSet = charSet;
    out->lfPitchAndFamily = pitchAndFamily;
    CopyText(out->lfFaceName, sizeof(out->lfFaceName), face);
    return out;
}

BOOL CTelvaApp::FillComboFromString(CComboBox* box, UINT id)
{
    return StringResourceLists::FillCombo(box, id);
}

BOOL CTelvaApp::SplitStringResource(CString* out, UINT id)
{
    return StringResourceLists::Split(out, id);
}
