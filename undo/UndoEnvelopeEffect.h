// An envelope added to a curve (new flag 1: undo detaches it into the record, redo puts it back)
// or an edit of its last envelope (new flag 0: undo and redo exchange the stored state with the
// envelope's).
#pragma once

#include "core/EnvelopeRecord.h"
#include "model/UndoAction.h"

class CUndoEnvelopeEffect : public CUndoAction {
public:
    static constexpr WORD kAction = 28;

    CUndoEnvelopeEffect(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoEnvelopeEffect() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    // Copies the state in, its segments into a block of the record's own.
    void SaveEnvelope(const CEnvelopeRecord& state);

    CEnvelopeRecord m_state{};       // owns its segment block
    BOOL m_bNew = FALSE;
    LONG m_nReserved = 0;
    CObject* m_pHeld = nullptr;      // the envelope while it is off the curve; owned
};
