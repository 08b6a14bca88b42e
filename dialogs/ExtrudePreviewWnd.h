// The Extrude roll-up's preview: a square extruded as the roll-up's working block says (type,
// depth, turn and tilt), drawn as a wireframe so the solid shows before the depth is applied.
#pragma once

#include "core/ExtrudeParameterBlock.h"
#include "platform/ui/Wnd.h"

class CDC;

class CExtrudePreviewWnd : public CWnd {
public:
    // The square's side stands for this many twips, so depths keep their size against it.
    static constexpr LONG kSquareTwips = 2880;

    CExtrudePreviewWnd() = default;

    // The block the preview shows; it is read at every paint and must outlive the window.
    void SetBlock(const ExtrudeParameterBlock* pBlock) { m_pBlock = pBlock; }
    // The block changed: paint again.
    void Refresh();

    // The square's corners and the depth in the client rectangle's pixels.
    static void SquareIn(const CRect& client, POINT corners[4]);
    static int PixelDepth(const CRect& client, LONG depthTwips);
    // Paints the whole preview, background and wireframe, into the client rectangle.
    void DrawPreview(CDC* pDC, const CRect& client) const;

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    const ExtrudeParameterBlock* m_pBlock = nullptr;
};
