/*
 * Loads cursors and icons as shared handles and shows the current cursor on one Qt widget.
 * LoadCursor and LoadIcon look in the Loaded map first and otherwise build a record that Remember
 * enters there and in the set of live handles. SetCursor and ShowCursor change the global cursor
 * and show count, then call ApplyCurrent, which gives the result to the widget last named by
 * SetCursorWidget. A handle is checked against the live set before it is dereferenced.
 */
#include "platform/ui/CursorHandle.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <map>
#include <set>

#include "platform/res/ResourceTable.h"
#include "platform/ui/WindowApi.h"

namespace {

struct StockShape {
    UINT_PTR id;
    Qt::CursorShape shape;
};

// Several ids may share a shape, as 32512 and 32641 do, yet each id gets its own handle because
// the cache is keyed by id.
const StockShape kStockCursors[] = {
    {32512, Qt::ArrowCursor}, {32513, Qt::IBeamCursor}, {32514, Qt::WaitCursor},
    {32515, Qt::CrossCursor}, {32516, Qt::UpArrowCursor}, {32640, Qt::SizeAllCursor},
    {32641, Qt::ArrowCursor}, {32642, Qt::SizeFDiagCursor}, {32643, Qt::SizeBDiagCursor},
    {32644, Qt::SizeHorCursor}, {32645, Qt::SizeVerCursor}, {32646, Qt::SizeAllCursor},
    {32648, Qt::ForbiddenCursor}, {32649, Qt::PointingHandCursor}, {32650, Qt::BusyCursor},
    {32651, Qt::WhatsThisCursor},
};

// Entries are only ever added, so a handle once given out stays valid for the rest of the run. A
// lookup compares pointer values alone and can be made with any handle.
std::set<HCURSOR>& LiveCursors()
{
    static std::set<HCURSOR> live;
    return live;
}

// Loaded shapes are shared, as Windows shares them: loading twice gives the same handle.
std::map<std::pair<int, const void*>, HCURSOR>& Loaded()
{
    // The kind in the key separates stock cursors (0), cursor resources (1), stock icons (2) and
    // icon resources (3). Without it, id 32512 asked for as a cursor and as an icon would give the
    // same record.
    static std::map<std::pair<int, const void*>, HCURSOR> loaded;
    return loaded;
}

HCURSOR g_current = nullptr;
// The pointer shows while this is 0 or more. Two ShowCursor(FALSE) calls take it to -2, and two
// ShowCursor(TRUE) calls are needed to bring it back.
int g_showCount = 0;
// A QPointer turns null when the widget is destroyed, so ApplyCurrent never touches a dead one.
QPointer<QWidget> g_cursorWidget;

// Takes over a newly allocated record and makes it both live and findable. Callers try FindLoaded
// first, since a second record under the same key would replace the first in the map and break
// handle sharing.
HCURSOR Remember(int kind, const void* key, HCURSOR__* record)
{
    HCURSOR handle = record;
    LiveCursors().insert(handle);
    Loaded()[{kind, key}] = handle;
    return handle;
}

HCURSOR FindLoaded(int kind, const void* key)
{
    auto found = Loaded().find({kind, key});
    return found == Loaded().end() ? nullptr : found->second;
}

QPixmap PixmapOf(const PICTURERESOURCE& picture)
{
    QPixmap pixmap;
    pixmap.loadFromData(picture.png, picture.size, "PNG");
    return pixmap;
}

HCURSOR LoadStockCursor(UINT_PTR id)
{
    for (const StockShape& stock : kStockCursors) {
        if (stock.id != id)
            continue;
        HCURSOR known = FindLoaded(0, reinterpret_cast<const void*>(id));
        if (known != nullptr)
            return known;
        auto* record = new HCURSOR__;
        record->cursor = QCursor(stock.shape);
        return Remember(0, reinterpret_cast<const void*>(id), record);
    }
    // An id outside the table gives NULL and creates no record.
    return nullptr;
}

void ApplyCurrent()
{
    if (g_cursorWidget == nullptr)
        return;
    // A NULL cursor removes the pointer, as it does on Windows.
    if (g_showCount < 0 || g_current == nullptr)
        g_cursorWidget->setCursor(Qt::BlankCursor);
    else
        g_cursorWidget->setCursor(CursorToQt(g_current));
}

}  // namespace

bool IsLiveCursor(HCURSOR cursor) { return cursor != nullptr && LiveCursors().count(cursor) != 0; }

QCursor CursorToQt(HCURSOR cursor)
{
    return IsLiveCursor(cursor) ? cursor->cursor : QCursor(Qt::ArrowCursor);
}

QIcon IconToQt(HICON icon) { return IsLiveCursor(icon) ? icon->icon : QIcon(); }

void SetCursorWidget(QWidget* widget)
{
    if (g_cursorWidget == widget)
        return;
    // This only records the widget; its shape changes with the next SetCursor or ShowCursor call.
    g_cursorWidget = widget;
}

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name)
{
    if (instance == nullptr && IS_INTRESOURCE(name))
        return LoadStockCursor(reinterpret_cast<UINT_PTR>(name));
    const CURSORRESOURCE* resource = CResourceTable::FindCursor(name);
    if (resource == nullptr)
        return nullptr;
    // The address of the resource record is the key, so the cache relies on the table returning
    // the same address for the same resource.
    HCURSOR known = FindLoaded(1, resource);
    if (known != nullptr)
        return known;
    auto* record = new HCURSOR__;
    QPixmap pixmap = PixmapOf(resource->picture);
    record->cursor = QCursor(pixmap, resource->hotSpot.x, resource->hotSpot.y);
    record->icon = QIcon(pixmap);
    return Remember(1, resource, record);
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name)
{
    if (instance == nullptr && IS_INTRESOURCE(name)) {
        HCURSOR known = FindLoaded(2, name);
        if (known != nullptr)
            return known;
        auto* record = new HCURSOR__;
        record->cursor = QCursor(Qt::ArrowCursor);
        return Remember(2, name, record);
    }
    const PICTURERESOURCE* resource = CResourceTable::FindIcon(name);
    if (resource == nullptr)
        return nullptr;
    HCURSOR known = FindLoaded(3, resource);
    if (known != nullptr)
        return known;
    auto* record = new HCURSOR__;
    QPixmap pixmap = PixmapOf(*resource);
    record->icon = QIcon(pixmap);
    // An icon carries no hot spot here, so its cursor form uses the centre: (16, 16) for a 32 by
    // 32 picture.
    record->cursor = QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2);
    return Remember(3, resource, record);
}

HCURSOR SetCursor(HCURSOR cursor)
{
    HCURSOR previous = g_current;
    // A handle that is not live counts as NULL and hides the pointer. It is never stored, so
    // GetCursor and the next call's return value are live handles or NULL.
    g_current = IsLiveCursor(cursor) ? cursor : nullptr;
    ApplyCurrent();
    return previous;
}

HCURSOR GetCursor() { return g_current; }

int ShowCursor(BOOL show)
{
    g_showCount += show ? 1 : -1;
    ApplyCurrent();
    return g_showCount;
}

// Shared cursors stay for the whole run, as loaded resources do on Windows.
BOOL DestroyCursor(HCURSOR cursor) { return IsLiveCursor(cursor); }
