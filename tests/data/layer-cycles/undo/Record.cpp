#include "undo/Record.h"
#include "model/Document.h"
