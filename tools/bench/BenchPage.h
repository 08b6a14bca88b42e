// A Letter page as users draw it: filled and outlined rectangles and ellipses of 360 to 2,880
// twips a side, outlines of 20, 30, 40, 50 and 60 twips in equal shares, stacked in a random
// order. The seed is fixed, so every run and every benchmark draws the same page. The same
// shapes can be drawn with a plain QPainter, aliased as the GDI layer draws, for the reference
// each benchmark's ratio is taken against.
#pragma once

#include <QColor>
#include <QRectF>

#include <functional>
#include <vector>

#include "platform/mfc/Rect.h"
#include "platform/win/WinTypes.h"

class CTelvaDoc;
class CTelvaObj;
class QPainter;

class CTelvaView;

class BenchPage {
public:
    static constexpr LONG kLetterWidth = 12240;
    static constexpr LONG kLetterHeight = 15840;
    static constexpr LONG kMinSide = 360;
    static constexpr LONG kMaxSide = 2880;
    static constexpr int kOutlineWidths = 5;
    static constexpr LONG kOutlineWidth[kOutlineWidths] = {20, 30, 40, 50, 60};

    struct Shape {
        bool ellipse;
        CRect place;         // document twips, inside the page
        COLORREF fill;
        COLORREF outline;
        LONG outlineWidth;   // twips
    };
    // One shape as the reference painter draws it, in pixels.
    struct PixelShape {
        bool ellipse;
        QRectF rect;
        QColor fill;
        QColor outline;
        qreal outlineWidth;
    };

    // `count` shapes on the Letter page whose top-left corner is `pageCorner`, bottom first.
    BenchPage(int count, const CPoint& pageCorner);

    const std::vector<Shape>& Shapes() const { return m_shapes; }
    CRect PageFrame() const;

    // The shapes as the program's objects, added to the document in stacking order.
    void AddTo(CTelvaDoc& doc) const;
    static CTelvaObj* MakeObject(const Shape& shape);

    // The shapes mapped to pixels: `toPixels` maps a document rectangle, `toPixelWidth` an
    // outline width.
    std::vector<PixelShape> ToPixels(const std::function<QRectF(const CRect&)>& toPixels,
                                     const std::function<qreal(LONG)>& toPixelWidth) const;
    // The shapes in the view's client pixels, as the view maps them at its zoom and scroll.
    std::vector<PixelShape> InClientOf(CTelvaView& view) const;
    // Plain QPainter drawing of those shapes: one pen and one brush per shape, no anti-aliasing.
    static void PaintReference(QPainter& painter, const std::vector<PixelShape>& shapes);

private:
    CPoint m_corner;
    std::vector<Shape> m_shapes;
};
