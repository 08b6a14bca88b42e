// The document's "Contents" stream, loaded as opening a file loads it; what loads goes through
// the cycle of saving and reopening in every layout the program writes, and each layout's two
// saves must be the same bytes.
#include "tools/fuzz/FuzzTargets.h"

#include "model/TelvaDoc.h"
#include "tools/fuzz/FuzzDocumentRoundTrip.h"

int FuzzDocument(const uint8_t* data, size_t size)
{
    std::unique_ptr<CTelvaDoc> doc = FuzzDocumentRoundTrip::Load(data, size);
    if (!doc)
        return 0;
    for (WORD version : {CTelvaDoc::kVersion200, CTelvaDoc::kVersion151, CTelvaDoc::kVersion150})
        FuzzDocumentRoundTrip::Cycle(*doc, version);
    return 0;
}
