/*
 * Load turns bytes into a document and Save turns a document into bytes, both through a CArchive
 * over a memory file. Cycle chains them: Save, Reopen, Save of the reopened document, then
 * CheckSame. Load and Save turn a CException into a null or empty result, while Reopen and
 * CheckSame abort the process.
 */
#include "tools/fuzz/FuzzDocumentRoundTrip.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "model/TelvaDoc.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/MemFile.h"

std::unique_ptr<CTelvaDoc> FuzzDocumentRoundTrip::Load(const uint8_t* data, size_t size)
{
    auto doc = std::make_unique<CTelvaDoc>();
    CMemFile file(const_cast<BYTE*>(data), static_cast<UINT>(size));
    try {
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        doc->AttachToArchive(ar);
        doc->Serialize(ar);
        ar.Close();
        return doc;
    } catch (CException* e) {
        e->Delete();
    }
    doc->DeleteContents();
    return nullptr;
}

FuzzDocumentRoundTrip::Bytes FuzzDocumentRoundTrip::Save(CTelvaDoc& doc, WORD version)
{
    CMemFile file;
    try {
        doc.m_nFormatVersion = version;
        // If Serialize throws, bNoFlushOnDelete keeps the archive's destructor from flushing
        // during unwinding; on success Close flushes, so it must run before the file's bytes are
        // taken.
        CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
        doc.AttachToArchive(ar);
        doc.Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        // Failure also puts the layout back to kVersion200, whatever it was before the call.
        doc.m_nFormatVersion = CTelvaDoc::kVersion200;
        return Bytes();
    }
    doc.m_nFormatVersion = CTelvaDoc::kVersion200;
    const BYTE* data = file.GetData();
    return data ? Bytes(data, data + file.GetLength()) : Bytes();
}

std::unique_ptr<CTelvaDoc> FuzzDocumentRoundTrip::Reopen(const Bytes& saved, const char* what)
{
    std::unique_ptr<CTelvaDoc> doc = Load(saved.data(), saved.size());
    if (!doc) {
        std::fprintf(stderr, "the %s save (%zu bytes) does not open again\n", what, saved.size());
        std::abort();
    }
    return doc;
}

void FuzzDocumentRoundTrip::CheckSame(const Bytes& first, const Bytes& second, WORD version)
{
    if (first == second)
        return;
    // Bounding both ranges stops the search at the shorter save: if 100 bytes are a prefix of 120,
    // the offset printed is 100.
    const auto differ = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    std::fprintf(stderr, "saving in layout %u is no fixed point: %zu bytes, then %zu, first difference at %zu\n",
                 unsigned(version), first.size(), second.size(), size_t(differ.first - first.begin()));
    std::abort();
}

std::unique_ptr<CTelvaDoc> FuzzDocumentRoundTrip::Cycle(CTelvaDoc& doc, WORD version)
{
    const Bytes first = Save(doc, version);
    // A document the program cannot write (a damaged one it loaded) has nothing to compare.
    if (first.empty())
        return nullptr;
    std::unique_ptr<CTelvaDoc> reopened = Reopen(first, "first");
    // Saving the reopened document, not doc again, is what exposes anything lost or altered by
    // loading.
    const Bytes second = Save(*reopened, version);
    CheckSame(first, second, version);
    return reopened;
}
