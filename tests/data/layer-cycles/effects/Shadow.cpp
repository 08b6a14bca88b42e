#include "effects/Shadow.h"
#include "shapes/Rect.h"
