// A planted backward include: core/ may not reach app/.
#include "core/Geometry.h"
#include "platform/mfc/String.h"
#include "app/View.h"
