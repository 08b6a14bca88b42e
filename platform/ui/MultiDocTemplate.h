// The template of a kind of document that is open in many frames at once: each document gets
// its own frame, the frames share one menu and accelerator table, and new documents are
// numbered (Drawing1, Drawing2, ...).
#pragma once

#include "platform/mfc/PtrList.h"
#include "platform/ui/DocTemplate.h"

class CMultiDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CMultiDocTemplate)
public:
    CMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                      const CRuntimeClass* pViewClass);
    ~CMultiDocTemplate() override;   // documents still open lose their template

    // Also the shared menu and accelerators of the template's id.
    void LoadTemplate() override;
    void AddDocument(CDocument* pDoc) override;
    void RemoveDocument(CDocument* pDoc) override;
    POSITION GetFirstDocPosition() const override;
    CDocument* GetNextDoc(POSITION& rPos) const override;
    CDocument* OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    // docName and the next untitled number, or "Untitled" when the string names no document.
    void SetDefaultTitle(CDocument* pDocument) override;

    HMENU m_hMenuShared = nullptr;
    HACCEL m_hAccelTable = nullptr;

protected:
    CPtrList m_docList;   // of CDocument*
    UINT m_nUntitledCount = 0;
};
