// The application's text defaults that new stories and the document's Normal style start from:
// the tab interval and the first run's and paragraph's formats. The application registers them when it starts; a story made
// without the application (tests, tools) falls back to the records' own defaults.
#pragma once

#include "platform/win/WinTypes.h"

struct CharFormat;
struct ParaFormat;

class CStoryDefaults {
public:
    virtual ~CStoryDefaults() = default;

    static void Register(CStoryDefaults* pDefaults);
    // The registered defaults when the application object is there to give them, else null.
    static const CStoryDefaults* Find();

    virtual BOOL HasDefaults() const = 0;
    virtual LONG GetDefaultTabInterval() const = 0;
    virtual const CharFormat& GetDefaultCharFormat() const = 0;
    virtual const ParaFormat& GetDefaultParaFormat() const = 0;
    // The format of the last chosen style or format-bar setting, which a format query answers
    // with where there is no text to ask.
    virtual const CharFormat& GetCurrentCharFormat() const = 0;
};
