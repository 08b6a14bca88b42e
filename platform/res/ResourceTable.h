// The program's resources at run time: the modules compiled from resource scripts, found by type
// and id or name, as FindResource finds them. Registering the first module installs the string
// and bitmap loaders of CString::LoadString and CBitmap::LoadBitmap.
#pragma once

#include "platform/res/ResourceRecords.h"
#include "platform/res/Resources.h"

class CResourceTable {
public:
    // Later modules are searched first, so a test script can stand in for the program's.
    static void Register(const RESOURCEMODULE* module);
    static void Unregister(const RESOURCEMODULE* module);

    // name is MAKEINTRESOURCE(id), "#id" or a name (case does not matter); type is an RT_ value.
    // NULL when no registered module has it. RT_STRING finds the STRINGRESOURCE of that id.
    static const void* Find(LPCSTR type, LPCSTR name);

    // NULL when missing; an empty string counts as missing, as it does for LoadString.
    static const STRINGRESOURCE* FindString(UINT id);
    static const MENURESOURCE* FindMenu(LPCSTR name);
    static const ACCELTABLERESOURCE* FindAccelerators(LPCSTR name);
    static const DLGRESOURCE* FindDialog(LPCSTR name);
    static const PICTURERESOURCE* FindBitmap(LPCSTR name);
    static const PICTURERESOURCE* FindIcon(LPCSTR name);
    static const CURSORRESOURCE* FindCursor(LPCSTR name);
    static const TOOLBARRESOURCE* FindToolbar(LPCSTR name);

    static const MENURESOURCE* FindMenu(UINT id) { return FindMenu(MAKEINTRESOURCE(id)); }
    static const ACCELTABLERESOURCE* FindAccelerators(UINT id) { return FindAccelerators(MAKEINTRESOURCE(id)); }
    static const DLGRESOURCE* FindDialog(UINT id) { return FindDialog(MAKEINTRESOURCE(id)); }
    static const PICTURERESOURCE* FindBitmap(UINT id) { return FindBitmap(MAKEINTRESOURCE(id)); }
    static const PICTURERESOURCE* FindIcon(UINT id) { return FindIcon(MAKEINTRESOURCE(id)); }
    static const CURSORRESOURCE* FindCursor(UINT id) { return FindCursor(MAKEINTRESOURCE(id)); }
    static const TOOLBARRESOURCE* FindToolbar(UINT id) { return FindToolbar(MAKEINTRESOURCE(id)); }
};
