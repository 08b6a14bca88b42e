// The open and save file prompts of File > Open and Save As: a CFileDialog with the document
// type's filter, answered by the user or by a test through the answer hook.
#pragma once

#include <functional>

#include "platform/mfc/String.h"
#include "platform/win/WinTypes.h"

// fileName holds the proposed name on entry and the chosen one on return; filterName and
// filterExt (".qmk") describe the document type. FALSE when the user cancelled.
BOOL AfxPromptFileName(CString& fileName, LPCSTR title, DWORD flags, BOOL openFileDialog, LPCSTR filterName,
                       LPCSTR filterExt);

// The hook answers every file dialog (CFileDialog) in place of the user: it gets the proposed
// name and whether it is an open dialog, and returns FALSE to cancel. The dialog then checks
// the name as it checks the user's.
typedef std::function<BOOL(CString& fileName, BOOL openFileDialog)> FilePromptAnswer;
void SetFilePromptAnswer(FilePromptAnswer answer);
const FilePromptAnswer& FilePromptTestAnswer();
