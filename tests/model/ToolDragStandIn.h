// A drag state that objects read and set through a real view without a press: the tool of the
// id holds a stand-in interaction and is current while this lives; then the tool current before
// comes back and the stand-in ends.
#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "app/tools/InteractiveTool.h"
#include "commands/ToolInteraction.h"
#include "model/CurrentTool.h"

class ToolDragStandIn {
public:
    explicit ToolDragStandIn(int nToolId) : m_nPrevious(CCurrentTool::Get()), m_pTool(ToolOf(nToolId))
    {
        auto pDrag = std::make_unique<StandIn>();
        drag = pDrag.get();
        m_pTool->BeginInteraction(std::move(pDrag));
        CCurrentTool::Set(nToolId);
    }
    ~ToolDragStandIn()
    {
        m_pTool->EndInteraction();
        CCurrentTool::Set(m_nPrevious);
    }
    ToolDragStandIn(const ToolDragStandIn&) = delete;
    ToolDragStandIn& operator=(const ToolDragStandIn&) = delete;

    CToolInteraction* drag = nullptr;

private:
    class StandIn : public CToolInteraction {
    public:
        void Cancel(CTelvaView* /*pView*/) override {}
    };

    static CInteractiveTool* ToolOf(int nToolId)
    {
        auto* pTool = dynamic_cast<CInteractiveTool*>(CViewTool::FindTool(nToolId));
        if (!pTool)
            throw std::invalid_argument("no tool of that id owns interactions");
        return pTool;
    }

    int m_nPrevious;
    CInteractiveTool* m_pTool;
};
