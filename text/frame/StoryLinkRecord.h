// The link a text frame leaves when it goes out of the document, with the story's whole content
// when the frame was the last one showing it (the story itself is gone then). The record owns
// the snapshot and its records.
#pragma once

#include "model/StoryLink.h"

class CTextSnapshot;

class CStoryLinkRecord : public CStoryLink {
public:
    CStoryLinkRecord() = default;
    ~CStoryLinkRecord() override;

    // The snapshot, which the caller owns from now on; null when the record holds none.
    CTextSnapshot* TakeSnapshot();

    CTextSnapshot* snapshot = nullptr;
};
