// A passive effect whose drawing, transformations and export all go to one object it owns (a
// group of built polygons, an extrusion's faces); the effect only says which object that is.
#pragma once

#include "model/PassiveEffectBase.h"

class CPassiveEffectOnObject : public CPassiveEffectBase {
public:
    void Draw(CDC* pDC, CObjectView* pView) override;
    void SaveCoords(int cx, int cy) override;
    void FreeSavedCoords(CObjectView* pView) override;
    void Mirror(int ax, int ay, BOOL bHorizontal) override;
    void Offset(int dx, int dy) override;
    void Flip(int cx, int cy, int nDirection) override;
    void ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom) override;
    void RotateSaved(double c, double s, int cx, int cy) override;
    void Rotate(double c, double s, int cx, int cy) override;
    void RotateAbout(double c, double s, int cx, int cy) override;
    void SkewSaved(int cx, int cy, double factor, BOOL bHorizontal) override;
    void Skew(int cx, int cy, double factor, BOOL bHorizontal) override;
    CRect GetBoundingRect() override;
    void WriteAI(CObjectView* pView, CDC* pDC) override;
    void WritePDF(CObjectView* pView, CDC* pDC) override;

protected:
    explicit CPassiveEffectOnObject(WORD wKind) : CPassiveEffectBase(wKind) {}
    // The object the effect built, or null before it has one.
    virtual CTelvaObj* GetResultObject() const = 0;
};
