/*
 * Passes the Qt drag and drop events of a window's widget to the drop target, whose default
 * handlers hand them on when the window is a view. Register installs an event filter on the widget
 * and Revoke removes it. The filter wraps the event's data, keys and point for the target, cuts
 * the returned effect down to what the source allows and answers Qt with a matching action. A drop
 * first asks OnDragOver once more, then ends in OnDrop or OnDragLeave.
 */
#include "platform/ui/OleDropTarget.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QPointer>
#include <QWidget>

#include "platform/ui/OleDataObject.h"
#include "platform/ui/View.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowSystem.h"

namespace {

DWORD KeyStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    DWORD state = 0;
    if (buttons & Qt::LeftButton)
        state |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        state |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        state |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        state |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        state |= MK_CONTROL;
    if (modifiers & Qt::AltModifier)
        state |= MK_ALT;
    return state;
}

// Qt takes a single action, so when several effects are set the order of the tests decides: move,
// then copy, then link. Copy and link together give Qt::CopyAction.
Qt::DropAction QtActionOf(DROPEFFECT effect)
{
    if ((effect & DROPEFFECT_MOVE) != 0)
        return Qt::MoveAction;
    if ((effect & DROPEFFECT_COPY) != 0)
        return Qt::CopyAction;
    if ((effect & DROPEFFECT_LINK) != 0)
        return Qt::LinkAction;
    return Qt::IgnoreAction;
}

DWORD AllowedEffectsOf(Qt::DropActions actions)
{
    DWORD effects = 0;
    if (actions & Qt::CopyAction)
        effects |= DROPEFFECT_COPY;
    if (actions & (Qt::MoveAction | Qt::TargetMoveAction))
        effects |= DROPEFFECT_MOVE;
    if (actions & Qt::LinkAction)
        effects |= DROPEFFECT_LINK;
    return effects;
}

// Turns the Qt drag events on the window's widget into the target's calls.
class DropFilter : public QObject {
public:
    explicit DropFilter(COleDropTarget* target) : m_target(target) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        // Qt derives the enter event from the move event, so one handler serves both and the flag
        // picks the target's call.
        case QEvent::DragEnter: return Over(static_cast<QDragMoveEvent*>(event), true);
        case QEvent::DragMove: return Over(static_cast<QDragMoveEvent*>(event), false);
        case QEvent::DragLeave:
            m_target->OnDragLeave(m_target->GetWindow());
            // True ends the event here, so the widget's own drag handlers do not see it.
            return true;
        case QEvent::Drop: return Drop(static_cast<QDropEvent*>(event));
        default: return QObject::eventFilter(watched, event);
        }
    }

