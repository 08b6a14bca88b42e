// The application object's text defaults, given to new stories.
#pragma once

#include "model/StoryDefaults.h"

class CProgramStoryDefaults : public CStoryDefaults {
public:
    BOOL HasDefaults() const override;
    LONG GetDefaultTabInterval() const override;
    const CharFormat& GetDefaultCharFormat() const override;
    const ParaFormat& GetDefaultParaFormat() const override;
    const CharFormat& GetCurrentCharFormat() const override;
};
