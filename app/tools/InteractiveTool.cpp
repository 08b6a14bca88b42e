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
