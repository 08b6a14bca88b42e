// What the five pages of the Fill Effects sheet share: the fill record each edits, the active
// flag that follows the page's activation, and the sheet's last page index kept up to date.
#pragma once

#include "core/FillRecord.h"
#include "platform/ui/PropertyPage.h"

class CFillPage : public CPropertyPage {
    DECLARE_DYNAMIC(CFillPage)
public:
    ~CFillPage() override;
    CFillPage(const CFillPage&) = delete;
    CFillPage& operator=(const CFillPage&) = delete;

    // A copy with a stop block of its own; the one held before is freed.
    void SetFill(const FillRecord& fill);
    const FillRecord& GetFillRecord() const { return m_fill; }

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    FillRecord m_fill;
    int m_bActive = 0;

protected:
    // The record a page starts with: the kind, white fill colour, black second colour, 50 steps.
    CFillPage(UINT nIDTemplate, LONG kind);

    // The rectangle of a placeholder control in the page's client coordinates; empty without it.
    CRect PlaceholderRect(int nId);
    // The colour drop-down at the control's screen rectangle; TRUE with *pColour after OK.
    BOOL ChooseColorAt(int nId, COLORREF* pColour);
};
