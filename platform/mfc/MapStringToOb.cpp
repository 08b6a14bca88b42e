/*
 * Stores the map as a count followed by key and object pairs, and loads by entering those pairs
 * one at a time.
 */
#include "platform/mfc/MapStringToOb.h"

#include "platform/mfc/Archive.h"

IMPLEMENT_SERIAL(CMapStringToOb, CObject, 0)

void CMapStringToOb::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetCount()));
        for (POSITION pos = GetStartPosition(); pos;) {
            CString key;
            CObject* object = nullptr;
            GetNextAssoc(pos, key, object);
            ar << key;
            ar << object;
        }
        return;
    }
    // Nothing is cleared first, so entries whose keys the archive lacks survive the load.
    for (DWORD count = ar.ReadCount(); count > 0; --count) {
        CString key;
        CObject* object = nullptr;
        ar >> key;
        ar >> object;
        SetAt(key, object);
    }
}
