// Tools > Full Palette: the modeless palette that colours the active view's selection at every
// pick, as fill or outline by its two target boxes, and follows the selection.
#pragma once

#include "dialogs/FullPaletteBase.h"

class CFullPaletteBox : public CFullPaletteBase {
public:
    static constexpr UINT kTemplateId = 378;
    static constexpr int kGridPlace = 1370;
    static constexpr UINT kGridControlId = 165;
    static constexpr int kModel = 1380;
    static constexpr int kReadout = 1373;
    static constexpr int kFill = 1376;
    static constexpr int kOutline = 1377;
    static constexpr int kEffects = 1438;
    static constexpr int kNone = 1439;

    explicit CFullPaletteBox(CWnd* pParent);

    // Modeless, owned by the main window.
    BOOL Create();
protected:
    // CFullPaletteBase's own forms are for this class's making only, not for its users.
    using CFullPaletteBase::Create;
public:
    // The colour model setting changed elsewhere.
    void UpdateReadout();
    // The view's selection changed.
    void UpdateFromSelection(CWnd* pView);

protected:
    BOOL OnInitDialog() override;
    void OnModelSelChange() { OnModelChange(); }
    void OnFill();
    void OnOutline();
    void OnEffects();
    void OnNone();
    // Exactly one target is on: the boxes, the grid's id and the no-colour button say which.
    void SetTarget(BOOL bFill);
    DECLARE_MESSAGE_MAP()
};
