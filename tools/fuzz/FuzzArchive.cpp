// The object archive: any serializable class the program registers, read as a document's
// archive reads it.
#include "tools/fuzz/FuzzTargets.h"

#include "model/TelvaDoc.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/MemFile.h"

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
    delete object;
    return 0;
}
