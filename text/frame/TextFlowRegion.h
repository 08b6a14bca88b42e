// The free spans of a shaped or wrapped frame's line bands: the closed outlines the text flows
// within or around. Text wrap makes it; the frame owns it and deletes it with itself.
#pragma once

#include "platform/mfc/Afx.h"

class CTextFlowRegion {
public:
    CTextFlowRegion() = default;
    virtual ~CTextFlowRegion();
    CTextFlowRegion(const CTextFlowRegion&) = delete;
    CTextFlowRegion& operator=(const CTextFlowRegion&) = delete;

    // Deletes every outline and empties the list.
    void FreeOutlines();

    CObArray outlines;   // the outlines (CObject-derived wrap outlines), owned
};
