// One frame of a story's chain: the frame and the page that holds it. The story owns the entry,
// never the frame or the page.
#pragma once

class CPage;
class CTextFrame;

struct StoryFrameEntry {
    CPage* page = nullptr;
    CTextFrame* frame = nullptr;
};
