// The sample's document: a list of rectangles in logical units.
#pragma once

#include <vector>

#include "platform/mfc/Rect.h"
#include "platform/ui/Document.h"

class CSampleDoc : public CDocument {
    DECLARE_DYNCREATE(CSampleDoc)
public:
    CSampleDoc() = default;

    // Refers to the live list, so a loop over it must not call AddRect or clear the list on the
    // way.
    const std::vector<CRect>& Rects() const { return m_rects; }
    void AddRect(const CRect& rect);

    BOOL OnNewDocument() override;
    void Serialize(CArchive& ar) override;
    void DeleteContents() override;

protected:
    void OnEditClearAll();
    void OnUpdateEditClearAll(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    // Kept in insertion order, which is also the drawing order: later rectangles cover earlier
    // ones.
    std::vector<CRect> m_rects;
};
