/*
 * Keeps one registered service object for the whole program, not owned here; while none is
 * registered, Get returns a default whose steps do nothing.
 */
#include "model/PageCommandServices.h"

namespace {

CPageCommandServices g_defaultServices;
CPageCommandServices* g_pServices = nullptr;

}  // namespace

void CPageCommandServices::Register(CPageCommandServices* pServices)
{
    g_pServices = pServices;
}

CPageCommandServices& CPageCommandServices::Get()
{
    return g_pServices ? *g_pServices : g_defaultServices;
}

void CPageCommandServices::RefreshPagesPanel(CTelvaDoc* /*pDoc*/) {}
void CPageCommandServices::SelectPanelPage(int /*nIndex*/) {}
