// What the effects and their undo records ask of the program's effect roll-ups and panels: show
// an effect's parameters in its open roll-up, refresh the panels for the selection. The
// application registers its own answers; until then nothing is shown.
#pragma once

#include "platform/mfc/Afx.h"

class CTelvaView;
struct BlendParams;
struct ContourParams;
struct ExtrudeParameterBlock;
struct ShadowParams;

class CEffectPanels {
public:
    virtual ~CEffectPanels() = default;

    static void Register(CEffectPanels* pPanels);
    static CEffectPanels& Get();

    // Only while that roll-up exists; nothing is sent back to the view.
    virtual void ShowContourParameters(const ContourParams& params);
    virtual void ShowShadowParameters(const ShadowParams& params);
    virtual void ShowExtrudeParameters(const ExtrudeParameterBlock& params);
    // The Transformation panel and the roll-ups follow the view's selection.
    virtual void UpdateTransformPages(CTelvaView* pView);
    // Only while the Blend roll-up exists.
    virtual void ShowBlendParameters(const BlendParams& params);
};
