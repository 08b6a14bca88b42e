// Clips: a group of objects that the owner's outline clips. The effect itself draws and bounds
// nothing; the owner draws the group inside its own outline (DrawClipped).
#pragma once

#include "effects/PassiveEffectBase.h"

class CObList;

class CPassiveEffectClips : public CPassiveEffectBase {
    DECLARE_SERIAL(CPassiveEffectClips)
public:
    // For loading: kind 7, no group yet.
    CPassiveEffectClips();
    // Takes ownership of the group and brings its bounds up to date.
    CPassiveEffectClips(WORD wKind, CGroupObj* pGroup);
    ~CPassiveEffectClips() override;

    // Kind 7, then the group as an object of class CGroupObj; no base record before it.
    void Serialize(CArchive& ar) override;

    // Appends the listed objects, in list order, after the group's members; the group owns them
    // from then on. Its bounds are left as they were.
    void AddObjects(const CObList& objects);

    CPassiveEffectBase* Clone() override;
    CGroupObj* GetClipGroup() override { return m_pGroup; }
    BOOL IsClip() override { return TRUE; }

    void SaveCoords(int cx, int cy) override;
    void FreeSavedCoords(CTelvaView* pView) override;
    void Mirror(int ax, int ay, BOOL bHorizontal) override;
    void Offset(int dx, int dy) override;
    void Flip(int cx, int cy, int nDirection) override;
    void ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom) override;
    void RotateSaved(double c, double s, int cx, int cy) override;
    void Rotate(double c, double s, int cx, int cy) override;
    void RotateAbout(double c, double s, int cx, int cy) override;
    void SkewSaved(int cx, int cy, double factor, BOOL bHorizontal) override;
    void Skew(int cx, int cy, double factor, BOOL bHorizontal) override;
    void CollectExportResources(CTelvaView* pView) override;

    // Draws the group's members clipped to the closed rings (PolygonRecord*, the DC's logical
    // units) with the DC's fill mode; nothing when there is no group or no ring.
    void DrawClipped(CDC* pDC, CTelvaView* pView, const CPtrArray& outline);

private:
    CGroupObj* m_pGroup = nullptr;   // owned
};
