// The document's "Contents" stream, loaded as opening a file loads it; what loads is saved again.
#include "tools/fuzz/FuzzTargets.h"

#include "model/TelvaDoc.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/MemFile.h"

namespace {

bool Load(CTelvaDoc& doc, const uint8_t* data, size_t size)
{
    CMemFile file(const_cast<BYTE*>(data), static_cast<UINT>(size));
    try {
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        doc.AttachToArchive(ar);
        doc.Serialize(ar);
        ar.Close();
        return true;
    } catch (CException* e) {
        e->Delete();
    }
    // As a failed open does: the document drops what it read.
    doc.DeleteContents();
    return false;
}

void Save(CTelvaDoc& doc)
{
    CMemFile file;
    try {
        CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
        doc.AttachToArchive(ar);
        doc.Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        e->Delete();
    }
}

}  // namespace

int FuzzDocument(const uint8_t* data, size_t size)
{
    CTelvaDoc doc;
    if (Load(doc, data, size))
        Save(doc);
    return 0;
}
