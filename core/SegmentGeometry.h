// Free segment functions beside the drawing toolbox: distances, segment evaluation and the
// cross-product sign tests used as orientation tests by the curve, clip and boolean code.
#pragma once

#include "core/DoublePoint.h"
#include "platform/mfc/Point.h"
#include "platform/win/WinTypes.h"

struct CBezierSegment;

double PointDistance(int x1, int y1, int x2, int y2);

// The point at t: the cubic for the curve kinds, otherwise the line from start to end.
// GetSegmentPoint truncates each coordinate toward zero; GetShapeSegmentPoint does not.
CPoint GetSegmentPoint(const CBezierSegment& segment, double t);
DoublePoint GetShapeSegmentPoint(const CBezierSegment& segment, double t);

// Evaluation steps for flattening: 1 for straight kinds, else the control-polygon length
// divided by the step length, at least 1 and at most kMostSegmentSteps.
constexpr int kMostSegmentSteps = 4096;
int GetSegmentStepCount(const CBezierSegment& segment, int stepLength);

// Signs of a*d - b*c, evaluated in double precision so that the integer forms cannot overflow.
BOOL IsCrossPositive(int a, int b, int c, int d);
BOOL IsCrossZero(int a, int b, int c, int d);
BOOL IsCrossPositiveD(double a, double b, double c, double d);
BOOL IsCrossNegativeD(double a, double b, double c, double d);
BOOL IsCrossZeroD(double a, double b, double c, double d);
