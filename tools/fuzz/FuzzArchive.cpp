// The object archive: any serializable class the program registers, read as a document's
// archive reads it.
#include "tools/fuzz/FuzzTargets.h"

#include <cstring>
#include <string>

#include "model/TelvaDoc.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/MemFile.h"

namespace {

// The name of the class the archive's first record creates; empty when it begins otherwise.
std::string FirstClassName(const uint8_t* data, size_t size)
{
    if (size < 6 || data[0] != 0xFF || data[1] != 0xFF)
        return std::string();
    const size_t length = data[4] | (data[5] << 8);
    if (size < 6 + length)
        return std::string();
    // The archive looks classes up by the name up to its first zero byte.
    const char* name = reinterpret_cast<const char*>(data) + 6;
    return std::string(name, strnlen(name, length));
}

// The collections of object pointers leave their elements to their owner, and the program reads
// them only inside that owner (the document's story array, a page's object list), never as
// objects of their own: one read alone would leave its elements to no one.
bool IsCollectionOfObjects(const std::string& name)
{
    return name == "CObArray" || name == "CObList" || name == "CMapWordToOb" || name == "CMapStringToOb";
}

}  // namespace

int FuzzArchive(const uint8_t* data, size_t size)
{
    if (IsCollectionOfObjects(FirstClassName(data, size)))
        return 0;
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
