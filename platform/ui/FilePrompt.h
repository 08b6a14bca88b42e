// The open and save file prompts of File > Open and Save As, answered by the user through
// QFileDialog or by a test through the answer hook.
#pragma once

#include <functional>

#include "platform/mfc/String.h"
#include "platform/win/WinTypes.h"

// fileName holds the proposed name on entry and the chosen one on return; filterName and
// filterExt (".qmk") describe the document type. FALSE when the user cancelled.
BOOL AfxPromptFileName(CString& fileName, LPCSTR title, DWORD flags, BOOL openFileDialog, LPCSTR filterName,
                       LPCSTR filterExt);

// The hook gets the proposed name and whether it is the open prompt; it returns FALSE to cancel.
typedef std::function<BOOL(CString& fileName, BOOL openFileDialog)> FilePromptAnswer;
void SetFilePromptAnswer(FilePromptAnswer answer);
