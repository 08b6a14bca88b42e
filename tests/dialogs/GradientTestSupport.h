// What the gradient window tests share: services whose active view is a probe window, and the
// probe, which keeps a copy of every fill sent to it to apply.
#pragma once

#include <vector>

#include "core/DrawUtils.h"
#include "core/FillRecord.h"
#include "dialogs/ColorMessages.h"
#include "dialogs/PickerServices.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WindowMapEntries.h"

class ProbeViewServices : public CPickerServices {
public:
    CWnd* GetActiveView() override { return view; }
    CWnd* view = nullptr;
};

class FillProbe : public CWnd {
public:
    ~FillProbe() override { Clear(); }
    void Clear()
    {
        for (FillRecord& fill : fills)
            fill.FreeStopBlock();
        fills.clear();
    }
    std::vector<FillRecord> fills;

protected:
    LRESULT OnFill(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
