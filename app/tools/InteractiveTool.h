// A mouse tool that owns the interaction its press (or its mode) begins: the drag state the
// objects under the pointer read and set through the view lives in that object until the tool
// ends it, at the release, at Esc or when the mode is over.
#pragma once

#include <memory>
#include <utility>

#include "app/tools/ViewTool.h"

class CToolInteraction;

class CInteractiveTool : public CViewTool {
public:
    explicit CInteractiveTool(int nToolId);

    CToolInteraction* GetInteraction() override;
    // The tool takes the interaction; the one before, if any, ends without being cancelled.
    void BeginInteraction(std::unique_ptr<CToolInteraction> pInteraction);
    void EndInteraction();
    // The view goes: what the tool holds of its drags and modes ends. One made for any view stays.
    virtual void EndInteractionsOf(const CTelvaView* pView);
    // The interaction in progress when it is of the kind asked for, else null.
    template <class Interaction>
    Interaction* GetInteractionAs() const
    {
        return dynamic_cast<Interaction*>(m_pInteraction.get());
    }

protected:
    ~CInteractiveTool();
    // The tool gives up the interaction in progress without ending it; null for none.
    std::unique_ptr<CToolInteraction> TakeInteraction();

private:
    std::unique_ptr<CToolInteraction> m_pInteraction;
};
