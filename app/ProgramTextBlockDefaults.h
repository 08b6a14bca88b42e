// The application object's text settings, given to new text blocks.
#pragma once

#include "model/TextBlockDefaults.h"

class CProgramTextBlockDefaults : public CTextBlockDefaults {
public:
    BOOL HasDefaults() const override;
    RECT GetDefaultTextInsets() const override;
    LONG GetDefaultTabSpacing() const override;
    LONG GetDefaultFirstLineHeight() const override;
    const CharFormat& GetDefaultCharFormat() const override;
    const ParaFormat& GetDefaultBlockParaFormat() const override;
};
