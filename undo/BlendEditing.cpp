#include "undo/BlendEditing.h"

namespace {

CBlendEditing* g_pEditing = nullptr;

}  // namespace

void CBlendEditing::Register(CBlendEditing* pEditing) { g_pEditing = pEditing; }

CBlendEditing* CBlendEditing::Find() { return g_pEditing; }
