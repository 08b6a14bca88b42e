#include "app/tools/LinkPick.h"

CLinkPick::CLinkPick(const CTelvaView* pView, CTelvaObj* pSource) : CToolInteraction(pView), m_pLinkSource(pSource) {}

void CLinkPick::Cancel(CTelvaView* /*pView*/) {}

void CLinkPick::SetLinkState(const LONG* pRequest)
{
    for (int i = 0; i < 3; ++i)
        m_nLinkState[i] = static_cast<int>(pRequest[i]);
}
