// What the frame-chain records ask of the text frames and their stories, which live in a higher
// layer: the frame layer registers the answers when the program starts; until then the records
// change nothing.
#pragma once

#include "platform/mfc/Afx.h"

class CTelvaDoc;
class CTelvaObj;
class CObjectView;
class CUndoAddFrame;
class CUndoBreakForwardLink;
class CUndoCreateFrameLink;

class CFrameChainEditing {
public:
    virtual ~CFrameChainEditing() = default;

    static void Register(CFrameChainEditing* pEditing);
    // Null until registered.
    static CFrameChainEditing* Find();

    // "Add frame": the added frame leaves its chain again, and comes back at the record's place.
    virtual void UndoAddFrame(CUndoAddFrame& record, CTelvaDoc* pDoc, CObjectView* pView) = 0;
    virtual void RedoAddFrame(CUndoAddFrame& record, CTelvaDoc* pDoc, CObjectView* pView) = 0;
    // "Break forward link": the cut frames join the chain's end again, and leave it again.
    virtual void UndoBreakForwardLink(CUndoBreakForwardLink& record, CTelvaDoc* pDoc, CObjectView* pView) = 0;
    virtual void RedoBreakForwardLink(CUndoBreakForwardLink& record, CTelvaDoc* pDoc, CObjectView* pView) = 0;
    // The link made for a frame without text: its story goes, and comes back with the same id.
    virtual void UndoCreateFrameLink(CUndoCreateFrameLink& record, CTelvaDoc* pDoc, CObjectView* pView) = 0;
    virtual void RedoCreateFrameLink(CUndoCreateFrameLink& record, CTelvaDoc* pDoc, CObjectView* pView) = 0;
};
