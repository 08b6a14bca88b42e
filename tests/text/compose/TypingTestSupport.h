// Typing as the keys do it, for the tests of the typing passes: the frame edited with its caret
// before a story position and a character pending there.
#pragma once

#include "text/frame/TextEditState.h"
#include "text/frame/TextFrame.h"

namespace typing_test_support {

// The caller deletes the edit state once the pass has run.
inline void StartTypingAt(CTextFrame& frame, int at, char ch)
{
    frame.editState = new CTextEditState;
    frame.editState->caretIndex = at;
    frame.SetCaretIndex(at);
    frame.RefreshTypingFormats();
    frame.editState->pendingChar = ch;
}

}  // namespace typing_test_support
