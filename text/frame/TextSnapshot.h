// Text detached from a story with its paragraph records and runs, carried through undo records.
// The records belong to whoever holds the snapshot; the snapshot never frees them itself.
#pragma once

#include "platform/mfc/Afx.h"

class CTextSnapshot {
public:
    CTextSnapshot() = default;
    CTextSnapshot(const CTextSnapshot&) = delete;
    CTextSnapshot& operator=(const CTextSnapshot&) = delete;

    // For a holder that owns the records: deletes them and empties the snapshot.
    void DeleteRecords();
    // Another holder's text and records seen through the snapshot, for a reader that copies what
    // it reads; Forget lets go of them again without freeing them.
    void Lend(const CString& lentText, const CPtrArray& lentRuns, const CPtrArray& lentParagraphs);
    void Forget();

    CString text;
    CPtrArray paragraphs;   // ParaFormat*
    CPtrArray runs;         // CharFormat*
};
