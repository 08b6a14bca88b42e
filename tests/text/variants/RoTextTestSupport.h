// Records of the rotatable text block and of the shapes that hold one, stored and loaded as a
// version 200 document stores them.
#pragma once

#include <gtest/gtest.h>

#include "model/TelvaDoc.h"
#include "tests/model/ModelTestSupport.h"
#include "text/variants/RoTextBlock.h"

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

// The four corners of a block, kept to compare with later.
struct Corners {
    CPoint p[4];
};

inline Corners CornersOf(const CRoTextBlock& block)
{
    Corners c;
    for (int i = 0; i < 4; ++i)
        c.p[i] = block.m_corners[i];
    return c;
}

inline void ExpectCorners(const CRoTextBlock& block, const Corners& expected)
{
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(block.m_corners[i], expected.p[i]) << "corner " << i;
}

}  // namespace ro_text_test_support
