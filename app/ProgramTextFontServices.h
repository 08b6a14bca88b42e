// The application's fonts for the text classes: CTelvaApp's own LOGFONT rules.
#pragma once

#include "model/TextFontServices.h"

class CProgramTextFontServices : public CTextFontServices {
public:
    LOGFONT GetDefaultLogFont() const override;
    int GetScriptSizeDivisor() const override;
    LOGFONT MakeLogFont(const CharFormat& format) const override;
    LOGFONT MakeLogFontAngle(const CharFormat& format, int escapement) const override;
    LOGFONT MakeBulletLogFont(const BulletFormat& format) const override;
    LOGFONT MakeBulletLogFontAngle(const BulletFormat& format, int escapement) const override;
};
