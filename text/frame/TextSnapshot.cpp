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
