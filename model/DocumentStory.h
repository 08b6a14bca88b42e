// What the document asks of a story it owns: the id its file stores, whether a frame is in the
// story's chain (and on which page), the paragraph styles its text uses and its plain text. The
// story of the text frames implements it; the document reaches its stories only through it.
#pragma once

#include "platform/mfc/Afx.h"

class CPage;
class CStory;
class CTelvaObj;
class CObjectView;
class CUndoDeleteParaStyle;
struct ParagraphStyle;
struct StoryFormatRecord;

class CDocumentStory : public CObject {
    DECLARE_DYNAMIC(CDocumentStory)
public:
    // The story itself, for the callers of the document's lookups.
    virtual CStory* AsStory() = 0;

    // ---- The frame chain ----------------------------------------------------------------------
    virtual BOOL HoldsFrame(const CTelvaObj* pFrame) const = 0;
    // The entry of a frame the chain holds now names the page it lies on.
    virtual void SetFramePage(const CTelvaObj* pFrame, CPage* pPage) = 0;
    virtual BOOL RemoveFrameEntry(const CTelvaObj* pFrame, const CPage* pPage) = 0;
    // Drops the entries no frame filled while the document loaded.
    virtual void RemoveEmptyFrameEntries() = 0;

    // ---- The text -----------------------------------------------------------------------------
    virtual void WritePlainText(CArchive& ar) const = 0;
    virtual BOOL UsesParagraphStyle(LPCSTR lpszName) const = 0;
    virtual BOOL ModifyStyle(const ParagraphStyle& style, LPCSTR lpszOldName) = 0;
    virtual void DetachStyle(LPCSTR lpszName, CUndoDeleteParaStyle* pRecord) = 0;

    // ---- Formats saved for undo -----------------------------------------------------------------
    // The story's paragraph records and runs exchange with the record's; then every frame of
    // the chain is composed and drawn again.
    virtual void SwapFormats(CObjectView* /*pView*/, StoryFormatRecord* /*pRecord*/) {}
    virtual void ReflowAllFrames(CObjectView* /*pView*/) {}

    DWORD storyId = 0;
};
