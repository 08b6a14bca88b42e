// The blend's state as bytes for the undo records of its transforms, and the run of whole-blend
// transforms that the view records as one change.
#include <utility>

#include "effects/BlendTwoObjects.h"
#include "model/GroupObj.h"
#include "model/TelvaDoc.h"
#include "model/UndoAction.h"
#include "model/UndoStack.h"
#include "platform/mfc/MemFile.h"

namespace {

constexpr int kStateBuffer = 4096;

// A group's own record would add its members again when read over it: its members are written
// one by one instead, each read back over itself.
void WritePart(CArchive& ar, CTelvaObj* pPart)
{
    auto* pGroup = pPart->IsGroup() ? dynamic_cast<CGroupObj*>(pPart) : nullptr;
    if (pGroup == nullptr) {
        pPart->Serialize(ar);
        return;
    }
    ar << static_cast<DWORD>(pGroup->m_members.GetCount());
    for (POSITION pos = pGroup->m_members.GetHeadPosition(); pos;)
        WritePart(ar, static_cast<CTelvaObj*>(pGroup->m_members.GetNext(pos)));
}

// FALSE when the state's groups do not have the part's members.
BOOL ReadPart(CArchive& ar, CTelvaObj* pPart)
{
    auto* pGroup = pPart->IsGroup() ? dynamic_cast<CGroupObj*>(pPart) : nullptr;
    if (pGroup == nullptr) {
        pPart->Serialize(ar);
        return TRUE;
    }
    DWORD count = 0;
    ar >> count;
    if (count != static_cast<DWORD>(pGroup->m_members.GetCount()))
        return FALSE;
    for (POSITION pos = pGroup->m_members.GetHeadPosition(); pos;)
        if (!ReadPart(ar, static_cast<CTelvaObj*>(pGroup->m_members.GetNext(pos))))
            return FALSE;
    pGroup->RecalcBounds();
    return TRUE;
}

}  // namespace

void CBlendTwoObjects::SaveState(std::vector<BYTE>& state)
{
    state.clear();
    CMemFile file;
    try {
        CArchive ar(&file, CArchive::store, kStateBuffer);
        if (m_pDocument)
            m_pDocument->AttachToArchive(ar);
        ar << static_cast<DWORD>(m_startPos.segment) << m_startPos.t;
        ar << static_cast<DWORD>(m_endPos.segment) << m_endPos.t;
        for (CTelvaObj* pPart : {m_pStart, m_pEnd, m_pPath}) {
            ar << static_cast<BYTE>(pPart ? 1 : 0);
            if (pPart)
                WritePart(ar, pPart);
        }
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        return;
    }
    state.assign(file.GetData(), file.GetData() + file.GetLength());
}

// Each part reads its own record over itself, so every pointer to it stays good.
BOOL CBlendTwoObjects::RestoreState(const std::vector<BYTE>& state)
{
    if (state.empty())
        return FALSE;
    CMemFile file(const_cast<BYTE*>(state.data()), static_cast<UINT>(state.size()));
    BOOL bRestored = TRUE;
    try {
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete, kStateBuffer);
        if (m_pDocument)
            m_pDocument->AttachToArchive(ar);
        BlendPathPos startPos;
        BlendPathPos endPos;
        DWORD segment = 0;
        ar >> segment >> startPos.t;
        startPos.segment = static_cast<LONG>(segment);
        ar >> segment >> endPos.t;
        endPos.segment = static_cast<LONG>(segment);
        for (CTelvaObj* pPart : {m_pStart, m_pEnd, m_pPath}) {
            BYTE present = 0;
            ar >> present;
            if ((present != 0) != (pPart != nullptr) || (pPart && !ReadPart(ar, pPart))) {
                bRestored = FALSE;
                break;
            }
        }
        if (bRestored) {
            m_startPos = startPos;
            m_endPos = endPos;
        }
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        bRestored = FALSE;
    }
    RecalcBlend();
    return bRestored;
}

// The run is broken when anything but a transform changed the blend since the last one, or
// when a record was added or undone meanwhile (a group's turn recorded by the group).
BOOL CBlendTwoObjects::IsTransformRunUnbroken(const std::vector<BYTE>& current) const
{
    return !m_runStart.empty() && current == m_runLast && m_runUndoMark == UndoMark() && m_pRunUndoTop == UndoTop();
}

CSize CBlendTwoObjects::UndoMark() const
{
    if (m_pDocument == nullptr)
        return CSize(0, 0);
    const CUndoStack& stack = m_pDocument->GetUndoStack();
    return CSize(stack.GetUndoCount(), stack.GetRedoCount());
}

CObject* CBlendTwoObjects::UndoTop() const
{
    return m_pDocument ? m_pDocument->GetUndoStack().GetNextUndo() : nullptr;
}

void CBlendTwoObjects::BeginTransformRun()
{
    std::vector<BYTE> current;
    SaveState(current);
    if (IsTransformRunUnbroken(current))
        return;
    m_runStart = std::move(current);
    m_runUndoMark = UndoMark();
    m_pRunUndoTop = UndoTop();
}

void CBlendTwoObjects::EndTransformRun() { SaveState(m_runLast); }

BOOL CBlendTwoObjects::TakeTransformRun(std::vector<BYTE>& before)
{
    std::vector<BYTE> current;
    SaveState(current);
    const BOOL bUnbroken = IsTransformRunUnbroken(current);
    if (bUnbroken)
        before = std::move(m_runStart);
    m_runStart.clear();
    m_runLast.clear();
    return bUnbroken && before != current;
}
