// A story of every format a frame shows, flowing through three linked frames on the document's
// current page: bold, italic, underline and strike-out runs, sizes and colours, subscript and
// superscript, left, centred and right paragraphs with indents, a bulleted list, a tab stop and a
// page-number field, then enough plain text to fill the second and third frames. The faces are
// Nimbus Sans, which the outside renderers of exported files carry too.
#pragma once

#include "platform/mfc/Afx.h"

class CObjectView;
class CStory;
class CTelvaDoc;
class CTextFrame;

struct ThreeFrameStory {
    static constexpr const char* kFace = "Nimbus Sans";

    // The frames, in chain order, added to the document's current page at their places measured
    // from the page's top-left corner; FALSE when the story could not be made. The frames have
    // neither fill nor outline; the story is composed through the view.
    BOOL Make(CTelvaDoc& doc, CObjectView& view);
    CStory* Story() const;
    // Where the frames stand on the page, from its top-left corner (twips).
    static CRect FramePlace(int index);

    CTextFrame* frames[3] = {nullptr, nullptr, nullptr};
};
