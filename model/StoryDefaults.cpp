/*
 * Keeps one process-wide defaults pointer; Find answers null while HasDefaults is FALSE, even
 * after registration.
 */
#include "model/StoryDefaults.h"

namespace {

CStoryDefaults* s_pDefaults = nullptr;

}  // namespace

void CStoryDefaults::Register(CStoryDefaults* pDefaults)
{
    s_pDefaults = pDefaults;
}

const CStoryDefaults* CStoryDefaults::Find()
{
    return s_pDefaults && s_pDefaults->HasDefaults() ? s_pDefaults : nullptr;
}
