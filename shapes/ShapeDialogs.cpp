/*
 * Keeps one unowned pointer, which each Register call replaces.
 */
#include "shapes/ShapeDialogs.h"

namespace {
CShapeDialogs* s_pDialogs = nullptr;
}

void CShapeDialogs::Register(CShapeDialogs* pDialogs) { s_pDialogs = pDialogs; }

CShapeDialogs* CShapeDialogs::Find() { return s_pDialogs; }
