// The private messages the colour controls, pickers and panels exchange with their parents and
// with the active view, with the codes each carries.
#pragma once

#include "platform/win/WinTypes.h"
#include "platform/ui/WindowMessages.h"

namespace ColorMessages {

// To the view: colour the selection and make the colour the current fill or outline. lParam
// points to the colour for kFillColor and kOutlineColor when the message is sent; a message that
// is posted carries the colour itself and adds kByValue to wParam, since the sender's field may
// be gone by the time the view reads it.
constexpr UINT kApplyColor = WM_USER + 35;
constexpr WPARAM kFillColor = 1;
constexpr WPARAM kNoFill = 2;
constexpr WPARAM kOutlineColor = 4;
constexpr WPARAM kNoOutline = 8;
constexpr WPARAM kByValue = 0x10000;

// From grids and lists to their parent: a cell or entry was chosen.
constexpr UINT kChosen = WM_USER + 36;
constexpr WPARAM kChosenClick = 1;
constexpr WPARAM kChosenDoubleClick = 2;

// To a sample button: what it shows (kind, address of the value).
constexpr UINT kSetSample = WM_USER + 37;

// To the view: 8 applies the fill record at lParam, 16 opens Fill Effects.
constexpr UINT kFillMessage = WM_USER + 38;
constexpr WPARAM kApplyFill = 8;
constexpr WPARAM kOpenFillEffects = 16;

// To the view: 258 opens Change Outline.
constexpr UINT kOutlineMessage = WM_USER + 39;
constexpr WPARAM kOpenOutline = 258;

// From the scrolling colour grid to its parent: a swatch was picked (1, address of the colour).
constexpr UINT kSwatchPicked = WM_USER + 73;

}  // namespace ColorMessages
