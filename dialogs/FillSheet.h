// The Fill Effects sheet: five pages, each editing one kind of special fill (gradient, pattern,
// hatch, texture, picture). OK leaves the fill of the page last shown to the opener; Apply Now
// sends the active page's fill to the view at once.
#pragma once

#include "dialogs/FillGradient.h"
#include "dialogs/FillHatch.h"
#include "dialogs/FillPattern.h"
#include "dialogs/FillPicture.h"
#include "dialogs/FillTexture.h"
#include "platform/ui/PropertySheet.h"

class CFillSheet : public CPropertySheet {
    DECLARE_DYNAMIC(CFillSheet)
public:
    static constexpr UINT kCaptionId = 120;
    enum { kGradientPage, kPatternPage, kHatchPage, kTexturePage, kPicturePage, kPageCount };

    explicit CFillSheet(CWnd* pParentWnd = nullptr);
    ~CFillSheet() override;

    // The record goes to the page of its kind, which the sheet opens on; another kind opens the
    // Gradient page with its defaults.
    void SetFill(const FillRecord& fill);
    // The record of the page last shown, copied into *pFill.
    void GetFill(FillRecord* pFill) const;
    CFillPage* GetFillPage(int nIndex) const;

    CFillGradient m_gradient;
    CFillPattern m_pattern;
    CFillHatch m_hatch;
    CFillTexture m_texture;
    CFillPicture m_picture;
    int m_nLastPage = 0;
    int m_bApplied = 0;

protected:
    virtual void OnApplyNow();
    DECLARE_MESSAGE_MAP()
};
