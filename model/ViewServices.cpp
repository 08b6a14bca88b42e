#include "model/ViewServices.h"

#include <cstdio>
#include <cstdlib>

namespace {

CViewServices* s_pServices = nullptr;

}  // namespace

void CViewServices::Register(CViewServices* pServices)
{
    s_pServices = pServices;
}

CViewServices* CViewServices::Find()
{
    return s_pServices;
}

CViewServices& CViewServices::Get()
{
    // A view exists only where the application's library is linked, and that registers itself.
    if (!s_pServices) {
        std::fputs("Quillomark: the object model asked for a view before the application registered one\n", stderr);
        std::abort();
    }
    return *s_pServices;
}
