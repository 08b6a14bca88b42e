#include "platform/ui/KeyboardState.h"

#include <QKeyEvent>

#include "platform/res/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

namespace {

BYTE g_keys[256];

struct KeyPair {
    int qtKey;
    UINT vk;
};

// Keys with a fixed code; letters, digits and function keys are computed.
const KeyPair kNamedKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB}, {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Clear, VK_CLEAR}, {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT}, {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},
    {Qt::Key_AltGr, VK_MENU}, {Qt::Key_Pause, VK_PAUSE}, {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Space, VK_SPACE}, {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT}, {Qt::Key_End, VK_END}, {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT}, {Qt::Key_Up, VK_UP}, {Qt::Key_Right, VK_RIGHT}, {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Select, VK_SELECT}, {Qt::Key_Printer, VK_PRINT}, {Qt::Key_Execute, VK_EXECUTE},
    {Qt::Key_Print, VK_SNAPSHOT}, {Qt::Key_Insert, VK_INSERT}, {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Help, VK_HELP}, {Qt::Key_Meta, VK_LWIN}, {Qt::Key_Super_L, VK_LWIN},
    {Qt::Key_Super_R, VK_RWIN}, {Qt::Key_Menu, VK_APPS}, {Qt::Key_NumLock, VK_NUMLOCK},
    {Qt::Key_ScrollLock, VK_SCROLL},
    {Qt::Key_Semicolon, VK_OEM_1}, {Qt::Key_Colon, VK_OEM_1}, {Qt::Key_Equal, VK_OEM_PLUS},
    {Qt::Key_Plus, VK_OEM_PLUS}, {Qt::Key_Comma, VK_OEM_COMMA}, {Qt::Key_Less, VK_OEM_COMMA},
    {Qt::Key_Minus, VK_OEM_MINUS}, {Qt::Key_Underscore, VK_OEM_MINUS}, {Qt::Key_Period, VK_OEM_PERIOD},
    {Qt::Key_Greater, VK_OEM_PERIOD}, {Qt::Key_Slash, VK_OEM_2}, {Qt::Key_Question, VK_OEM_2},
    {Qt::Key_QuoteLeft, VK_OEM_3}, {Qt::Key_AsciiTilde, VK_OEM_3}, {Qt::Key_BracketLeft, VK_OEM_4},
    {Qt::Key_BraceLeft, VK_OEM_4}, {Qt::Key_Backslash, VK_OEM_5}, {Qt::Key_Bar, VK_OEM_5},
    {Qt::Key_BracketRight, VK_OEM_6}, {Qt::Key_BraceRight, VK_OEM_6}, {Qt::Key_Apostrophe, VK_OEM_7},
    {Qt::Key_QuoteDbl, VK_OEM_7},
    {Qt::Key_Exclam, '1'}, {Qt::Key_At, '2'}, {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'}, {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'}, {Qt::Key_ParenLeft, '9'}, {Qt::Key_ParenRight, '0'},
};

// The keypad's keys carry their own codes.
UINT KeypadKeyOf(int qtKey)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return VK_NUMPAD0 + static_cast<UINT>(qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk: return VK_MULTIPLY;
    case Qt::Key_Plus: return VK_ADD;
    case Qt::Key_Minus: return VK_SUBTRACT;
    case Qt::Key_Period: return VK_DECIMAL;
    case Qt::Key_Slash: return VK_DIVIDE;
    default: return 0;
    }
}

void SetDown(UINT vk, bool down)
{
    BYTE& state = g_keys[vk & 0xFF];
    if (down && (state & 0x80) == 0)
        state ^= 0x01;
    state = static_cast<BYTE>(down ? (state | 0x80) : (state & ~0x80));
}

}  // namespace

UINT KeyboardState::VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if ((modifiers & Qt::KeypadModifier) != 0) {
        UINT keypad = KeypadKeyOf(qtKey);
        if (keypad != 0)
            return keypad;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 'A' + static_cast<UINT>(qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return '0' + static_cast<UINT>(qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VK_F1 + static_cast<UINT>(qtKey - Qt::Key_F1);
    for (const KeyPair& pair : kNamedKeys)
        if (pair.qtKey == qtKey)
            return pair.vk;
    return 0;
}

UINT KeyboardState::VirtualKeyOf(const QKeyEvent* event)
{
    return VirtualKeyOf(event->key(), event->modifiers());
}

void KeyboardState::NoteKey(UINT vk, bool down)
{
    if (vk != 0)
        SetDown(vk, down);
}

void KeyboardState::NoteModifiers(Qt::KeyboardModifiers modifiers)
{
    struct Modifier {
        Qt::KeyboardModifier qt;
        UINT vk, left;
    };
    const Modifier kinds[] = {{Qt::ShiftModifier, VK_SHIFT, VK_LSHIFT},
                              {Qt::ControlModifier, VK_CONTROL, VK_LCONTROL},
                              {Qt::AltModifier, VK_MENU, VK_LMENU}};
    for (const Modifier& kind : kinds) {
        bool down = (modifiers & kind.qt) != 0;
        SetDown(kind.vk, down);
        SetDown(kind.left, down);
    }
}

void KeyboardState::NoteButtons(Qt::MouseButtons buttons)
{
    SetDown(VK_LBUTTON, (buttons & Qt::LeftButton) != 0);
    SetDown(VK_RBUTTON, (buttons & Qt::RightButton) != 0);
    SetDown(VK_MBUTTON, (buttons & Qt::MiddleButton) != 0);
}

SHORT KeyboardState::State(int vk)
{
    BYTE state = g_keys[vk & 0xFF];
    SHORT result = (state & 0x80) != 0 ? static_cast<SHORT>(0xFF80) : 0;
    return static_cast<SHORT>(result | (state & 0x01));
}

UINT KeyboardState::MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    UINT flags = 0;
    if ((buttons & Qt::LeftButton) != 0)
        flags |= MK_LBUTTON;
    if ((buttons & Qt::RightButton) != 0)
        flags |= MK_RBUTTON;
    if ((buttons & Qt::MiddleButton) != 0)
        flags |= MK_MBUTTON;
    if ((modifiers & Qt::ShiftModifier) != 0)
        flags |= MK_SHIFT;
    if ((modifiers & Qt::ControlModifier) != 0)
        flags |= MK_CONTROL;
    return flags;
}
