/*
 * Keeps one host pointer without owning it; a later Register replaces it, null clears it.
 */
#include "dialogs/TransformPageHost.h"

namespace {
CTransformPageHost* s_pTransformHost = nullptr;
}

void CTransformPageHost::Register(CTransformPageHost* pHost)
{
    s_pTransformHost = pHost;
}

CTransformPageHost* CTransformPageHost::Find()
{
    return s_pTransformHost;
}
