// The keys a focused edit control keeps for itself: selecting, copying, cutting, pasting and
// undoing its text, deleting, and moving the caret. The frames' accelerators leave them alone,
// so that Ctrl+A or Delete typed into a panel's number box acts on the box, not on the document.
#pragma once

#include "platform/ui/UiTypes.h"

// TRUE when the key message goes to an edit control (or an editable combo box) and is one of the
// keys that edit on its own.
bool IsKeyOfFocusedEdit(const MSG& msg);
