/*
 * Holds the one process-wide pointer that Register sets and Find returns, null until then.
 */
#include "model/SpellingServices.h"

namespace {

CSpellingServices* s_pSpellingServices = nullptr;

}  // namespace

void CSpellingServices::Register(CSpellingServices* pServices)
{
    s_pSpellingServices = pServices;
}

CSpellingServices* CSpellingServices::Find()
{
    return s_pSpellingServices;
}
