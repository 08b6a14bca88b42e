// How the text classes turn a run or a list format into a LOGFONT: the application's own rules
// (its default font, the script size divisor), which the application registers when it starts.
// Without it (tests, tools) the built-in answers are those of a fresh program: Arial, 240 twips,
// scripts at half size.
#pragma once

#include "platform/gdi/GdiTypes.h"
#include "platform/win/WinTypes.h"

struct BulletFormat;
struct CharFormat;

class CTextFontServices {
public:
    static constexpr int kDefaultScriptSizeDivisor = 2;

    virtual ~CTextFontServices() = default;

    static void Register(CTextFontServices* pServices);
    // The registered services, else the built-in ones.
    static CTextFontServices& Get();

    virtual LOGFONT GetDefaultLogFont() const;
    virtual int GetScriptSizeDivisor() const;
    // A run's font: a subscript or superscript run is made at its size over the divisor.
    virtual LOGFONT MakeLogFont(const CharFormat& format) const;
    // The same turned by the escapement, in tenths of a degree.
    virtual LOGFONT MakeLogFontAngle(const CharFormat& format, int escapement) const;
    virtual LOGFONT MakeBulletLogFont(const BulletFormat& format) const;
    virtual LOGFONT MakeBulletLogFontAngle(const BulletFormat& format, int escapement) const;

private:
    LOGFONT MakeFontFrom(LONG height, DWORD style, BYTE charSet, BYTE pitchAndFamily, const char* face) const;
};
