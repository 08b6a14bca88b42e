// The gradient painters of one fill renderer: linear, centre linear, radial, conical, square and
// multicolour gradients painted band by band over an object's whole bounding rectangle.
#pragma once

#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/mfc/Rect.h"
#include "platform/win/WinTypes.h"

class CDC;
class CGdiObject;
struct FillRecord;
struct GradientStop;
struct GradientStopBlock;

class CGradientPainter {
public:
    // The screen renderer's set, or the compositing renderer's set with its few differences.
    enum class Variant { Screen, Compositing };

    explicit CGradientPainter(Variant variant);

    // Dispatches on the gradient kind, and on the stop block's layout for multicolour gradients.
    void FillGradient(CDC* pDC, CRect bounds, const FillRecord* pFill) const;

    void FillLinearGradient(CDC* pDC, CRect bounds, const FillRecord* pFill) const;
    void FillCenterLinearGradient(CDC* pDC, CRect bounds, const FillRecord* pFill) const;
    void FillRadialGradient(CDC* pDC, CRect bounds, const FillRecord* pFill) const;
    void FillConicalGradient(CDC* pDC, CRect bounds, const FillRecord* pFill) const;
    void FillSquareGradient(CDC* pDC, CRect bounds, const FillRecord* pFill) const;
    void FillMultiLinearGradient(CDC* pDC, CRect bounds, const FillRecord* pFill) const;
    void FillMultiRadialGradient(CDC* pDC, CRect bounds, const FillRecord* pFill) const;

    // (left, top), (right, top), (right, bottom), (left, bottom).
    static void RectToPolygon(POINT pts[4], const CRect& rc);
    // Each point to (cx + trunc(x·cos − y·sin), cy − trunc(x·sin + y·cos)), in place.
    static void RotatePoints(POINT* pts, int count, double sine, double cosine, int cx, int cy);

private:
    // The colours of a run of bands from one colour to another, each channel stepped evenly.
    class ColourRun {
    public:
        ColourRun(COLORREF from, COLORREF to, int count);
        COLORREF operator[](int band) const;

    private:
        BYTE m_from[3];
        double m_step[3];
    };

    // A band's solid brush, with its outline pen when it has one, selected while it lives.
    class BandObjects {
    public:
        BandObjects(CDC* pDC, COLORREF colour, bool outline);
        ~BandObjects();
        BandObjects(const BandObjects&) = delete;
        BandObjects& operator=(const BandObjects&) = delete;
        CBrush* Brush() { return &m_brush; }

    private:
        CDC* m_pDC;
        CBrush m_brush;
        CPen m_pen;
        CBrush* m_pOldBrush = nullptr;
        CPen* m_pOldPen = nullptr;
    };

    // The stock NULL_PEN selected while it lives.
    class NullPenScope {
    public:
        explicit NullPenScope(CDC* pDC);
        ~NullPenScope();
        NullPenScope(const NullPenScope&) = delete;
        NullPenScope& operator=(const NullPenScope&) = delete;

    private:
        CDC* m_pDC;
        CGdiObject* m_pOldPen;
    };

    // The frame of a rotated gradient, reflected through the centre of a rectangle: Y grows
    // upward and X runs along the gradient's angle. The reflection is its own inverse.
    class ReflectedFrame {
    public:
        ReflectedFrame(const CRect& rect, double radians);
        POINT FromDevice(int x, int y) const;
        // The frame's bounding box of the rectangle's corners, its top the greatest Y.
        CRect ReflectedBox(const CRect& rect) const;
        // A frame rectangle as four device points, in RectToPolygon's order.
        void ToDevice(const CRect& frameRect, POINT pts[4]) const;
        int CentreX() const { return m_cx; }
        int CentreY() const { return m_cy; }

    private:
        int m_cx;
        int m_cy;
        double m_sine;
        double m_cosine;
    };

    // Bands of a rotated gradient laid one after another down a frame strip: each band starts
    // with the previous band's far device points, so neighbours meet whatever the rounding.
    class BandStrip {
    public:
        BandStrip(const ReflectedFrame& frame, int left, int right, int top);
        // The four device points of the band from the last boundary to `boundary`.
        const POINT* Next(int boundary);
        int LastBoundary() const { return m_near; }

    private:
        const ReflectedFrame& m_frame;
        int m_left;
        int m_right;
        int m_near;
        bool m_started = false;
        POINT m_pts[4] = {};
    };

    // The rectangle seen from the start edge of one of the four axis directions of a linear
    // gradient: 0 and 360 degrees down, 90 right, 180 up, 270 left.
    class AxisBands {
    public:
        AxisBands(const CRect& rect, int degrees);
        int Start() const;
        int Far() const;
        int Extent() const;
        int Advance(int boundary, int distance) const { return boundary + m_sign * distance; }
        bool HasPassedFar(int boundary) const { return m_sign * (boundary - Far()) > 0; }
        bool RunsRight() const { return m_horizontal && m_sign > 0; }
        // The rectangle between two boundaries across the whole other dimension.
        CRect Band(int nearBoundary, int farBoundary) const;

    private:
        CRect m_rect;
        bool m_horizontal;
        int m_sign;
    };

    // How a multicolour segment is cut: `count` bands of `width`, never narrower than a pixel.
    struct SegmentBands {
        double width;
        int count;
    };

    struct CentreAndRadius {
        int cx;
        int cy;
        double radius;
    };

    // The truncated constants every fill painter uses for 2π and π.
    static constexpr double kTwoPi = 6.2831852;
    static constexpr double kPi = 3.1415926;

    bool IsCompositing() const { return m_variant == Variant::Compositing; }

    static int PaintAxisRun(CDC* pDC, const AxisBands& axis, int origin, double bandLength, const ColourRun& run,
                            int count);
    void FillAxisLinear(CDC* pDC, const CRect& bounds, const FillRecord& fill) const;
    void FillRotatedLinear(CDC* pDC, const CRect& bounds, const FillRecord& fill) const;
    void FillAxisCenterLinear(CDC* pDC, const CRect& bounds, const FillRecord& fill) const;
    void FillRotatedCenterLinearAtMiddle(CDC* pDC, const CRect& bounds, const FillRecord& fill) const;
    void FillRotatedCenterLinearOffset(CDC* pDC, const CRect& bounds, const FillRecord& fill) const;
    void FillAxisSquare(CDC* pDC, const CRect& bounds, const FillRecord& fill) const;
    void FillRotatedSquare(CDC* pDC, const CRect& bounds, const FillRecord& fill) const;

    // A DC and a fill with at least one band; the multicolour form also wants a usable stop block.
    static bool CanPaint(const CDC* pDC, const FillRecord* pFill);
    static const GradientStopBlock* UsableStops(const CDC* pDC, const FillRecord* pFill);
    static COLORREF StopColour(const GradientStop& stop);
    static double StopPercent(const GradientStop& stop);
    static SegmentBands BandsOfSegment(double start, double end, int steps);
    static int Trunc(double value);
    static double Radians(int degrees);
    static CentreAndRadius MovedCentre(const CRect& bounds, const FillRecord& fill);

    static void PaintRect(CDC* pDC, const CRect& rect, COLORREF colour);
    static void PaintPolygon(CDC* pDC, const POINT pts[4], COLORREF colour, bool outline);
    static void PaintRectangle(CDC* pDC, const CRect& rect, COLORREF colour, bool outline);
    static void PaintEllipse(CDC* pDC, const CRect& rect, COLORREF colour);
    static void PaintPie(CDC* pDC, const CRect& rect, POINT start, POINT end, COLORREF colour);

    Variant m_variant;
};
