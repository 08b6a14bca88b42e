/*
 * Keeps the lists of dropped files behind HDROP handles from their creation to DragFinish.
 * CreateDropFiles enters each record it returns in a set of live handles, the query functions
 * answer from records found there, and DragFinish takes the record out and deletes it.
 */
#include "platform/ui/DropFiles.h"

#include <QWidget>

#include <algorithm>
#include <cstring>
#include <set>

#include "platform/ui/QtText.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"
#include "platform/res/WindowStyles.h"

namespace {

std::set<HDROP>& LiveDrops()
{
    static std::set<HDROP> live;
    return live;
}

bool IsLiveDrop(HDROP drop) { return drop != nullptr && LiveDrops().count(drop) != 0; }

}  // namespace

HDROP CreateDropFiles(const QList<QUrl>& urls, QPoint clientPoint)
{
    auto* drop = new HDROP__;
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            drop->files.push_back(QStringToPath(url.toLocalFile()));
    if (drop->files.empty()) {
        delete drop;
        return nullptr;
    }
    drop->point = {clientPoint.x(), clientPoint.y()};
    LiveDrops().insert(drop);
    return drop;
}

UINT DragQueryFile(HDROP drop, UINT index, LPSTR file, UINT size)
{
    if (!IsLiveDrop(drop))
        return 0;
    // Asked before the range check, which would answer 0 for this index.
    if (index == 0xFFFFFFFFu)
        return static_cast<UINT>(drop->files.size());
    if (index >= drop->files.size())
        return 0;
    const CString& name = drop->files[index];
    UINT length = static_cast<UINT>(name.GetLength());
    if (file == nullptr || size == 0)
        return length;
    // One byte is kept for the end mark: with size 5, "abcdef" gives "abcd" and returns 4.
    UINT copied = std::min(length, size - 1);
    std::memcpy(file, name.GetString(), copied);
    file[copied] = '\0';
    return copied;
}

BOOL DragQueryPoint(HDROP drop, LPPOINT point)
{
    if (!IsLiveDrop(drop) || point == nullptr)
        return FALSE;
    *point = drop->point;
    return TRUE;
}

void DragFinish(HDROP drop)
{
    if (!IsLiveDrop(drop))
        return;
    // Once out of the set, the handle is refused by a later query or a second DragFinish.
    LiveDrops().erase(drop);
    delete drop;
}

void DragAcceptFiles(HWND hWnd, BOOL accept)
{
    if (!CWindowSystem::IsLive(hWnd))
        return;
    if (accept)
        hWnd->exStyle |= WS_EX_ACCEPTFILES;
    else
        hWnd->exStyle &= ~WS_EX_ACCEPTFILES;
    // Qt delivers drops only to widgets that accept them, so the style bit alone would not do.
    hWnd->widget->setAcceptDrops(accept != FALSE);
}