private:
    CPoint ClientPoint(const QDropEvent* event) const
    {
        HWND hWnd = m_target->GetWindow()->m_hWnd;
        QPoint inWidget = event->position().toPoint();
        // Qt gives the position in widget coordinates, the target expects client ones: with the
        // client area starting at (4, 20), the point (10, 50) becomes (6, 30).
        QPoint client = inWidget - CWindowSystem::ClientRectInWidget(hWnd).topLeft();
        return CPoint(client.x(), client.y());
    }
    // The target's effect, limited to what the source allows.
    DROPEFFECT Ask(QDropEvent* event, bool enter)
    {
        COleDataObject data;
        // The wrapper lives for this call only and borrows the event's data, so a handler must not
        // keep the pointer.
        data.Attach(event->mimeData(), FALSE);
        DWORD keys = KeyStateOf(event->modifiers(), event->buttons());
        CWnd* wnd = m_target->GetWindow();
        DROPEFFECT effect = enter ? m_target->OnDragEnter(wnd, &data, keys, ClientPoint(event))
                                  : m_target->OnDragOver(wnd, &data, keys, ClientPoint(event));
        // A move answered to a copy-only source becomes DROPEFFECT_NONE here and is then treated
        // as a refusal.
        return effect & AllowedEffectsOf(event->possibleActions());
    }
    bool Over(QDragMoveEvent* event, bool enter)
    {
        DROPEFFECT effect = Ask(event, enter);
        if (effect == DROPEFFECT_NONE && enter) {
            // Taken with no action: Qt then still reports the moves and the leave that the
            // target expects after every enter, while nothing can be dropped.
            event->setDropAction(Qt::IgnoreAction);
            event->accept();
        } else if (effect == DROPEFFECT_NONE) {
            // Ignoring is enough on a move: the enter was accepted, so Qt keeps sending moves and
            // a later point can still be taken.
            event->ignore();
        } else {
            event->setDropAction(QtActionOf(effect));
            event->accept();
        }
        return true;
    }
    bool Drop(QDropEvent* event)
    {
        // The effect is the one a last move over the point would have, as the platform asks.
        DROPEFFECT effect = Ask(event, false);
        CWnd* wnd = m_target->GetWindow();
        if (effect == DROPEFFECT_NONE) {
            // OnDrop is not called for a refused drop. Without this call the target would get
            // neither a drop nor a leave after its enter.
            m_target->OnDragLeave(wnd);
            event->ignore();
            return true;
        }
        COleDataObject data;
        data.Attach(event->mimeData(), FALSE);
        if (m_target->OnDrop(wnd, &data, effect, ClientPoint(event))) {
            event->setDropAction(QtActionOf(effect));
            event->accept();
        } else {
            event->ignore();
        }
        return true;
    }

    COleDropTarget* m_target;
};

// Null both for no window and for a window that is not a view; the default handlers then refuse
// the drag or do nothing.
CView* ViewOf(CWnd* pWnd)
{
    return pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CView)) ? static_cast<CView*>(pWnd) : nullptr;
}

}  // namespace

IMPLEMENT_DYNAMIC(COleDropTarget, CCmdTarget)

COleDropTarget::COleDropTarget() = default;

// Revoking here keeps a filter on a live widget from calling a target that no longer exists.
COleDropTarget::~COleDropTarget() { Revoke(); }

BOOL COleDropTarget::Register(CWnd* pWnd)
{
    // A target serves one window at a time: a second Register fails until Revoke has cleared
    // m_pWnd.
    if (pWnd == nullptr || !CWindowSystem::IsLive(pWnd->m_hWnd) || m_pWnd != nullptr)
        return FALSE;
    QWidget* widget = pWnd->m_hWnd->widget;
    if (widget == nullptr)
        return FALSE;
    m_pWnd = pWnd;
    m_filter = new DropFilter(this);
    // As the filter's parent, the widget deletes it when it is destroyed itself.
    m_filter->setParent(widget);
    widget->installEventFilter(m_filter);
    widget->setAcceptDrops(true);
    return TRUE;
}

void COleDropTarget::Revoke()
{
    if (m_pWnd == nullptr)
        return;
    // The filter is deleted here only while its widget exists. A destroyed widget has already
    // deleted its child, and a second delete would be an error, so then the pointers are just
    // cleared.
    if (CWindowSystem::IsLive(m_pWnd->m_hWnd) && m_pWnd->m_hWnd->widget != nullptr) {
        QWidget* widget = m_pWnd->m_hWnd->widget;
        widget->removeEventFilter(m_filter);
        widget->setAcceptDrops(false);
        delete m_filter;
    }
    m_filter = nullptr;
    m_pWnd = nullptr;
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    CView* view = ViewOf(pWnd);
    return view != nullptr ? view->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    CView* view = ViewOf(pWnd);
    return view != nullptr ? view->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

void COleDropTarget::OnDragLeave(CWnd* pWnd)
{
    if (CView* view = ViewOf(pWnd))
        view->OnDragLeave();
}

BOOL COleDropTarget::OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    CView* view = ViewOf(pWnd);
    // FALSE, from the view or for want of one, makes the filter ignore the drop event.
    return view != nullptr && view->OnDrop(pDataObject, dropEffect, point);
}
