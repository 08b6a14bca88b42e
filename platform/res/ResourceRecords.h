// The records the resource compiler writes as constant data and the resource table hands out:
// strings, menus, accelerator tables, dialog templates, pictures, cursors and toolbars.
#pragma once

#include "platform/win/WinTypes.h"

// Accelerator flags (ACCEL::fVirt).
#define FVIRTKEY 0x01
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

// A resource's name: a number (name NULL) or an upper-case string. {NULL, 0} stands for none.
struct RESNAME {
    LPCSTR name;
    WORD id;
};

// One STRINGTABLE entry; text holds length bytes of code page 1252 and a terminating NUL.
struct STRINGRESOURCE {
    UINT id;
    LPCSTR text;
    int length;
};

// One item of a menu: a command, a separator (MF_SEPARATOR) or a popup (MF_POPUP, with items).
// flags are the MF_ bits of a MENU item; for a MENUEX item they are its MFT_ type | MFS_ state.
struct MENUITEMRESOURCE {
    LPCSTR text;
    UINT id;
    UINT flags;
    DWORD helpId;       // MENUEX popups only
    const MENUITEMRESOURCE* items;
    int count;
};

struct MENURESOURCE {
    BOOL extended;      // written as MENUEX
    const MENUITEMRESOURCE* items;
    int count;
};

// One accelerator: FVIRTKEY and modifier flags, the key (virtual key or character), the command.
struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

struct ACCELTABLERESOURCE {
    const ACCEL* entries;
    int count;
};

// One control of a dialog template; position and size are in dialog units.
struct DLGITEMRESOURCE {
    LPCSTR className;   // "Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox" or as written
    RESNAME text;       // a number for an icon or picture named by id
    int id;             // as written: IDC_STATIC stays -1
    DWORD style;
    DWORD exStyle;
    int x;
    int y;
    int cx;
    int cy;
    DWORD helpId;
};

// A DIALOG or DIALOGEX template; position and size are in dialog units.
struct DLGRESOURCE {
    BOOL extended;      // written as DIALOGEX
    DWORD style;
    DWORD exStyle;
    DWORD helpId;
    int x;
    int y;
    int cx;
    int cy;
    LPCSTR caption;     // "" without CAPTION
    int pointSize;      // 0 without FONT
    LPCSTR faceName;    // "" without FONT
    int weight;         // DIALOGEX fonts only, else 0
    BOOL italic;
    BYTE charSet;
    RESNAME menu;
    RESNAME className;
    const DLGITEMRESOURCE* items;
    int count;
};

// A picture as its PNG file's bytes, with the size read from its header.
struct PICTURERESOURCE {
    const BYTE* png;
    DWORD size;
    int width;
    int height;
};

struct CURSORRESOURCE {
    PICTURERESOURCE picture;
    POINT hotSpot;
};

// A toolbar's button size and its buttons' command ids, 0 for a separator.
struct TOOLBARRESOURCE {
    int width;
    int height;
    const UINT* ids;
    int count;
};

// One named resource of a module: type is an RT_ number, data points at the type's record.
struct RESOURCEENTRY {
    WORD type;
    RESNAME name;
    const void* data;
};

// Everything one resource script compiles to; strings are sorted by id.
struct RESOURCEMODULE {
    LPCSTR script;
    const RESOURCEENTRY* entries;
    int entryCount;
    const STRINGRESOURCE* strings;
    int stringCount;
};
