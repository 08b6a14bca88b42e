/*
 * Caches blocks by format as byte copies and hands them on as fresh global blocks for the
 * clipboard or as a MIME object for a Qt drag. The cache has to be filled before either step.
 * SetClipboard ends the source's life, while DoDragDrop leaves it to the caller.
 */
#include "platform/ui/OleDataSource.h"

#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/win/GlobalMemory.h"

namespace {

DragDropAnswer g_dragAnswer;

Qt::DropActions QtActionsOf(DWORD effects)
{
    Qt::DropActions actions;
    if ((effects & DROPEFFECT_COPY) != 0)
        actions |= Qt::CopyAction;
    if ((effects & DROPEFFECT_MOVE) != 0)
        actions |= Qt::MoveAction;
    if ((effects & DROPEFFECT_LINK) != 0)
        actions |= Qt::LinkAction;
    return actions;
}

DROPEFFECT EffectOf(Qt::DropAction action)
{
    switch (action) {
    case Qt::CopyAction: return DROPEFFECT_COPY;
    case Qt::MoveAction:
    case Qt::TargetMoveAction: return DROPEFFECT_MOVE;
    case Qt::LinkAction: return DROPEFFECT_LINK;
    default: return DROPEFFECT_NONE;
    }
}

}  // namespace

IMPLEMENT_DYNAMIC(COleDataSource, CObject)

COleDataSource::COleDataSource() = default;

COleDataSource::~COleDataSource() = default;

void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, void*)
{
    if (hGlobal == nullptr)
        return;
    // Copied out before the block is freed below. A null handle has already returned, leaving data
    // cached earlier for the format in place.
    m_cache[cfFormat] = BytesOfGlobalBlock(hGlobal);
    GlobalFree(hGlobal);
}

void COleDataSource::Empty() { m_cache.clear(); }

BOOL COleDataSource::HasFormat(CLIPFORMAT cfFormat) const { return m_cache.count(cfFormat) != 0; }

QMimeData* COleDataSource::CreateMimeData() const
{
    auto* data = new QMimeData;
    for (const auto& entry : m_cache)
        SetClipboardFormatBytes(data, entry.first, entry.second);
    return data;
}

void COleDataSource::SetClipboard()
{
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        for (const auto& entry : m_cache)
            SetClipboardData(entry.first, GlobalBlockOf(entry.second));
        CloseClipboard();
    }
    // Deleted even when the clipboard could not be opened, so the source must come from new and
    // must not be touched after the call.
    delete this;
}

DROPEFFECT COleDataSource::DoDragDrop(DWORD dwEffects, const CRect*, void*)
{
    // The mask drops effects the caller did not allow: a hook answering move to a copy-only drag
    // yields DROPEFFECT_NONE.
    if (g_dragAnswer)
        return g_dragAnswer(*this, dwEffects) & dwEffects;
    if (QGuiApplication::instance() == nullptr || QGuiApplication::platformName() == "offscreen")
        return DROPEFFECT_NONE;   // no pointer to drag with
    // The drag's source object: any object will do, it only parents the drag.
    QObject source;
    QDrag* drag = new QDrag(&source);
    drag->setMimeData(CreateMimeData());
    Qt::DropActions actions = QtActionsOf(dwEffects);
    // Qt proposes this action when no modifier key is held; with copy and move both allowed it is
    // move.
    Qt::DropAction fallback = (dwEffects & DROPEFFECT_MOVE) != 0 ? Qt::MoveAction : Qt::CopyAction;
    return EffectOf(drag->exec(actions, fallback)) & dwEffects;
}

void SetDragDropAnswer(DragDropAnswer answer) { g_dragAnswer = std::move(answer); }
