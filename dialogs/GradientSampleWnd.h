// A child window showing any fill record through the fill renderer, framed in black: the
// preview of the Gradient page and of the Multicolor Gradient dialog. It owns its copy of the
// fill, and of a multicolour gradient's stop block.
#pragma once

#include "core/FillRecord.h"
#include "platform/ui/Wnd.h"

class CDC;

class CGradientSampleWnd : public CWnd {
public:
    CGradientSampleWnd() = default;
    ~CGradientSampleWnd() override;
    CGradientSampleWnd(const CGradientSampleWnd&) = delete;
    CGradientSampleWnd& operator=(const CGradientSampleWnd&) = delete;

    // Copies the fill with a stop block of its own; the one held before is freed.
    void SetFill(FillRecord fill);
    // Any fill painted into the rectangle through the program's fill renderer.
    static void PaintFill(CDC* pDC, const CRect& rect, const FillRecord* pFill);

    FillRecord m_fill;

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};
