// What a kind of document is made of: its document, frame and view classes, its resources (the
// "\n"-separated names, menu and accelerators of one id), and the documents of that kind.
#pragma once

#include "platform/mfc/Position.h"
#include "platform/mfc/String.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/UiTypes.h"

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
protected:
    CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                 const CRuntimeClass* pViewClass);

public:
    ~CDocTemplate() override;

    // The parts of the template's string, in order.
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };
    enum Confidence { noAttempt, maybeAttemptForeign, maybeAttemptNative, yesAttemptForeign, yesAttemptNative,
                      yesAlreadyOpen };

    // Loads the template's string and, for in-place containers, their menu and accelerators.
    virtual void LoadTemplate();
    // FALSE, with rString empty, when the string has no such part.
    virtual BOOL GetDocString(CString& rString, DocStringIndex index) const;

    // --- The documents of this template ---
    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& rPos) const = 0;
    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);
    // yesAlreadyOpen (with the document) for an open file, yesAttemptNative for the template's
    // extension, else yesAttemptForeign.
    virtual Confidence MatchDocType(LPCSTR lpszPathName, CDocument*& rpDocMatch);

    // --- Making documents and frames ---
    virtual CDocument* CreateNewDocument();
    // A frame loaded from the template's resources, with a view of the document. NULL when the
    // frame cannot be made; it has then deleted itself.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    // NULL path: a new untitled document. NULL when the document cannot be made or read (the user
    // has been told why).
    virtual CDocument* OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;

    // --- All documents at once ---
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    virtual void OnIdle();

    // The menu and accelerators used while an item is active in place.
    void SetContainerInfo(UINT nIDOleInPlaceContainer);

    UINT m_nIDResource;
    UINT m_nIDContainerResource = 0;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;   // the template's string, its parts separated by '\n'
    HMENU m_hMenuInPlace = nullptr;
    HACCEL m_hAccelInPlace = nullptr;
    BOOL m_bAutoDelete = TRUE;   // the application deletes the templates it owns
};
