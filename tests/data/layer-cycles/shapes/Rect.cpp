// Three folders of one layer round a cycle, no two of them including each other.
#include "shapes/Rect.h"
#include "curves/Curve.h"
