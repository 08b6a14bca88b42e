#include "undo/StoryFormatRecord.h"

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "text/frame/FormatRecordArrays.h"

StoryFormatRecord::~StoryFormatRecord()
{
    DeleteRecordArray<ParaFormat>(paragraphs);
    DeleteRecordArray<CharFormat>(runs);
}
