// The cursor of the walk that re-traces a self-crossing point list from crossing to crossing.
#pragma once

struct CCrossingWalk {
    int current = 0;
    int leavingSlot = 3;
    int next = 0;
    int arrivingSlot = 0;
    // 1 when the walk goes toward increasing point indices.
    int forward = 1;
    int skip = 0;
    // The point indices the walk passes between the two crossings: the first one and how many.
    int firstVertex = 0;
    int vertexCount = 0;
};
