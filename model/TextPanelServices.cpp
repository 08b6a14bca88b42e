/*
 * Keeps one process-wide pointer to the registered panel services, without owning it; callers must
 * check Find for null.
 */
#include "model/TextPanelServices.h"

namespace {

CTextPanelServices* s_pTextPanelServices = nullptr;

}  // namespace

void CTextPanelServices::Register(CTextPanelServices* pServices)
{
    s_pTextPanelServices = pServices;
}

CTextPanelServices* CTextPanelServices::Find()
{
    return s_pTextPanelServices;
}
