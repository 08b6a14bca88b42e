/*
 * Gives the text classes their LOGFONTs by the application's rules. One static object registers
 * itself during static initialisation, and each call looks up CTelvaApp again, using the base
 * class's answer when there is none. The four Make functions turn the application's
 * fill-by-pointer calls into return values.
 */
#include "app/ProgramTextFontServices.h"

#include "app/TelvaApp.h"

namespace {

CProgramTextFontServices s_textFontServices;
// Exists for the Register call in its initialiser; the value itself is just true.
const bool s_textFontServicesRegistered = (CTextFontServices::Register(&s_textFontServices), true);

}  // namespace

LOGFONT CProgramTextFontServices::GetDefaultLogFont() const
{
    const CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    return pApp != nullptr ? pApp->m_defaultLogFont : CTextFontServices::GetDefaultLogFont();
}

int CProgramTextFontServices::GetScriptSizeDivisor() const
{
    const CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    // Dividing by this number is left to the caller.
    return pApp != nullptr ? pApp->m_scriptSizeDivisor : CTextFontServices::GetScriptSizeDivisor();
}

LOGFONT CProgramTextFontServices::MakeLogFont(const CharFormat& format) const
{
    const CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    if (pApp == nullptr)
        return CTextFontServices::MakeLogFont(format);
    // The structure starts uninitialised, so its contents rest wholly on the application's
    // function. The other three Make functions work the same way.
    LOGFONT font;
    pApp->MakeLogFont(&font, format);
    return font;
}

LOGFONT CProgramTextFontServices::MakeLogFontAngle(const CharFormat& format, int escapement) const
{
    const CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    if (pApp == nullptr)
        return CTextFontServices::MakeLogFontAngle(format, escapement);
    LOGFONT font;
    // The escapement is handed on as it came; by the LOGFONT convention such angles are in tenths
    // of a degree, so 900 would be a quarter turn.
    pApp->MakeLogFontAngle(&font, format, escapement);
    return font;
}

LOGFONT CProgramTextFontServices::MakeBulletLogFont(const BulletFormat& format) const
{
    const CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    if (pApp == nullptr)
        return CTextFontServices::MakeBulletLogFont(format);
    LOGFONT font;
    pApp->MakeBulletLogFont(&font, format);
    return font;
}

LOGFONT CProgramTextFontServices::MakeBulletLogFontAngle(const BulletFormat& format, int escapement) const
{
    const CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    if (pApp == nullptr)
        return CTextFontServices::MakeBulletLogFontAngle(format, escapement);
    LOGFONT font;
    pApp->MakeBulletLogFontAngle(&font, format, escapement);
    return font;
}
