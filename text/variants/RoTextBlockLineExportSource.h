// A turned rotatable text block as the line export writer reads it for PDF: the text block's
// lines, with the run states and next-line matrices written turned by the block's angle about
// corner 0.
#pragma once

#include "text/blocks/TextBlockLineExportSource.h"

class CRoTextBlock;

class CRoTextBlockLineExportSource : public CTextBlockLineExportSource {
public:
    CRoTextBlockLineExportSource(CRoTextBlock& block, BOOL tabbed, double angle);

    void WriteRunFormat(CObjectView* pView, CTextLayoutContext* pContext, int index, double angle) override;
    void WriteNextLineMatrix(CObjectView* pView, CTextLayoutContext* pContext, double angle) override;

private:
    CRoTextBlock& m_rotated;
    double m_angle;
};
