// The standard dialog button ids of the Windows API and the id of controls nobody addresses,
// shared by the UI layer and the resource compiler, which reads this file too.
#pragma once

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#define IDCLOSE 8
#define IDHELP 9
#define IDC_STATIC (-1)
