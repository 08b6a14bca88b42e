// What the blend records ask of the blend object, which lives in a higher layer: the effects
// register the answers when the program starts; until then the records change nothing.
#pragma once

#include <vector>

#include "core/BlendParams.h"
#include "platform/mfc/Afx.h"

class CTelvaDoc;
class CTelvaObj;
class CObjectView;
class CUndoAction;

class CBlendEditing {
public:
    virtual ~CBlendEditing() = default;

    static void Register(CBlendEditing* pEditing);
    // Null until registered.
    static CBlendEditing* Find();
    // The opening of a record on one blend: the blend, when it is still in the document, with its
    // page shown, the handles erased and the record's objects selected; else null, and nothing
    // done.
    static CTelvaObj* OpenOnBlend(CUndoAction& record, CTelvaDoc* pDoc, CObjectView* pView);

    // Null for an object that is no blend.
    virtual BOOL IsBlendObject(CTelvaObj* pObj) = 0;
    virtual BlendParams GetParams(CTelvaObj* pBlend) = 0;
    virtual void SetParams(CTelvaObj* pBlend, const BlendParams& params) = 0;
    virtual CTelvaObj* GetPath(CTelvaObj* pBlend) = 0;
    // The blend takes the path (or none) as its own; the old one is not deleted.
    virtual void SetPath(CTelvaObj* pBlend, CTelvaObj* pPath) = 0;
    // The centres of the start and end objects' bounds.
    virtual void GetEndCentres(CTelvaObj* pBlend, CPoint& start, CPoint& end) = 0;
    // Moves the start and end objects so that their centres lie on the points.
    virtual void MoveEndsTo(CTelvaObj* pBlend, CPoint start, CPoint end) = 0;
    virtual void GetPathPositions(CTelvaObj* pBlend, BlendPathPos& start, BlendPathPos& end) = 0;
    // The blend given (or a new one without) made of the parts (path may be null) with the
    // block and positions, rebuilt.
    virtual CTelvaObj* MakeBlend(CTelvaObj* pInto, CTelvaDoc* pDoc, const BlendParams& params, const BlendPathPos& startPos,
                                 const BlendPathPos& endPos, CTelvaObj* pStart, CTelvaObj* pEnd,
                                 CTelvaObj* pPath) = 0;
    // The blend lets go of its start, end and path objects without deleting them.
    virtual void ReleaseParts(CTelvaObj* pBlend) = 0;
    // The blend's bounds, path positions and parts as bytes; put back into the same objects, the
    // steps rebuilt. A state that does not fit the blend's parts changes nothing.
    virtual void SaveState(CTelvaObj* pBlend, std::vector<BYTE>& state) = 0;
    virtual void RestoreState(CTelvaObj* pBlend, const std::vector<BYTE>& state) = 0;
    // The start, end and path objects, or null.
    virtual void GetParts(CTelvaObj* pBlend, CTelvaObj*& pStart, CTelvaObj*& pEnd, CTelvaObj*& pPath) = 0;
};
