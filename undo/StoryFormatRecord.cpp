/*
 * Frees both arrays, naming the element type because CPtrArray holds untyped pointers.
 */
#include "undo/StoryFormatRecord.h"

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"

StoryFormatRecord::~StoryFormatRecord()
{
    DeleteRecordArray<ParaFormat>(paragraphs);
    DeleteRecordArray<CharFormat>(runs);
}
