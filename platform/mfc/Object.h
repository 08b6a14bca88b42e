// Root of the framework's class tree: run-time class information and serialization.
#pragma once

#include "platform/mfc/RuntimeClass.h"

// Derived classes override GetRuntimeClass through the macros below, and IsKindOf and
// IsSerializable work from that override. Copying is deleted here, so derived classes are not
// copyable by default either.
class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const {}

    BOOL IsKindOf(const CRuntimeClass* cls) const;
    BOOL IsSerializable() const { return GetRuntimeClass()->IsSerializable(); }

    static CRuntimeClass classCObject;

    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

protected:
    CObject() = default;
};

// Pastes the name onto "class": RUNTIME_CLASS(CObList) is the address of CObList::classCObList, so
// the class must have that static member.
#define RUNTIME_CLASS(class_name) (static_cast<const CRuntimeClass*>(&class_name::class##class_name))

// Leaves the access level public for whatever follows it in the class body.
#define DECLARE_DYNAMIC(class_name)                        \
public:                                                    \
    static CRuntimeClass class##class_name;                \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name)   \
    DECLARE_DYNCREATE(class_name)    \
    friend CArchive& operator>>(CArchive& ar, class_name*& object);

// Defines the record, the override and a static object constructed with the record's address. The
// base is held as an address, so its record need not be initialized first, whatever the order of
// the source files.
#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, create)                           \
    CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)), \
                                                   schema, create, RUNTIME_CLASS(base_class_name)};   \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }    \
    static AFX_CLASSINIT _init_##class_name(&class_name::class##class_name);

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

// CreateObject uses plain new, so the class needs a constructor callable without arguments; one
// whose parameters have defaults will do.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name)               \
    CObject* class_name::CreateObject() { return new class_name; }     \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

// The generated operator makes an unchecked downcast, so it relies on ReadObject honouring the
// class it is given.
#define IMPLEMENT_SERIAL(class_name, base_class_name, schema)                                          \
    CObject* class_name::CreateObject() { return new class_name; }                                     \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, class_name::CreateObject)              \
    CArchive& operator>>(CArchive& ar, class_name*& object)                                            \
    {                                                                                                  \
        object = static_cast<class_name*>(ar.ReadObject(RUNTIME_CLASS(class_name)));                   \
        return ar;                                                                                     \
    }
