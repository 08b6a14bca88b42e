/*
 * Defines the shared tool state, which starts as the select tool.
 */
#include "model/CurrentTool.h"

int CCurrentTool::s_nTool = CCurrentTool::kSelectTool;
