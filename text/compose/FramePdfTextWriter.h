// One text frame's text written into a PDF page: the text area's path inside "/InPathText"
// marked content, the first paragraph's "/Pgf" sequence with its dictionaries, one text object
// over the frame's lines, which the line writers fill, and afterwards the underlines and the
// bullets the lines collected. A turned frame's text is laid out upright in its rectangle placed
// at corner 0 and turned about that corner.
#pragma once

#include "platform/gdi/GdiTypes.h"
#include "platform/mfc/Afx.h"

class CComposedLine;
class CDC;
class CExportContext;
class CObjectView;
class CTextFrame;
class CTextLayoutContext;

class CFramePdfTextWriter {
public:
    CFramePdfTextWriter(CTextFrame& frame, CObjectView* pView, CDC* pDC, CExportContext& context);
    CFramePdfTextWriter(const CFramePdfTextWriter&) = delete;
    CFramePdfTextWriter& operator=(const CFramePdfTextWriter&) = delete;

    // Writes the text; the caller has written the box and checked that the frame shows text.
    void Write();

    // The angle the frame's text is written turned by: the top edge's, 0 for a frame with a
    // frame shape or a flow region, and 0 below the angle at which a frame counts as turned.
    static double TextAngleOf(CTextFrame& frame);

private:
    void WriteTextAreaPath(const CRect& frameBounds);
    // The first paragraph's sequence, the text object's opening and the first line's start.
    void WriteTextStart(CTextLayoutContext* pContext);
    void WriteLines(CTextLayoutContext* pContext, CComposedLine& line, CPoint range);
    void WriteLine(CTextLayoutContext* pContext, CComposedLine& line, int entry);
    void WriteCollectedMarks();

    CTextFrame& m_frame;
    CObjectView* m_pView;
    CDC* m_pDC;
    CExportContext& m_context;
    double m_angle = 0.0;
};
