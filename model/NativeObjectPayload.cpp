/*
 * Turns a list of objects into a global memory block and reads such data back, by running an
 * archive over a file in memory. Both directions attach the document, if given, to the archive and
 * raise its transfer flag only around the list itself. A CException or a failed allocation ends as
 * a null handle or FALSE.
 */
#include "model/NativeObjectPayload.h"

#include <new>

#include "model/ObjectListStorage.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/MemFile.h"
#include "platform/mfc/SharedFile.h"

class CNativeObjectPayload::TransferScope {
public:
    explicit TransferScope(CTelvaDoc* pDoc) : m_pDoc(pDoc)
    {
        if (m_pDoc)
            m_pDoc->m_bClipboardTransfer = TRUE;
    }
    ~TransferScope()
    {
        // Runs on exceptions too. The flag is cleared, not restored, so scopes on one document
        // must not nest.
        if (m_pDoc)
            m_pDoc->m_bClipboardTransfer = FALSE;
    }
    TransferScope(const TransferScope&) = delete;
    TransferScope& operator=(const TransferScope&) = delete;

private:
    CTelvaDoc* m_pDoc;
};

namespace {

void DeleteAll(CObList& objects)
{
    for (POSITION pos = objects.GetHeadPosition(); pos;)
        delete objects.GetNext(pos);
    objects.RemoveAll();
}

}  // namespace

HGLOBAL CNativeObjectPayload::Write(CTelvaDoc* pDoc, const CObList& objects)
{
    CSharedFile file(GMEM_MOVEABLE | GMEM_DDESHARE, kBufferSize);
    try {
        CArchive ar(&file, CArchive::store, kBufferSize);
        if (pDoc)
            pDoc->AttachToArchive(ar);
        {
            TransferScope transfer(pDoc);
            WriteObjectList(ar, objects);
        }
        // Flushes the buffered rest into the file, so it must come before Detach, and inside the
        // try because writing can throw.
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        return nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return file.Detach();
}

BOOL CNativeObjectPayload::Read(CFile* pFile, CTelvaDoc* pDoc, CObList& objects)
{
    if (pFile == nullptr)
        return FALSE;
    CObList read;
    try {
        CArchive ar(pFile, CArchive::load | CArchive::bNoFlushOnDelete, kBufferSize);
        if (pDoc)
            pDoc->AttachToArchive(ar);
        try {
            TransferScope transfer(pDoc);
            ReadObjectList(ar, read);
        } catch (...) {
            // Keeps the archive's destructor from working on the file again after a failure.
            ar.Abort();
            throw;
        }
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        // The list's destructor doesn't delete objects, so a partial read is freed here; the
        // caller's list is still untouched.
        DeleteAll(read);
        return FALSE;
    } catch (const std::bad_alloc&) {
        DeleteAll(read);
        return FALSE;
    }
    // Copies the pointers only; ownership passes to the caller's list.
    objects.AddTail(&read);
    return TRUE;
}

BOOL CNativeObjectPayload::Read(const BYTE* pData, UINT nSize, CTelvaDoc* pDoc, CObList& objects)
{
    if (pData == nullptr)
        return FALSE;
    CMemFile file(const_cast<BYTE*>(pData), nSize);
    return Read(&file, pDoc, objects);
}
