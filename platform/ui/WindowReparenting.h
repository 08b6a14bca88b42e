// Moving a child window to another parent, as SetParent does: the bars move between a frame,
// its dock bars and the small frames of floating bars this way.
#pragma once

#include "platform/ui/UiTypes.h"

// The window keeps its position in client coordinates, now those of the new parent, and goes to
// the top of the new parent's children. Only child windows move, and not into an MDI client;
// NULL (and nothing done) otherwise, or when the new parent is the window or one of its own.
// Returns the previous parent.
HWND SetParent(HWND hWndChild, HWND hWndNewParent);
