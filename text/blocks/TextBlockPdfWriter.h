// A text block's text written into a PDF page: the text area as an unpainted path inside
// "/InPathText" marked content, the first paragraph's "/Pgf" sequence with its paragraph,
// character and tab dictionaries, one text object that the line output and the paragraph
// writers fill, the closing of both sequences, and then the underlines and bullets the lines
// collected. A turned block is laid out upright and every point turns by the angle about the
// pivot, its first corner.
#pragma once

#include "core/DoublePoint.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/mfc/Afx.h"

class CExportContext;
class CObjectView;
class COTTextBlock;
class CTextBlockExportPass;

class CTextBlockPdfWriter {
public:
    CTextBlockPdfWriter(COTTextBlock& block, CExportContext& context, double angle, POINT pivot);
    CTextBlockPdfWriter(const CTextBlockPdfWriter&) = delete;
    CTextBlockPdfWriter& operator=(const CTextBlockPdfWriter&) = delete;

    // The marked content's opening, its matrix placed at the origin, and the area path through
    // the four points (page points) in their order, closed.
    void WriteTextArea(const DoublePoint& origin, const DoublePoint path[4]);
    // The lines of the pass, with everything around them; the pass is finished afterwards.
    void WriteText(CTextBlockExportPass& pass);

private:
    void WriteTextStart(CTextBlockExportPass& pass);
    void WriteCollectedMarks();

    COTTextBlock& m_block;
    CExportContext& m_context;
    double m_angle;
    POINT m_pivot;
};
