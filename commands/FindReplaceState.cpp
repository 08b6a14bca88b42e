/*
 * Hands out one shared find state, the registered one or a function-local fallback, and copies
 * texts into its buffers.
 */
#include "commands/FindReplaceState.h"

#include <cstring>

namespace {

FindReplaceState* g_registeredFindState = nullptr;

void FindStateCopy(char* buffer, LPCSTR text)
{
    if (!buffer)
        return;
    // strncpy writes no terminator when the text fills the count, so the last byte is set by hand:
    // of 2000 characters the first 1023 stay.
    std::strncpy(buffer, text ? text : "", FindReplaceState::kTextCapacity - 1);
    buffer[FindReplaceState::kTextCapacity - 1] = '\0';
}

}  // namespace

void FindReplaceState::Register(FindReplaceState* pState)
{
    g_registeredFindState = pState;
}

FindReplaceState& FindReplaceState::Current()
{
    if (g_registeredFindState)
        return *g_registeredFindState;
    static char ownFind[kTextCapacity];
    static char ownReplace[kTextCapacity];
    // Built once, on the first call without a registered state; later calls get the same object
    // with its values kept.
    static FindReplaceState own = [] {
        FindReplaceState state;
        state.findText = ownFind;
        state.replaceText = ownReplace;
        return state;
    }();
    return own;
}

void FindReplaceState::StoreFindText(LPCSTR text)
{
    FindStateCopy(findText, text);
}

void FindReplaceState::StoreReplaceText(LPCSTR text)
{
    FindStateCopy(replaceText, text);
}
