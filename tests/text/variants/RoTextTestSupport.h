// Records of the rotatable text block and of the shapes that hold one, stored and loaded as a
// version 200 document stores them.
#pragma once

#include "model/TelvaDoc.h"
#include "tests/model/ModelTestSupport.h"

namespace ro_text_test_support {

inline Bytes StoreObject(CObject& obj)
{
    CTelvaDoc doc;
    doc.m_nFormatVersion = 200;
    return StoreForDocument(doc, [&](CArchive& ar) { obj.Serialize(ar); });
}

inline void LoadObject(CObject& obj, const Bytes& bytes)
{
    CTelvaDoc doc;
    doc.m_nFormatVersion = 200;
    LoadForDocument(doc, bytes, [&](CArchive& ar) { obj.Serialize(ar); });
}

}  // namespace ro_text_test_support
