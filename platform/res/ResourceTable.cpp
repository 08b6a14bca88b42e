#include "platform/res/ResourceTable.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "platform/gdi/mfc/Bitmap.h"
#include "platform/mfc/String.h"
#include "platform/res/PictureBitmap.h"

namespace {

std::vector<const RESOURCEMODULE*>& Modules()
{
    static std::vector<const RESOURCEMODULE*> modules;
    return modules;
}

bool EqualNoCase(LPCSTR a, LPCSTR b)
{
    for (; *a && *b; ++a, ++b) {
        if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b)))
            return false;
    }
    return *a == *b;
}

// "#123" names the number 123, as FindResource reads it.
bool ParseNumberName(LPCSTR name, WORD& id)
{
    if (name[0] != '#' || name[1] == '\0')
        return false;
    char* end = nullptr;
    unsigned long value = std::strtoul(name + 1, &end, 10);
    if (*end != '\0' || value > 0xFFFF)
        return false;
    id = static_cast<WORD>(value);
    return true;
}

bool NameMatches(const RESNAME& entry, LPCSTR name)
{
    if (IS_INTRESOURCE(name))
        return !entry.name && entry.id == static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name));
    WORD id = 0;
    if (ParseNumberName(name, id))
        return !entry.name && entry.id == id;
    return entry.name && EqualNoCase(entry.name, name);
}

const void* FindEntry(WORD type, LPCSTR name)
{
    if (!name)
        return nullptr;
    const std::vector<const RESOURCEMODULE*>& modules = Modules();
    for (auto module = modules.rbegin(); module != modules.rend(); ++module) {
        for (int i = 0; i < (*module)->entryCount; ++i) {
            const RESOURCEENTRY& entry = (*module)->entries[i];
            if (entry.type == type && NameMatches(entry.name, name))
                return entry.data;
        }
    }
    return nullptr;
}

BOOL LoadStringResource(UINT id, CString& out)
{
    const STRINGRESOURCE* entry = CResourceTable::FindString(id);
    if (!entry)
        return FALSE;
    out = CString(entry->text, entry->length);
    return TRUE;
}

HBITMAP LoadBitmapResource(UINT id)
{
    return CreateBitmapFromPicture(CResourceTable::FindBitmap(id));
}

}  // namespace

void CResourceTable::Register(const RESOURCEMODULE* module)
{
    if (!module)
        return;
    Modules().push_back(module);
    AfxSetStringResourceLoader(LoadStringResource);
    AfxSetBitmapResourceLoader(LoadBitmapResource);
}

void CResourceTable::Unregister(const RESOURCEMODULE* module)
{
    std::vector<const RESOURCEMODULE*>& modules = Modules();
    modules.erase(std::remove(modules.begin(), modules.end(), module), modules.end());
    if (modules.empty()) {
        AfxSetStringResourceLoader(nullptr);
        AfxSetBitmapResourceLoader(nullptr);
    }
}

const void* CResourceTable::Find(LPCSTR type, LPCSTR name)
{
    if (!type || !IS_INTRESOURCE(type))
        return nullptr;
    WORD typeId = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(type));
    if (typeId == RT_STRING_ID) {
        if (!name)
            return nullptr;
        WORD id = 0;
        if (IS_INTRESOURCE(name))
            return FindString(static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name)));
        return ParseNumberName(name, id) ? FindString(id) : nullptr;
    }
    return FindEntry(typeId, name);
}

const STRINGRESOURCE* CResourceTable::FindString(UINT id)
{
    const std::vector<const RESOURCEMODULE*>& modules = Modules();
    for (auto module = modules.rbegin(); module != modules.rend(); ++module) {
        const STRINGRESOURCE* begin = (*module)->strings;
        const STRINGRESOURCE* end = begin + (*module)->stringCount;
        const STRINGRESOURCE* found = std::lower_bound(
            begin, end, id, [](const STRINGRESOURCE& entry, UINT value) { return entry.id < value; });
        if (found != end && found->id == id)
            return found->length > 0 ? found : nullptr;
    }
    return nullptr;
}

const MENURESOURCE* CResourceTable::FindMenu(LPCSTR name)
{
    return static_cast<const MENURESOURCE*>(FindEntry(RT_MENU_ID, name));
}

const ACCELTABLERESOURCE* CResourceTable::FindAccelerators(LPCSTR name)
{
    return static_cast<const ACCELTABLERESOURCE*>(FindEntry(RT_ACCELERATOR_ID, name));
}

const DLGRESOURCE* CResourceTable::FindDialog(LPCSTR name)
{
    return static_cast<const DLGRESOURCE*>(FindEntry(RT_DIALOG_ID, name));
}

const PICTURERESOURCE* CResourceTable::FindBitmap(LPCSTR name)
{
    return static_cast<const PICTURERESOURCE*>(FindEntry(RT_BITMAP_ID, name));
}

const PICTURERESOURCE* CResourceTable::FindIcon(LPCSTR name)
{
    return static_cast<const PICTURERESOURCE*>(FindEntry(RT_GROUP_ICON_ID, name));
}

const CURSORRESOURCE* CResourceTable::FindCursor(LPCSTR name)
{
    return static_cast<const CURSORRESOURCE*>(FindEntry(RT_GROUP_CURSOR_ID, name));
}

const TOOLBARRESOURCE* CResourceTable::FindToolbar(LPCSTR name)
{
    return static_cast<const TOOLBARRESOURCE*>(FindEntry(RT_TOOLBAR_ID, name));
}
