// The document and its undo records include each other: a folder cycle inside one layer.
#include "model/Document.h"
#include "undo/Record.h"
