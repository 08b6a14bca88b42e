// Includes of the layers below are allowed.
#include "core/Geometry.h"
#include "platform/mfc/String.h"
#include <vector>
