// The edit-text tool's drag inside the text being edited: from a press that the edited object
// took (placing the caret or starting a selection) until the release, the moves extend the
// selection. While it lasts the view's mouse drag mode is 4, and the edited object ignores keys.
#pragma once

#include "commands/ToolInteraction.h"

class CTelvaObj;

class CTextEditDrag : public CToolInteraction {
public:
    // The view's mouse drag mode while a text drag runs.
    static constexpr int kDragMode = 4;

    CTextEditDrag(const CTelvaView* pView, CTelvaObj* pEdited);

    // Esc: the selection made so far stays; the object only hears that the drag is over.
    void Cancel(CTelvaView* pView) override;

    // The object the drag edits while it is still the view's edited object, else null: a command
    // reached during the drag may have ended the editing or taken the object away.
    CTelvaObj* GetStillEdited(CTelvaView* pView) const;

private:
    CTelvaObj* m_pEdited;   // compared as a pointer only until GetStillEdited vouches for it
};
