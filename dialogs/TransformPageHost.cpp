#include "dialogs/TransformPageHost.h"

namespace {
CTransformPageHost* s_pHost = nullptr;
}

void CTransformPageHost::Register(CTransformPageHost* pHost)
{
    s_pHost = pHost;
}

CTransformPageHost* CTransformPageHost::Find()
{
    return s_pHost;
}
