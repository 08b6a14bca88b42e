/*
 * Answers the fill message by appending a copy of the sent record to the probe's list; other
 * requests and null pointers are ignored.
 */
#include "tests/dialogs/GradientTestSupport.h"

BEGIN_MESSAGE_MAP(FillProbe, CWnd)
    ON_MESSAGE(ColorMessages::kFillMessage, OnFill)
END_MESSAGE_MAP()

LRESULT FillProbe::OnFill(WPARAM wParam, LPARAM lParam)
{
    if (wParam == ColorMessages::kApplyFill && lParam != 0) {
        fills.emplace_back();
        CDrawUtils::CopyFill(fills.back(), *reinterpret_cast<const FillRecord*>(lParam));
    }
    return 0;
}
