// A story's formats saved for the undo of a style applied to several objects at once: the
// story id and copies of its paragraph records and runs. The record owns what its lists hold.
#pragma once

#include "platform/mfc/Afx.h"

struct StoryFormatRecord {
    StoryFormatRecord() = default;
    ~StoryFormatRecord();
    StoryFormatRecord(const StoryFormatRecord&) = delete;
    StoryFormatRecord& operator=(const StoryFormatRecord&) = delete;

    DWORD storyId = 0;
    CPtrArray paragraphs;   // ParaFormat*, owned
    CPtrArray runs;         // CharFormat*, owned
};
