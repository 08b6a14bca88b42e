// The document's list of objects that lie outside every page. The view shows and edits only
// page lists, so opening a document puts the pasteboard's objects on the page shown first; the
// pasteboard remembers them, and a save writes those still outside that page back here, so a
// document reopens as it was saved.
#pragma once

#include "platform/mfc/Afx.h"

class CPage;

class CPasteboard : public CObject {
    DECLARE_SERIAL(CPasteboard)
public:
    CPasteboard() = default;
    ~CPasteboard() override;

    void Serialize(CArchive& ar) override;
    void DeleteObjects();

    // Moves the objects to the top of the page, remembering which they were.
    void ShowOnPage(CPage* pPage);
    CPage* GetShownPage() const { return m_pShownPage; }
    // For a save: the shown objects still in the page's list and wholly outside its frame leave
    // the page for the pasteboard's list, after its own objects.
    void TakeBackForSaving(const CRect& frame);
    // After the save, the page's list and the pasteboard's are as they were before it.
    void ReturnAfterSaving();

    CObList m_objects;   // CTelvaObj*, owned

private:
    CPage* m_pShownPage = nullptr;   // not owned; the page ShowOnPage filled
    CObList m_shown;                 // not owned, compared only: the objects it put there
    CObList m_pageOrder;             // the page's list while a save has taken objects back
    INT_PTR m_nOwnCount = 0;         // m_objects' own objects while a save lasts
    BOOL m_bSaving = FALSE;
};
