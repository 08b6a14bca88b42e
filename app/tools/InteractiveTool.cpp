#include "app/tools/InteractiveTool.h"

#include "commands/ToolInteraction.h"

CInteractiveTool::CInteractiveTool(int nToolId) : CViewTool(nToolId) {}

CInteractiveTool::~CInteractiveTool() = default;

CToolInteraction* CInteractiveTool::GetInteraction() { return m_pInteraction.get(); }

void CInteractiveTool::BeginInteraction(std::unique_ptr<CToolInteraction> pInteraction)
{
    m_pInteraction = std::move(pInteraction);
}

void CInteractiveTool::EndInteraction() { m_pInteraction.reset(); }

void CInteractiveTool::EndInteractionsOf(const CTelvaView* pView)
{
    // One of this view would name a view that is gone.
    if (m_pInteraction && m_pInteraction->IsFor(pView) && !m_pInteraction->IsFor(nullptr))
        EndInteraction();
}

std::unique_ptr<CToolInteraction> CInteractiveTool::TakeInteraction() { return std::move(m_pInteraction); }
