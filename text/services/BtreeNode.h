// One node of the spelling dictionary's B-tree: up to 255 keys in ascending byte order at
// indices 1..count (key 0 is never used) and count + 1 branches, all null in a leaf. Every key of
// branch i lies strictly between keys i and i + 1. A node is allocated whole and owned by its
// parent.
#pragma once

#include "platform/mfc/String.h"

struct CBtreeNode {
    static constexpr int kOrder = 256;
    static constexpr int kMaxKeys = kOrder - 1;

    int count = 0;
    CString keys[kOrder];
    CBtreeNode* branches[kOrder] = {};
};
