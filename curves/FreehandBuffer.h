// The points of a freehand stroke while the freeform tool draws it, in document units. It
// starts with room for 50 points and grows by 100 at a time, so that a long stroke costs few
// copies.
#pragma once

#include "platform/mfc/Afx.h"

class CFreehandBuffer {
public:
    static constexpr int kInitialCapacity = 50;
    static constexpr int kGrowth = 100;

    CFreehandBuffer();
    ~CFreehandBuffer();
    CFreehandBuffer(const CFreehandBuffer&) = delete;
    CFreehandBuffer& operator=(const CFreehandBuffer&) = delete;

    // Appends the point, growing a full buffer first.
    void Add(POINT point);
    // Drops the newest point (nothing when empty).
    void RemoveLast();
    const POINT& operator[](int index) const { return points[index]; }
    POINT& operator[](int index) { return points[index]; }
    const POINT* Last() const { return count > 0 ? &points[count - 1] : nullptr; }

    POINT* points;
    int count;
    int capacity;
};
