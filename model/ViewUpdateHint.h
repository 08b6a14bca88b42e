// The hints a document passes to its views' OnUpdate, saying what to repaint.
#pragma once

#include "platform/win/WinTypes.h"

struct ViewUpdateHint {
    static constexpr LPARAM kRedrawAll = 0;
    // The object given as the hint.
    static constexpr LPARAM kObject = 1;
    // The objects of the CObList given as the hint, or the selection without one.
    static constexpr LPARAM kObjectList = 2;
    static constexpr LPARAM kSelection = 3;
    // The objects of the CObList given leave the selection (unless it is the selection itself).
    static constexpr LPARAM kDeselectList = 4;
    static constexpr LPARAM kEmbeddedObjects = 5;
    static constexpr LPARAM kStoredSelection = 6;
    static constexpr LPARAM kLockedObjects = 7;
    static constexpr LPARAM kClearSelection = 8;
};
