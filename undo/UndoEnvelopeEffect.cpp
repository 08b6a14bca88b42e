/*
 * Replays an envelope step by handing the record to the first of its objects that is still in the
 * document; when none is left, no envelope changes. The record also owns a private copy of the
 * envelope state, filled by SaveEnvelope.
 */
#include "undo/UndoEnvelopeEffect.h"

#include <algorithm>

#include "core/BezierSegment.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"

CUndoEnvelopeEffect::CUndoEnvelopeEffect(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoEnvelopeEffect::~CUndoEnvelopeEffect()
{
    // Both pointers may be null, which delete accepts, so a record without segments or a detached
    // envelope needs no test.
    delete[] m_state.segments;
    delete m_pHeld;
}

// Makes a deep copy, so the caller may free its own segments afterwards: 4 segments in give a new
// block of 4. A null segment pointer forces the count to 0 whatever count came with it, so count
// and block always agree.
void CUndoEnvelopeEffect::SaveEnvelope(const CEnvelopeRecord& state)
{
    for (int i = 0; i < 4; ++i)
        m_state.corners[i] = state.corners[i];
    delete[] m_state.segments;
    m_state.segments = nullptr;
    m_state.segmentCount = state.segments ? state.segmentCount : 0;
    if (m_state.segmentCount > 0) {
        m_state.segments = new CBezierSegment[m_state.segmentCount];
        std::copy(state.segments, state.segments + m_state.segmentCount, m_state.segments);
    }
    m_state.mode1 = state.mode1;
    m_state.mode2 = state.mode2;
    m_state.keepLine = state.keepLine;
}

void CUndoEnvelopeEffect::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CObList live;
    CUndoLiveObjects::Open(*this, pDoc, pView, live);
    if (!live.IsEmpty())
        static_cast<CTelvaObj*>(live.GetHead())->UndoEnvelope(pView, this);
}

void CUndoEnvelopeEffect::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CObList live;
    CUndoLiveObjects::Open(*this, pDoc, pView, live);
    if (!live.IsEmpty())
        static_cast<CTelvaObj*>(live.GetHead())->RedoEnvelope(pView, this);
}
