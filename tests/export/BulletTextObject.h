// A rectangle that collects one text item while it is exported, as a text object collects its
// bullets, so the page writers' point text can be checked in whole files.
#pragma once

#include <string>

#include "export/ExportWriter.h"
#include "shapes/DrawRectCurve.h"

class CBulletTextObject : public CDrawRectCurve {
public:
    // The item stands at the rectangle's top left, plus the baseline offset, in the face given.
    CBulletTextObject(const CRect& bounds, const std::string& text, const char* face, LONG height, COLORREF colour);

    BOOL HasParagraphs() override { return TRUE; }
    void CollectPDFResources(CObjectView* pView) override;
    // PDF text objects write their items themselves; Illustrator and EPS pages write what is
    // left collected after the object.
    void WritePDF(CObjectView* pView, CDC* pDC) override;
    void WriteAI(CObjectView* pView, CDC* pDC) override;
    void WriteEPS(CObjectView* pView, CDC* pDC) override;

    ExportTextRun m_item;

private:
    void Collect(CObjectView* pView);
};
