// Includes of the same layer and of the layers below are allowed.
#include "core/Geometry.h"
#include "undo/Record.h"
#include "text/frame/Story.h"
#include <vector>
