// Fits a freehand stroke with a short chain of cubic Bezier segments that stays within a
// distance tolerance of every point: the stroke is cut at sharp corners, each piece gets a
// least-squares cubic with fixed end tangents, improved by Newton steps on the parameters and,
// where that is not enough, split at the point of largest error. The tolerance is the FitError
// setting scaled by the view's zoom, so it means the same on the screen at every zoom.
#pragma once

#include <vector>

#include "platform/mfc/Afx.h"

class CCurveSubpath;
class CObjectView;

class CCurveFitter {
public:
    struct Vector {
        double x;
        double y;
    };
    // A fitted piece before it becomes a segment: its kind, its four points and the index of
    // the stroke point it starts at.
    struct Fitted {
        WORD kind;
        Vector points[4];
        int firstPoint;
    };
    // Strokes longer than this show the wait cursor while they are fitted.
    static constexpr int kWaitCursorPoints = 200;
    static constexpr double kCornerAngle = 1.57;
    static constexpr int kNewtonIterations = 8;

    // The tolerance from FitError at the view's zoom (document units at 100%).
    CCurveFitter(CObjectView* pView, int nFitError);
    // A fitter with the tolerance given in document units.
    explicit CCurveFitter(double tolerance);

    // Fits count points (x, y pairs) and appends the segments to the target subpath.
    void Fit(const double* points, int count, CCurveSubpath* pTarget);

    double GetTolerance() const { return m_tolerance; }
    // The corner ranges of the last fit (first and last point index of each).
    const std::vector<std::pair<int, int>>& GetRanges() const { return m_ranges; }

    static int ToleranceFor(int nFitError, int zoomNum, int zoomDen);

private:
    void FindCorners();
    void FitRange(int first, int last);
    void FitCubic(int rangeLast, int first, int last, Vector tangent1, Vector tangent2);
    void ChordLengthParameterize(int first, int last, std::vector<double>& u) const;
    void GenerateBezier(int first, int last, const std::vector<double>& u, Vector tangent1, Vector tangent2,
                        int rangeLast, Fitted& out) const;
    double ComputeMaxError(int first, int last, const Fitted& curve, const std::vector<double>& u,
                           int& split) const;
    void Reparameterize(int first, int last, const Fitted& curve, std::vector<double>& u) const;
    static double NewtonRaphsonRootFind(const Vector q[4], Vector p, double t);
    static Vector BezierPoint(int degree, const Vector* points, double t);
    Vector ComputeLeftTangent(int first, int last) const;
    Vector ComputeRightTangent(int first, int last) const;
    Vector ComputeCenterTangent(int first, int last, int centre) const;
    void SortSegments();
    Vector Point(int i) const { return Vector{m_points[2 * i], m_points[2 * i + 1]}; }

    const double* m_points = nullptr;
    int m_count = 0;
    CCurveSubpath* m_pTarget = nullptr;
    double m_tolerance;
    std::vector<Fitted> m_fitted;
    std::vector<std::pair<int, int>> m_ranges;
};
