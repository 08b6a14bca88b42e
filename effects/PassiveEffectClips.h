// Clips: a group of objects that the owner's outline clips. The effect itself draws and bounds
// nothing; the owner draws the group inside its own outline (DrawClipped).
#pragma once

#include "effects/PassiveEffectResult.h"

class CObList;

class CPassiveEffectClips : public CPassiveEffectResult {
    DECLARE_SERIAL(CPassiveEffectClips)
public:
    // For loading: kind 7, no group yet.
    CPassiveEffectClips();
    // Takes ownership of the group and brings its bounds up to date.
    CPassiveEffectClips(WORD wKind, CGroupObj* pGroup);

    // Kind 7, then the group as an object of class CGroupObj; no base record before it.
    void Serialize(CArchive& ar) override;

    // Appends the listed objects, in list order, after the group's members; the group owns them
    // from then on. Its bounds are left as they were.
    void AddObjects(const CObList& objects) override;

    CPassiveEffectBase* Clone() override;
    CGroupObj* GetClipGroup() override { return m_pResult; }
    BOOL IsClip() override { return TRUE; }

    // The group's transformations follow the owner's, but it draws, hits and bounds nothing of
    // its own: the owner draws it inside its outline.
    void DrawWireframe(CDC* /*pDC*/, CObjectView* /*pView*/) override {}
    void Draw(CDC* /*pDC*/, CObjectView* /*pView*/) override {}
    BOOL Intersects(const CRect& /*rect*/, CObjectView* /*pView*/, int /*nFlag*/) override { return FALSE; }
    BOOL PtInEffect(int /*x*/, int /*y*/, int /*nFlag*/) override { return FALSE; }
    CRect GetBoundingRect() override { return CRect(0, 0, 0, 0); }
    void WriteAI(CObjectView* /*pView*/, CDC* /*pDC*/) override {}
    void WritePDF(CObjectView* /*pView*/, CDC* /*pDC*/) override {}
    void CollectExportResources(CObjectView* pView) override;

    // Draws the group's members clipped to the closed rings (PolygonRecord*, the DC's logical
    // units) with the DC's fill mode; nothing when there is no group or no ring.
    void DrawClipped(CDC* pDC, CObjectView* pView, const CPtrArray& outline) override;
};
