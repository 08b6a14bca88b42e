// Data offered to the clipboard or to a drag: blocks cached by format, put on the clipboard
// or carried by a Qt drag as MIME data.
#pragma once

#include <functional>
#include <map>

#include <QByteArray>

#include "platform/mfc/Object.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/DropEffects.h"

class QMimeData;
class COleDataSource;
class CRect;

class COleDataSource : public CObject {
    DECLARE_DYNAMIC(COleDataSource)
public:
    COleDataSource();
    ~COleDataSource() override;

    // The source takes the block (and frees it); a format cached again replaces the old data.
    void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, void* lpFormatEtc = nullptr);
    void Empty();
    BOOL HasFormat(CLIPFORMAT cfFormat) const;
    // A new MIME data object with every cached format.
    QMimeData* CreateMimeData() const;

    // Puts the data on the clipboard in place of what was there; the clipboard owns the source
    // from then on (it is deleted here, its data copied).
    void SetClipboard();
    // Runs a drag of the data; the effect the drop target chose, DROPEFFECT_NONE when it was
    // cancelled or refused.
    DROPEFFECT DoDragDrop(DWORD dwEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                          const CRect* lpRectStartDrag = nullptr, void* pDropSource = nullptr);

private:
    std::map<CLIPFORMAT, QByteArray> m_cache;
};

// Headless runs answer drags through the hook: it gets the source and the allowed effects and
// returns the effect (a test usually drops the source's MIME data onto a target itself).
typedef std::function<DROPEFFECT(COleDataSource& source, DWORD allowedEffects)> DragDropAnswer;
void SetDragDropAnswer(DragDropAnswer answer);
