// The private messages the Transformation panel's pages send to the active view, and the records
// they pass. The records are members of the page; the view reads them before SendMessage returns.
#pragma once

#include "platform/ui/WindowMessages.h"

// wParam the page index, lParam the page's record.
constexpr UINT WM_TRANSFORM_APPLY = WM_USER + 59;
constexpr UINT WM_TRANSFORM_APPLY_DUPLICATE = WM_USER + 60;
// wParam one of the codes below.
constexpr UINT WM_TRANSFORM_PANEL = WM_USER + 61;

// Page indices: the order of the page list, the wParam of the apply messages and the
// application's remembered page.
constexpr int kTransformPosition = 0;
constexpr int kTransformRotate = 1;
constexpr int kTransformSize = 2;
constexpr int kTransformMirror = 3;
constexpr int kTransformSkew = 4;
constexpr int kTransformPageCount = 5;

// WM_TRANSFORM_PANEL codes: the Rotate page moved the rotation anchor (a TransformRotateRecord),
// and a page asked for another page (a TransformPageSwitch).
constexpr WPARAM kTransformPanelAnchor = 1;
constexpr WPARAM kTransformPanelSwitch = 10;

struct TransformPageSwitch {
    int current;
    int chosen;
};

struct TransformMoveRecord {
    int x;          // twips
    int y;
    int relative;   // 1: x and y are an offset; 0: the new top-left corner of the selection
};

struct TransformRotateRecord {
    double angle;   // radians
    int anchorX;    // twips
    int anchorY;
};

struct TransformSizeRecord {
    int width;      // twips
    int height;
};

struct TransformMirrorRecord {
    int horizontal;
    int vertical;
};

struct TransformSkewRecord {
    double horizontal;   // radians
    double vertical;
};
