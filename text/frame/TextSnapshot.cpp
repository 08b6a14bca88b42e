/*
 * Empties a snapshot in two ways, with or without freeing its records.
 */
#include "text/frame/TextSnapshot.h"

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"

void CTextSnapshot::DeleteRecords()
{
    DeleteRecordArray<ParaFormat>(paragraphs);
    DeleteRecordArray<CharFormat>(runs);
    text.Empty();
}

void CTextSnapshot::Lend(const CString& lentText, const CPtrArray& lentRuns, const CPtrArray& lentParagraphs)
{
    text = lentText;
    // Only pointers are copied: after Lend, end with Forget, since DeleteRecords would free the
    // lender's records.
    runs.Copy(lentRuns);
    paragraphs.Copy(lentParagraphs);
}

void CTextSnapshot::Forget()
{
    runs.RemoveAll();
    paragraphs.RemoveAll();
    text.Empty();
}
