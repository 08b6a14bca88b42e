// Internal to platform/ui: the queue of posted messages, delivered from Qt's event loop, and the
// idle processing that runs when the loop is about to wait.
#pragma once

#include <functional>

#include "platform/ui/UiTypes.h"

class MessagePump {
public:
    // Queued after every message and Qt event already waiting; dropped if the window is gone
    // by then. A NULL window makes a thread message, which only the hooks see.
    static void Post(const MSG& msg);
    static void PostQuit(int exitCode);
    static bool HasPosted();
    // Delivers what is queued now (tests, and modal loops that run their own pumping).
    static void DeliverPosted();
    // Runs the Qt event loop until PostQuitMessage; returns its exit code.
    static int Run();

    // The application's part: its PreTranslateMessage for every input and posted message, and
    // its OnIdle / IsIdleMessage. Without hooks messages go straight to their windows.
    static void SetPreTranslateHook(std::function<bool(MSG*)> hook);
    static void SetIdleHooks(std::function<BOOL(LONG)> onIdle, std::function<BOOL(const MSG*)> isIdleMessage);
    static bool HasPreTranslateHook();
    static bool PreTranslate(MSG* msg);
    // Every input or posted message passes here: an idle message starts a new idle pass.
    static void NoteMessage(const MSG& msg);
    // The idle pass: OnIdle(0), OnIdle(1), ... while it answers TRUE and nothing is queued.
    // Does nothing when no message came since the last pass.
    static void RunIdle();
    static bool IdlePending();
};
