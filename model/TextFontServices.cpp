/*
 * Builds LOGFONT records from character runs and bullet formats. The plain Make functions pass a
 * height and the format's style bits to the private MakeFontFrom, which overwrites fields of the
 * default font; the Angle variants call their plain counterpart and then set the escapement. The
 * default font and the divisor are fetched through virtual calls, so a registered subclass that
 * overrides either one also changes what these base functions return.
 */
#include "model/TextFontServices.h"

#include <cstring>

#include "core/BulletFormat.h"
#include "core/CharFormat.h"

namespace {

CTextFontServices* s_pTextFontServices = nullptr;

void CopyLogFontFace(char* out, const char* face)
{
    // At most LF_FACESIZE - 1 characters are copied, which leaves room for the terminator; a
    // longer face name is cut.
    const size_t length = strnlen(face, LF_FACESIZE - 1);
    std::memcpy(out, face, length);
    out[length] = '\0';
}

}  // namespace

void CTextFontServices::Register(CTextFontServices* pServices) { s_pTextFontServices = pServices; }

CTextFontServices& CTextFontServices::Get()
{
    static CTextFontServices builtIn;
    return s_pTextFontServices != nullptr ? *s_pTextFontServices : builtIn;
}

LOGFONT CTextFontServices::GetDefaultLogFont() const
{
    LOGFONT font = {};
    font.lfHeight = -240;
    font.lfWeight = 400;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfPitchAndFamily = 0x22;   // variable pitch, Swiss
    std::strcpy(font.lfFaceName, "Arial");
    return font;
}

int CTextFontServices::GetScriptSizeDivisor() const { return kDefaultScriptSizeDivisor; }

LOGFONT CTextFontServices::MakeLogFont(const CharFormat& format) const
{
    const bool script = (format.effects & (CharFormat::kSubscript | CharFormat::kSuperscript)) != 0;
    const int divisor = GetScriptSizeDivisor();
    // With the default divisor of 2, a script run of size -240 gets height -120. An override that
    // returns 0 leaves the size unscaled instead of dividing by zero.
    const LONG height = script && divisor != 0 ? format.size / divisor : format.size;
    return MakeFontFrom(height, format.effects, format.charSet, format.pitchAndFamily, format.faceName);
}

LOGFONT CTextFontServices::MakeLogFontAngle(const CharFormat& format, int escapement) const
{
    LOGFONT font = MakeLogFont(format);
    font.lfEscapement = escapement;
    return font;
}

LOGFONT CTextFontServices::MakeBulletLogFont(const BulletFormat& format) const
{
    return MakeFontFrom(format.size, format.fontStyle, format.charSet, format.pitchAndFamily, format.faceName);
}

LOGFONT CTextFontServices::MakeBulletLogFontAngle(const BulletFormat& format, int escapement) const
{
    LOGFONT font = MakeBulletLogFont(format);
    font.lfEscapement = escapement;
    return font;
}

LOGFONT CTextFontServices::MakeFontFrom(LONG height, DWORD style, BYTE charSet, BYTE pitchAndFamily,
                                        const char* face) const
{
    // Fields not assigned below, such as the width and the strikeout flag, keep the default font's
    // values.
    LOGFONT font = GetDefaultLogFont();
    font.lfHeight = height;
    font.lfWeight = (style & CharFormat::kBold) ? 700 : 400;
    font.lfItalic = (style & CharFormat::kItalic) ? 1 : 0;
    font.lfUnderline = 0;
    font.lfCharSet = charSet;
    font.lfPitchAndFamily = pitchAndFamily;
    CopyLogFontFace(font.lfFaceName, face);
    return font;
}
