#include "text/frame/TextSnapshot.h"

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "text/frame/FormatRecordArrays.h"

void CTextSnapshot::DeleteRecords()
{
    DeleteRecordArray<ParaFormat>(paragraphs);
    DeleteRecordArray<CharFormat>(runs);
    text.Empty();
}
