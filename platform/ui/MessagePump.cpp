/*
 * Keeps posted messages in one queue and posts a bare Qt event for each, so that Qt's event loop
 * decides when the next one is due. The receiver takes the front message and hands it to Dispatch,
 * which sorts out quits, thread messages, pre-translation and timer procedures before a window is
 * called. These steps share one PumpState. Idle work hangs on the dispatcher's aboutToBlock
 * signal, which ConnectIdle connects once, from Run or SetIdleHooks.
 */
#include "platform/ui/MessagePump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <deque>

#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowSystem.h"

namespace {

const QEvent::Type kPostedMessageEvent = static_cast<QEvent::Type>(QEvent::User + 0x51);

struct PumpState {
    std::deque<MSG> queue;
    std::function<bool(MSG*)> preTranslate;
    std::function<BOOL(LONG)> onIdle;
    std::function<BOOL(const MSG*)> isIdleMessage;
    bool idlePending = true;
    LONG idleCount = 0;
    bool inIdle = false;
    bool idleConnected = false;
    bool running = false;         // Run's loop is on
    bool quitPending = false;     // a quit arrived while it was not
    int quitCode = 0;
};

PumpState& Pump()
{
    static PumpState state;
    return state;
}

void DeliverOne();

// Receives one Qt event per posted message, so posted messages keep their place among Qt's.
class PostedMessageReceiver : public QObject {
public:
    bool event(QEvent* event) override
    {
        if (event->type() != kPostedMessageEvent)
            return QObject::event(event);
        DeliverOne();
        return true;
    }
};

PostedMessageReceiver& Receiver()
{
    static PostedMessageReceiver receiver;
    return receiver;
}

void Dispatch(MSG msg)
{
    MessagePump::NoteMessage(msg);
    if (msg.message == WM_QUIT) {
        // Qt would refuse every later event loop, modal ones included, after an exit with no
        // loop running: the quit waits for Run instead.
        PumpState& state = Pump();
        if (state.running) {
            QCoreApplication::exit(static_cast<int>(msg.wParam));
        } else {
            state.quitPending = true;
            state.quitCode = static_cast<int>(msg.wParam);
        }
        return;
    }
    if (msg.hwnd == nullptr) {
        MessagePump::PreTranslate(&msg);
        return;
    }
    if (CWindowSystem::PreTranslate(&msg))
        return;
    // The timers are read straight from the window record, so the handle must be live first.
    if (msg.message == WM_TIMER && CWindowSystem::IsLive(msg.hwnd)) {
        auto found = msg.hwnd->timers.find(static_cast<UINT_PTR>(msg.wParam));
        if (found == msg.hwnd->timers.end())
            return;   // killed while its message waited
        found->second.pending = false;
        if (found->second.proc != nullptr) {
            found->second.proc(msg.hwnd, WM_TIMER, msg.wParam, msg.time);
            return;
        }
    }
    CWindowSystem::Call(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

void DeliverOne()
{
    PumpState& state = Pump();
    // DeliverPosted takes messages without taking back their Qt events, so an event may find the
    // queue empty.
    if (state.queue.empty())
        return;
    // Taken off before the dispatch: a handler that pumps messages itself would otherwise meet
    // this one again.
    MSG msg = state.queue.front();
    state.queue.pop_front();
    Dispatch(msg);
}

void ConnectIdle()
{
    PumpState& state = Pump();
    if (state.idleConnected)
        return;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    // There is no dispatcher before the application object exists; the flag stays false, so Run
    // tries again.
    if (dispatcher == nullptr)
        return;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &Receiver(),
                     [] { MessagePump::RunIdle(); });
    state.idleConnected = true;
}

}  // namespace

void MessagePump::Post(const MSG& msg)
{
    Pump().queue.push_back(msg);
    QCoreApplication::postEvent(&Receiver(), new QEvent(kPostedMessageEvent));
}

void MessagePump::PostQuit(int exitCode)
{
    MSG msg = {nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0, 0, {0, 0}};
    Post(msg);
}

bool MessagePump::HasPosted() { return !Pump().queue.empty(); }

void MessagePump::DeliverPosted()
{
    // The count is fixed first: with three queued and a handler posting a fourth, the fourth
    // waits, so handlers that keep posting cannot hold the caller here.
    size_t count = Pump().queue.size();
    for (size_t i = 0; i < count && !Pump().queue.empty(); ++i)
        DeliverOne();
}

int MessagePump::Run()
{
    PumpState& state = Pump();
    ConnectIdle();
    // The quit was dispatched before there was a loop to end, so its code is returned without
    // starting one.
    if (state.quitPending) {
        state.quitPending = false;
        return state.quitCode;
    }
    state.running = true;
    int code = QCoreApplication::exec();
    state.running = false;
    return code;
}

void MessagePump::SetPreTranslateHook(std::function<bool(MSG*)> hook) { Pump().preTranslate = std::move(hook); }

void MessagePump::SetIdleHooks(std::function<BOOL(LONG)> onIdle, std::function<BOOL(const MSG*)> isIdleMessage)
{
    Pump().onIdle = std::move(onIdle);
    Pump().isIdleMessage = std::move(isIdleMessage);
    Pump().idlePending = true;
    Pump().idleCount = 0;
    ConnectIdle();
}

bool MessagePump::HasPreTranslateHook() { return static_cast<bool>(Pump().preTranslate); }

bool MessagePump::PreTranslate(MSG* msg)
{
    const auto& hook = Pump().preTranslate;
    return hook ? hook(msg) : false;
}

void MessagePump::NoteMessage(const MSG& msg)
{
    PumpState& state = Pump();
    bool idleMessage = state.isIdleMessage ? state.isIdleMessage(&msg) != FALSE : true;
    if (idleMessage) {
        state.idlePending = true;
        state.idleCount = 0;
    }
}

void MessagePump::RunIdle()
{
    PumpState& state = Pump();
    // inIdle stops a second pass from starting inside the first, as when OnIdle runs an event loop
    // of its own and that is about to block.
    if (!state.onIdle || !state.idlePending || state.inIdle)
        return;
    state.inIdle = true;
    // A message posted during the pass breaks it off with idlePending still set. After OnIdle(0)
    // and OnIdle(1) the next pass goes on with 2, or starts again at 0 if NoteMessage took the
    // message for an idle one.
    while (state.queue.empty()) {
        if (!state.onIdle(state.idleCount++)) {
            state.idlePending = false;
            break;
        }
    }
    state.inIdle = false;
}

bool MessagePump::IdlePending() { return Pump().idlePending; }
