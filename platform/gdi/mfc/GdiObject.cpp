/*
 * Ties GDI handles to C++ wrappers through one shared map. Attach records an owning wrapper as
 * permanent, and Detach or DeleteObject removes it; FromHandle returns that wrapper or a temporary
 * one that does not own the handle. Since the destructor deletes whatever handle is still set, a
 * temporary has its handle cleared before it is deleted. Pointers to temporaries are good until
 * DeleteTempMap runs or FromHandle replaces the wrapper.
 */
#include "platform/gdi/mfc/GdiObject.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/gdi/mfc/HandleMap.h"
#include "platform/gdi/mfc/Palette.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/gdi/mfc/Rgn.h"

IMPLEMENT_DYNAMIC(CGdiObject, CObject)

namespace {

// One user-interface thread draws; the map is never destroyed, so that wrappers with static
// storage can still detach themselves at exit.
CHandleMap<HGDIOBJ, CGdiObject>& ObjectMap()
{
    static auto* map = new CHandleMap<HGDIOBJ, CGdiObject>;
    return *map;
}

CGdiObject* NewWrapperOfKind(DWORD type)
{
    switch (type) {
    case OBJ_PEN:
    case OBJ_EXTPEN:
        return new CPen;
    case OBJ_BRUSH:
        return new CBrush;
    case OBJ_FONT:
        return new CFont;
    case OBJ_BITMAP:
        return new CBitmap;
    case OBJ_REGION:
        return new CRgn;
    case OBJ_PAL:
        return new CPalette;
    default:
        return new CGdiObject;
    }
}

// Has to match NewWrapperOfKind case for case: if the two disagree on a kind, FromHandle finds its
// cached wrapper unfit and replaces it at every call.
const CRuntimeClass* WrapperClassOfKind(DWORD type)
{
    switch (type) {
    case OBJ_PEN:
    case OBJ_EXTPEN:
        return RUNTIME_CLASS(CPen);
    case OBJ_BRUSH:
        return RUNTIME_CLASS(CBrush);
    case OBJ_FONT:
        return RUNTIME_CLASS(CFont);
    case OBJ_BITMAP:
        return RUNTIME_CLASS(CBitmap);
    case OBJ_REGION:
        return RUNTIME_CLASS(CRgn);
    case OBJ_PAL:
        return RUNTIME_CLASS(CPalette);
    default:
        return RUNTIME_CLASS(CGdiObject);
    }
}

}  // namespace

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ object)
{
    if (!object)
        return nullptr;
    CHandleMap<HGDIOBJ, CGdiObject>& map = ObjectMap();
    // The owner's wrapper wins, whatever its class, so callers get the same C++ object that
    // attached the handle.
    if (CGdiObject* permanent = map.LookupPermanent(object))
        return permanent;
    // A handle freed and reused by an object of another kind must not get the old wrapper.
    DWORD type = ::GetObjectType(object);
    CGdiObject* temporary = map.LookupTemporary(object);
    if (temporary && temporary->m_hObject == object && temporary->GetRuntimeClass() == WrapperClassOfKind(type))
        return temporary;
    CGdiObject* wrapper = NewWrapperOfKind(type);
    wrapper->m_hObject = object;
    if (CGdiObject* replaced = map.SetTemporary(object, wrapper)) {
        // Without this the destructor would delete the GDI object that the new wrapper now stands
        // for.
        replaced->m_hObject = nullptr;
        delete replaced;
    }
    return wrapper;
}

void CGdiObject::DeleteTempMap()
{
    ObjectMap().DeleteTemporaries([](CGdiObject* wrapper) { wrapper->m_hObject = nullptr; });
}

BOOL CGdiObject::Attach(HGDIOBJ object)
{
    // A wrapper holds one handle at a time; Detach or DeleteObject must empty it before another
    // Attach.
    if (!object || m_hObject)
        return FALSE;
    m_hObject = object;
    ObjectMap().SetPermanent(object, this);
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ object = m_hObject;
    if (object)
        ObjectMap().RemovePermanent(object, this);
    m_hObject = nullptr;
    return object;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    // Detach comes first so that the map has dropped the handle before GDI can reuse its value for
    // another object.
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int count, LPVOID buffer) const
{
    return ::GetObject(m_hObject, count, buffer);
}

UINT CGdiObject::GetObjectType() const
{
    return static_cast<UINT>(::GetObjectType(m_hObject));
}

BOOL CGdiObject::CreateStockObject(int index)
{
    return Attach(::GetStockObject(index));
}

BOOL CGdiObject::UnrealizeObject()
{
    return ::UnrealizeObject(m_hObject);
}
