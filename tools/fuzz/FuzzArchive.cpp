// The object archive: any serializable class the program registers, read as a document's
// archive reads it.
#include "tools/fuzz/FuzzTargets.h"

#include <set>

#include "model/TelvaDoc.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/MemFile.h"
#include "platform/mfc/ObArray.h"
#include "platform/mfc/ObList.h"

namespace {

// A collection read on its own leaves its elements to the reader, as the document's own
// collections do; each element is deleted once, however often the archive referred to it.
void CollectElements(CObject* object, std::set<CObject*>& found)
{
    if (!object || !found.insert(object).second)
        return;
    if (auto* array = dynamic_cast<CObArray*>(object)) {
        for (INT_PTR i = 0; i < array->GetSize(); ++i)
            CollectElements(array->GetAt(i), found);
    } else if (auto* list = dynamic_cast<CObList*>(object)) {
        for (POSITION pos = list->GetHeadPosition(); pos;)
            CollectElements(list->GetNext(pos), found);
    }
}

void DeleteRead(CObject* object)
{
    std::set<CObject*> found;
    CollectElements(object, found);
    for (CObject* element : found)
        delete element;
}

}  // namespace

int FuzzArchive(const uint8_t* data, size_t size)
{
    CTelvaDoc doc;
    CMemFile file(const_cast<BYTE*>(data), static_cast<UINT>(size));
    CObject* object = nullptr;
    try {
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        doc.AttachToArchive(ar);
        object = ar.ReadObject(nullptr);
        ar.Close();
    } catch (CException* e) {
        e->Delete();
    }
    DeleteRead(object);
    return 0;
}
