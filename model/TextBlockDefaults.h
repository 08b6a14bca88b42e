// The application's text settings that a new text block starts from: its insets, tab spacing,
// the height of its first empty line and its first run's and paragraph's formats. The
// application registers them when it starts; blocks made without the application (tests,
// tools) take the built-in answers of a fresh program.
#pragma once

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "platform/win/WinTypes.h"

class CTextBlockDefaults {
public:
    static constexpr LONG kBuiltInInset = 72;
    static constexpr LONG kBuiltInTabSpacing = 720;
    static constexpr LONG kBuiltInFirstLineHeight = 276;

    CTextBlockDefaults();
    virtual ~CTextBlockDefaults() = default;

    static void Register(CTextBlockDefaults* pDefaults);
    // The registered defaults while the application is there to give them, else the built-in.
    static const CTextBlockDefaults& Get();

    virtual BOOL HasDefaults() const { return TRUE; }
    virtual RECT GetDefaultTextInsets() const;
    virtual LONG GetDefaultTabSpacing() const;
    virtual LONG GetDefaultFirstLineHeight() const;
    virtual const CharFormat& GetDefaultCharFormat() const;
    virtual const ParaFormat& GetDefaultBlockParaFormat() const;

private:
    CharFormat m_builtInChar;
    ParaFormat m_builtInPara;
};
