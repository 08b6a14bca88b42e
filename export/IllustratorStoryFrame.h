// What the Illustrator and EPS page writer asks of an object that shows a share of a story's
// text. The frames of one story that lie on a page share one Illustrator text object: the page
// writer writes their boxes first, opens the text object, lets each frame write its text path and
// lines into it, closes it and writes the underlines and bullets the lines collected.
#pragma once

#include "platform/mfc/Afx.h"

class CDC;
class CObjectView;

class CIllustratorStoryFrame {
public:
    // The story the frame shows a share of; 0 for a frame without text.
    virtual LONG GetExportStoryId() const = 0;
    // The frame's place in its story's chain; -1 outside it.
    virtual int GetExportChainIndex() const = 0;
    // The frame has a fill or an outline to show.
    virtual BOOL HasExportBox() const = 0;
    // The frame's outline with its fill and outline, as an ordinary path.
    virtual void WriteFrameShapeAI(CObjectView* pView, CDC* pDC) = 0;

protected:
    CIllustratorStoryFrame() = default;
    ~CIllustratorStoryFrame() = default;
    CIllustratorStoryFrame(const CIllustratorStoryFrame&) = default;
    CIllustratorStoryFrame& operator=(const CIllustratorStoryFrame&) = default;
};
