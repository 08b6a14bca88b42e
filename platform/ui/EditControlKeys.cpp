#include "platform/ui/EditControlKeys.h"

#include "platform/res/VirtualKeys.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowSystem.h"

namespace {

bool IsHeld(int vk) { return (::GetKeyState(vk) & 0x8000) != 0; }

// Ctrl with A, C, V, X or Z (and not Shift: Ctrl+Shift+Z stays the frame's Redo).
bool IsEditShortcut(UINT vk)
{
    if (!IsHeld(VK_CONTROL) || IsHeld(VK_SHIFT))
        return false;
    return vk == 'A' || vk == 'C' || vk == 'V' || vk == 'X' || vk == 'Z';
}

// The caret and deletion keys, with or without Shift and Ctrl (Shift+Delete cuts, Ctrl+Insert
// copies, Shift+Insert pastes).
bool IsCaretOrDeletionKey(UINT vk)
{
    switch (vk) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_DELETE:
    case VK_INSERT:
    case VK_BACK: return true;
    default: return false;
    }
}

}  // namespace

bool IsKeyOfFocusedEdit(const MSG& msg)
{
    if (msg.message != WM_KEYDOWN || !CWindowSystem::IsLive(msg.hwnd))
        return false;
    if ((::SendMessage(msg.hwnd, WM_GETDLGCODE, msg.wParam, 0) & DLGC_HASSETSEL) == 0)
        return false;
    UINT vk = static_cast<UINT>(msg.wParam);
    return IsEditShortcut(vk) || IsCaretOrDeletionKey(vk);
}
