// A deleted page or master as its undo record keeps it: the objects (bottom first), the guide
// lines, the links its story frames left and the page's rectangle. The snapshot owns the
// objects it lists; a rebuilt page takes them over.
#pragma once

#include "model/GuideLines.h"
#include "platform/mfc/Afx.h"

class CPage;
class CTelvaDoc;
class CObjectView;
class CUndoAction;

class CPageSnapshot {
public:
    CPageSnapshot() = default;
    CPageSnapshot(const CPageSnapshot&) = delete;
    CPageSnapshot& operator=(const CPageSnapshot&) = delete;
    ~CPageSnapshot();   // deletes every object still listed

    // Takes every object of the page (each unlinked from its story into the links), a copy of its
    // guides and its rectangle; the page's list is empty afterwards.
    void Take(CObjectView* pView, CPage* pPage);
    // A new page holding the snapshot's objects, guides and rectangle; the objects belong to the
    // document again but stay listed until RestoreLinks.
    CPage* MakePage(CTelvaDoc* pDoc) const;
    // Story frames take their links back, wrapped text is redrawn and the list is emptied.
    void RestoreLinks(CTelvaDoc* pDoc, CObjectView* pView, CUndoAction* pRecord);
    BOOL IsEmpty() const { return m_objects.IsEmpty(); }

    CObList m_objects;            // CTelvaObj*, owned while listed
    CArray<GuideLine> m_guides;
    CObList m_storyLinks;
    CRect m_rect;
};
