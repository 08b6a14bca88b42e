// The program's own clipboard and drag data, "Quillomark Object": a list of drawing objects as
// the object archive writes them (a count, then each object with its class), stored in the
// document's file form while the document's clipboard-transfer flag is set.
#pragma once

#include "platform/mfc/Afx.h"

class CFile;
class CTelvaDoc;

class CNativeObjectPayload {
public:
    // The archive's buffer and the block's growth, as the clipboard expects them.
    static constexpr UINT kBufferSize = 4096;

    // A new moveable, shareable block holding the objects, head first; null when the objects
    // cannot be written (the error is reported to nobody: Copy then leaves the clipboard alone).
    static HGLOBAL Write(CTelvaDoc* pDoc, const CObList& objects);

    // Reads the objects of a payload into the document's keeping and appends them to the list,
    // in their stored order. The bytes come from anywhere: only classes derived from the drawing
    // object root are made, every count is bounded by the bytes there are, and on any error
    // every object read so far is deleted, the list is left as it was and FALSE comes back.
    static BOOL Read(CFile* pFile, CTelvaDoc* pDoc, CObList& objects);
    static BOOL Read(const BYTE* pData, UINT nSize, CTelvaDoc* pDoc, CObList& objects);

private:
    // Sets the document's clipboard-transfer flag for the life of a read or write.
    class TransferScope;
};
