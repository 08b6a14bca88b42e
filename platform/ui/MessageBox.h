// Message boxes: MessageBox and AfxMessageBox with the MB_ buttons, icons and default button,
// answered by the user through QMessageBox, or by a test through the answer hook.
#pragma once

#include <functional>

#include "platform/res/DialogIds.h"
#include "platform/ui/UiTypes.h"

#define MB_OK 0x00000000L
#define MB_OKCANCEL 0x00000001L
#define MB_ABORTRETRYIGNORE 0x00000002L
#define MB_YESNOCANCEL 0x00000003L
#define MB_YESNO 0x00000004L
#define MB_RETRYCANCEL 0x00000005L
#define MB_ICONHAND 0x00000010L
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONEXCLAMATION 0x00000030L
#define MB_ICONASTERISK 0x00000040L
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_DEFBUTTON1 0x00000000L
#define MB_DEFBUTTON2 0x00000100L
#define MB_DEFBUTTON3 0x00000200L
#define MB_APPLMODAL 0x00000000L
#define MB_SYSTEMMODAL 0x00001000L
#define MB_TASKMODAL 0x00002000L
#define MB_SETFOREGROUND 0x00010000L
#define MB_TYPEMASK 0x0000000FL
#define MB_ICONMASK 0x000000F0L
#define MB_DEFMASK 0x00000F00L

// Returns the id of the button chosen (IDOK, IDYES, ...); the Escape key or closing the box
// answers IDCANCEL where the box has a Cancel button, else the only or the default button.
// Without a screen (the offscreen platform) and without a hook the default button answers.
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
// The owner is the application's main window; the caption is the application's name.
int AfxMessageBox(LPCSTR text, UINT type = MB_OK, UINT helpId = 0);
// The text is string resource id; a missing string shows an empty box rather than failing.
int AfxMessageBox(UINT id, UINT type = MB_OK, UINT helpId = -1);

// Headless runs answer every box through the hook: it gets the text, caption and type and
// returns the button id. The boxes shown so far are counted for tests.
typedef std::function<int(LPCSTR text, LPCSTR caption, UINT type)> MessageBoxAnswer;
void SetMessageBoxAnswer(MessageBoxAnswer answer);
// What AfxMessageBox uses as owner and caption; the application sets them at start-up.
void SetMessageBoxDefaults(HWND (*mainWindow)(), LPCSTR appName);
