// The artistic text tool (id 25): a click empties the selection and puts down a new artistic text
// at the (snapped) point, holding only its closing carriage return, selected, recorded for undo,
// and edited at once under the Edit Text tool, to which the tool hands over. No drag is needed:
// the press releases the mouse, and the edit-text tool's own drag carries whatever follows.
#pragma once

#include "app/tools/ViewTool.h"

class CTelvaObj;

class CArtisticTextTool : public CViewTool {
public:
    static constexpr int kArtisticTextTool = 25;

    CArtisticTextTool();

    void OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point) override;

    // The artistic text the last click made; null before the first.
    CTelvaObj* m_newObject = nullptr;
};
