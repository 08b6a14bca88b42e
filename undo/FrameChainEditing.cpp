/*
 * Stores one chain editor that the class does not own; a later registration replaces it, and null
 * clears it.
 */
#include "undo/FrameChainEditing.h"

namespace {

CFrameChainEditing* g_pFrameChainEditing = nullptr;

}  // namespace

void CFrameChainEditing::Register(CFrameChainEditing* pEditing) { g_pFrameChainEditing = pEditing; }

CFrameChainEditing* CFrameChainEditing::Find() { return g_pFrameChainEditing; }
