// How the template collections compare, hash and store their elements. Each function can be
// specialised for an element type, as the framework allows.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/String.h"

template <class TYPE, class ARG_TYPE>
inline BOOL CompareElements(const TYPE* element1, const ARG_TYPE* element2)
{
    return (*element1 == *element2) ? TRUE : FALSE;
}

template <class>
inline constexpr bool afxAlwaysFalse = false;

// Integers and pointers are mixed so that aligned pointers spread over the buckets; strings
// hash their bytes up to the terminator, so a CString and the same LPCSTR agree.
template <class ARG_KEY>
inline UINT HashKey(ARG_KEY key)
{
    using K = std::remove_cv_t<std::remove_reference_t<ARG_KEY>>;
    if constexpr (std::is_same_v<K, CString> || std::is_same_v<K, const char*> || std::is_same_v<K, char*>) {
        UINT hash = 2166136261u;
        for (LPCSTR p = static_cast<LPCSTR>(key); *p; ++p)
            hash = (hash ^ static_cast<BYTE>(*p)) * 16777619u;
        return hash;
    } else if constexpr (std::is_integral_v<K> || std::is_enum_v<K> || std::is_pointer_v<K>) {
        ULONGLONG value;
        if constexpr (std::is_pointer_v<K>)
            value = reinterpret_cast<uintptr_t>(key);
        else
            value = static_cast<ULONGLONG>(key);
        return static_cast<UINT>((value * 0x9E3779B97F4A7C15ull) >> 32);
    } else {
        static_assert(afxAlwaysFalse<K>, "specialise HashKey for this key type");
        return 0;
    }
}

// The default stores an element as its raw bytes, which only means something for trivially
// copyable types; other types need their own specialisation.
template <class TYPE>
inline void SerializeElements(CArchive& ar, TYPE* elements, INT_PTR count)
{
    static_assert(std::is_trivially_copyable_v<TYPE>,
                  "specialise SerializeElements for element types that are not trivially copyable");
    if (count <= 0)
        return;
    BYTE* bytes = reinterpret_cast<BYTE*>(elements);
    ULONGLONG total = static_cast<ULONGLONG>(count) * sizeof(TYPE);
    if (ar.IsStoring()) {
        while (total > 0) {
            const UINT part = static_cast<UINT>(std::min<ULONGLONG>(total, 0x40000000u));
            ar.Write(bytes, part);
            bytes += part;
            total -= part;
        }
        return;
    }
    ar.CheckAvailable(total);
    while (total > 0) {
        const UINT part = static_cast<UINT>(std::min<ULONGLONG>(total, 0x40000000u));
        if (ar.Read(bytes, part) != part)
            AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
        bytes += part;
        total -= part;
    }
}

template <>
inline void SerializeElements<CString>(CArchive& ar, CString* elements, INT_PTR count)
{
    for (INT_PTR i = 0; i < count; ++i) {
        if (ar.IsStoring())
            ar << elements[i];
        else
            ar >> elements[i];
    }
}
