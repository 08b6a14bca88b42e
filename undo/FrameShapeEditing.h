// What the Convert to Custom Text Frame records ask of a text frame, which lives in a higher
// layer: the frame layer registers the answers when the program starts; until then the records
// change no frame.
#pragma once

#include "platform/mfc/Afx.h"

class CTelvaObj;
class CObjectView;

class CFrameShapeEditing {
public:
    virtual ~CFrameShapeEditing() = default;

    static void Register(CFrameShapeEditing* pEditing);
    // Null until registered.
    static CFrameShapeEditing* Find();

    // The frame gets a frame shape from its corners, and loses it again; either way its text
    // is laid out anew and the frames after it take what it hands on.
    virtual void GiveFrameShape(CTelvaObj* pFrame, CObjectView* pView) = 0;
    virtual void TakeFrameShape(CTelvaObj* pFrame, CObjectView* pView) = 0;
};
