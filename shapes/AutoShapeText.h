// What an auto-shape needs of the text block it carries, beyond the drawing-object interface:
// the four corners of the kind's text area, the turn that editing takes off and puts back, the
// embedded flag and the stop-drag flag. The text layer, which lies above the shapes, implements
// it and registers the factory that makes a block, so that the shape never names the block's
// class.
#pragma once

#include "platform/mfc/Afx.h"

class CTelvaDoc;
class CTelvaObj;

class CAutoShapeText {
public:
    typedef CTelvaObj* (*Factory)(const CRect& rect);

    virtual ~CAutoShapeText() = default;

    // Exactly four points, clockwise from the area's top-left; the block's bounds follow.
    virtual void SetCorners(const CPoint* points, int count) = 0;
    virtual void GetBlockCorners(CPoint corners[4]) const = 0;
    // The turn (radians, document orientation) and centre that editing takes off and puts back.
    virtual void SetRotation(double angle, const CPoint& centre) = 0;
    virtual void GetRotation(double& angle, CPoint& centre) const = 0;
    // Marks the block as the text of a shape of this document.
    virtual void SetEmbeddedIn(CTelvaDoc* pDoc) = 0;
    // While set, mouse moves no longer extend the text selection.
    virtual void SetStopDrag(WORD bStop) = 0;
    virtual int GetTextLength() const = 0;

    // The block of an auto-shape's text, or null when the text layer is not linked in.
    static CTelvaObj* Create(const CRect& rect);
    static void RegisterFactory(Factory factory);
    // The interface of a stored or made block; null for any other object.
    static CAutoShapeText* Of(CTelvaObj* pBlock);
    static const CAutoShapeText* Of(const CTelvaObj* pBlock);
};
