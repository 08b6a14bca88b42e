// The body of one page in an Illustrator or EPS file: every object that meets the page, bottom
// first, through its own Illustrator or EPS writer. Without text as curves the frames of one story
// that meet the page are written together where the first of them stands: their boxes, then one
// text object holding each frame's text in the story's order, then what their lines collected.
#pragma once

#include <set>

#include "platform/mfc/Afx.h"

class CDC;
class CExportContext;
class CPage;
class CTelvaObj;
class CObjectView;

class CIllustratorPageWriter {
public:
    // The page rectangle is in twips with the page at the origin; objects are measured with the
    // context's page offset taken off.
    static void WriteBody(CExportContext& context, CPage& page, CObjectView* pView, CDC* pDC, const CRect& pageRect);
    // Whether the bounds touch or overlap the rectangle; a line's flat bounds meet it too.
    static BOOL Meets(const CRect& bounds, const CRect& rect);
    static BOOL IsOnPage(const CExportContext& context, const CTelvaObj* obj, const CRect& pageRect);

private:
    // The story's frames on the page, and the objects above them that their text flows around,
    // grouped with the text; each object written joins the set.
    static void WriteStoryText(CExportContext& context, CPage& page, LONG storyId, CObjectView* pView, CDC* pDC,
                               const CRect& pageRect, std::set<const CTelvaObj*>& written);
};
