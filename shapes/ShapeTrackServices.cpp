/*
 * Keeps one unowned pointer to the services, which each Register call replaces.
 */
#include "shapes/ShapeTrackServices.h"

namespace {
CShapeTrackServices* s_pServices = nullptr;
}

void CShapeTrackServices::Register(CShapeTrackServices* pServices) { s_pServices = pServices; }

CShapeTrackServices* CShapeTrackServices::Find() { return s_pServices; }
