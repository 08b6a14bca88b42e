// The private messages the effect roll-ups send to the active view, each with a code in wParam
// and the address of the roll-up's parameter block in lParam.
#pragma once

#include "platform/win/WinTypes.h"
#include "platform/ui/WindowMessages.h"

constexpr UINT WM_CONTOUR_EFFECT = WM_USER + 52;
constexpr UINT WM_SHADOW_EFFECT = WM_USER + 53;
// Codes of the Shadow page's message.
constexpr WPARAM kShadowTypeChanged = 1;
constexpr WPARAM kShadowPositionChosen = 2;
constexpr WPARAM kShadowNudged = 4;
constexpr WPARAM kShadowColourChosen = 8;

// The Extrude roll-up's message and its codes.
constexpr UINT WM_EXTRUDE_EFFECT = WM_USER + 54;
constexpr WPARAM kExtrudeTypeChanged = 1;
constexpr WPARAM kExtrudeDirectionChanged = 2;
constexpr WPARAM kExtrudeColourChanged = 4;
constexpr WPARAM kExtrudeApplied = 16;
constexpr UINT WM_BLEND_EFFECT = WM_USER + 55;
// Codes of the Blend roll-up's message.
constexpr WPARAM kBlendNewPath = 1;
constexpr WPARAM kBlendApply = 2;
constexpr WPARAM kBlendReverse = 4;
constexpr WPARAM kBlendDetach = 8;
