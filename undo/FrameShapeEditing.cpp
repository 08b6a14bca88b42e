/*
 * Stores one frame-shape editor in a file-local pointer; registering another overwrites it without
 * deleting the former.
 */
#include "undo/FrameShapeEditing.h"

namespace {

CFrameShapeEditing* g_pFrameShapeEditing = nullptr;

}  // namespace

void CFrameShapeEditing::Register(CFrameShapeEditing* pEditing) { g_pFrameShapeEditing = pEditing; }

CFrameShapeEditing* CFrameShapeEditing::Find() { return g_pFrameShapeEditing; }
