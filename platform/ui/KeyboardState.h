// Internal to platform/ui: virtual-key codes for Qt's keys, and the key state that GetKeyState
// reports, as the last input message left it.
#pragma once

#include <Qt>

#include "platform/ui/UiTypes.h"

class QKeyEvent;

class KeyboardState {
public:
    // The virtual key of a Qt key (US layout for punctuation; shifted symbols give their base
    // key); 0 for keys Windows has no code for.
    static UINT VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);
    static UINT VirtualKeyOf(const QKeyEvent* event);
    static void NoteKey(UINT vk, bool down);
    static void NoteModifiers(Qt::KeyboardModifiers modifiers);
    static void NoteButtons(Qt::MouseButtons buttons);
    // High bit set while down, low bit toggled by each press.
    static SHORT State(int vk);
    // MK_* flags of a mouse message.
    static UINT MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
};
