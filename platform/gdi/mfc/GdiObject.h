// The framework's base wrapper of a GDI object handle: ownership, attach/detach and FromHandle.
#pragma once

#include "platform/gdi/GdiTypes.h"
#include "platform/mfc/Object.h"

class CGdiObject : public CObject {
    DECLARE_DYNAMIC(CGdiObject)
public:
    CGdiObject() = default;
    ~CGdiObject() override;   // deletes the object it owns

    HGDIOBJ m_hObject = nullptr;

    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    // The permanent wrapper attached to the handle, else a temporary one of the handle's kind
    // (a CPen for a pen...) that lives until DeleteTempMap. NULL for a NULL handle.
    static CGdiObject* FromHandle(HGDIOBJ object);
    template <typename T, typename = std::enable_if_t<GdiIsObjectKind<T>::value>>
    static CGdiObject* FromHandle(T* object) { return FromHandle(GdiHandle(object)); }
    // Deletes the temporary wrappers (not their objects); the UI layer calls it at idle.
    static void DeleteTempMap();

    BOOL Attach(HGDIOBJ object);   // FALSE for NULL or when a handle is already attached
    template <typename T, typename = std::enable_if_t<GdiIsObjectKind<T>::value>>
    BOOL Attach(T* object) { return Attach(GdiHandle(object)); }
    HGDIOBJ Detach();
    BOOL DeleteObject();           // FALSE when nothing is attached

    int GetObject(int count, LPVOID buffer) const;
    UINT GetObjectType() const;
    BOOL CreateStockObject(int index);
    BOOL UnrealizeObject();

    BOOL operator==(const CGdiObject& other) const { return m_hObject == other.m_hObject; }
    BOOL operator!=(const CGdiObject& other) const { return m_hObject != other.m_hObject; }
};
