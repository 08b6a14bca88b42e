// Records a paragraph style applied to several selected objects at once: the text blocks were
// replaced by styled copies (objects out are in the document, objects in wait to come back),
// the stories of the selected text frames kept their formats as they were before. Each call
// exchanges both, so Redo is Undo again.
#pragma once

#include "model/UndoAction.h"

struct StoryFormatRecord;

class CUndoApplyTextFormats : public CUndoAction {
public:
    static constexpr WORD kAction = 141;

    CUndoApplyTextFormats(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoApplyTextFormats() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override { Undo(pDoc, pView); }

    // Takes the story's saved formats over.
    void AddStoryFormats(StoryFormatRecord* pFormats);

    CObList m_objectsIn;      // what the next exchange puts into the document
    CObList m_objectsOut;     // what it takes out
    CObList m_kept;           // selected objects that were not replaced
    CObList m_held;           // owned: the objects out of the document
    CPtrArray m_storyFormats; // StoryFormatRecord*, owned

private:
    void ExchangeObjects(CTelvaDoc* pDoc, CObjectView* pView);
    void ExchangeStoryFormats(CTelvaDoc* pDoc, CObjectView* pView);
};
