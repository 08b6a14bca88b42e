#include "curves/Curve.h"
#include "effects/Shadow.h"
