// The program's own clipboard and drag data, "Quillomark Object", read into a document as Paste
// and a drop read it; what is read goes onto the page and is written again as Copy writes it.
// What Copy wrote is pasted into a second document and copied again: the two copies must be the
// same bytes, or objects would change each time they are copied and pasted.
#include "tools/fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "model/NativeObjectPayload.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/win/GlobalMemory.h"

namespace {

typedef std::vector<uint8_t> Bytes;

// The payload read into a new document and written again; false when it is refused.
bool PasteAndCopy(const uint8_t* data, size_t size, Bytes& copied)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    CObList objects;
    if (!CNativeObjectPayload::Read(data, static_cast<UINT>(size), &doc, objects))
        return false;
    for (POSITION pos = objects.GetHeadPosition(); pos;)
        doc.Add(static_cast<CTelvaObj*>(objects.GetNext(pos)));
    copied.clear();
    if (HGLOBAL block = CNativeObjectPayload::Write(&doc, objects)) {
        const auto* bytes = static_cast<const uint8_t*>(GlobalLock(block));
        copied.assign(bytes, bytes + GlobalSize(block));
        GlobalUnlock(block);
        GlobalFree(block);
    }
    return true;
}

}  // namespace

int FuzzClipboard(const uint8_t* data, size_t size)
{
    Bytes first;
    if (!PasteAndCopy(data, size, first) || first.empty())
        return 0;
    Bytes second;
    if (!PasteAndCopy(first.data(), first.size(), second)) {
        std::fprintf(stderr, "the copy (%zu bytes) does not paste again\n", first.size());
        std::abort();
    }
    if (second != first) {
        std::fprintf(stderr, "copying is no fixed point: %zu bytes, then %zu\n", first.size(), second.size());
        std::abort();
    }
    return 0;
}
