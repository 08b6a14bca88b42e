// Where two segments (each a cubic, or a line taken as the cubic with its controls at its
// thirds, so that its parameter stays linear) cross: both are halved until their pieces are flat,
// and the chords of the flat pieces that still meet give the crossings, in double precision.
#pragma once

#include <utility>
#include <vector>

#include "core/BezierSegment.h"
#include "core/DoublePoint.h"

class CCubicCrossings {
public:
    // The (t along a, u along b) of every crossing, ordered by t, each point once.
    // pRanOut, when given, tells whether the search ran out of pairs to halve before its pieces
    // were flat: there runs of the two lie on one another.
    static std::vector<std::pair<double, double>> Find(const CBezierSegment& a, const CBezierSegment& b,
                                                       bool* pRanOut = nullptr);
    // A t along a before which Find gives b no crossing; above 1 when it gives none at all. The
    // search's own halves of a are followed a few levels against b's box, so the answer costs
    // a small part of a search.
    static double EarliestT(const CBezierSegment& a, const CBezierSegment& b);
    static constexpr double kNever = 2.0;

private:
    struct Cubic {
        DoublePoint p[4];
    };
    struct Piece {
        Cubic cubic;
        double from;
        double to;
    };

    static Cubic ToCubic(const CBezierSegment& segment);
    static void Halve(const Piece& piece, Piece& first, Piece& second);
    static bool IsFlat(const Cubic& c);
    static bool BoxesMeet(const Cubic& a, const Cubic& b);
    static void Search(const Piece& a, const Piece& b, int depth, int& budget,
                       std::vector<std::pair<double, double>>& hits);
    static double EarliestOnCurve(const Piece& a, const Cubic& b, int depth);
    static double EarliestOnLine(const Cubic& a, const Cubic& b);
};
