/*
 * Holds points in an array it owns, replacing the array with a larger copy when it is full.
 */
#include "curves/FreehandBuffer.h"

#include <algorithm>

CFreehandBuffer::CFreehandBuffer() : points(new POINT[kInitialCapacity]), count(0), capacity(kInitialCapacity) {}

CFreehandBuffer::~CFreehandBuffer()
{
    delete[] points;
}

void CFreehandBuffer::Add(POINT point)
{
    if (count == capacity) {
        POINT* grown = new POINT[capacity + kGrowth];
        std::copy(points, points + count, grown);
        delete[] points;
        // The block has moved, so pointers from Last and references from operator[] no longer
        // hold.
        points = grown;
        capacity += kGrowth;
    }
    points[count++] = point;
}

void CFreehandBuffer::RemoveLast()
{
    if (count > 0)
        --count;
}
