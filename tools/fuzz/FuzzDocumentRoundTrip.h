// The cycle a user goes through with a document: opened, saved, the save opened again and saved
// again. The two saves must be the same bytes, in every layout the program writes; a document
// that changed on the way drifts a little each time it is opened and saved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/win/WinTypes.h"

class CTelvaDoc;

class FuzzDocumentRoundTrip {
public:
    typedef std::vector<uint8_t> Bytes;

    // The bytes loaded as the document's "Contents" stream, as opening a file loads it; null
    // when they are refused (the document freed as a failed open frees it).
    static std::unique_ptr<CTelvaDoc> Load(const uint8_t* data, size_t size);
    // The document saved in that layout; empty when saving raised an error.
    static Bytes Save(CTelvaDoc& doc, WORD version);
    // The save opened again, or an abort: the program's own save must always open.
    static std::unique_ptr<CTelvaDoc> Reopen(const Bytes& saved, const char* what);
    // Aborts, naming the layout and the first byte that differs, when the two saves differ.
    static void CheckSame(const Bytes& first, const Bytes& second, WORD version);
    // The whole cycle in one layout; returns the reopened document for the caller to look at.
    static std::unique_ptr<CTelvaDoc> Cycle(CTelvaDoc& doc, WORD version);
};
