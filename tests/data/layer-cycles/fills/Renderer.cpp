// One way only: a folder may include another of its layer that does not include it back.
#include "model/Document.h"
#include "undo/Record.h"
