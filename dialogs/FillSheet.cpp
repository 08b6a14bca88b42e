/*
 * Owns the five pages as members and moves fill records between them and the caller. SetFill
 * routes a record to the page of its kind; GetFill reads back the page in m_nLastPage, which
 * CFillPage::OnSetActive keeps current. Apply instead sends the active page's record to the view.
 */
#include "dialogs/FillSheet.h"

#include "core/DrawUtils.h"
#include "dialogs/ColorMessages.h"
#include "dialogs/PickerServices.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/ControlMapEntries.h"

IMPLEMENT_DYNAMIC(CFillSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CFillSheet, CPropertySheet)
    ON_COMMAND(ID_APPLY_NOW, OnApplyNow)
END_MESSAGE_MAP()

CFillSheet::CFillSheet(CWnd* pParentWnd) : CPropertySheet(kCaptionId, pParentWnd, 0)
{
    // Added in the order of the enum, so the sheet's page indexes can be passed to GetFillPage.
    for (int i = 0; i < kPageCount; ++i)
        AddPage(GetFillPage(i));
}

CFillSheet::~CFillSheet()
{
    // The window must go while the page members still exist; they are destroyed after this body.
    if (IsWindow())
        DestroyWindow();
}

CFillPage* CFillSheet::GetFillPage(int nIndex) const
{
    auto* self = const_cast<CFillSheet*>(this);
    switch (nIndex) {
    case kGradientPage: return &self->m_gradient;
    case kPatternPage: return &self->m_pattern;
    case kHatchPage: return &self->m_hatch;
    case kTexturePage: return &self->m_texture;
    case kPicturePage: return &self->m_picture;
    default: return nullptr;
    }
}

void CFillSheet::SetFill(const FillRecord& fill)
{
    int page = kGradientPage;
    switch (fill.kind) {
    case FillRecord::kHatch: page = kHatchPage; break;
    case FillRecord::kPattern: page = kPatternPage; break;
    case FillRecord::kGradient: page = kGradientPage; break;
    case FillRecord::kTexture: page = kTexturePage; break;
    case FillRecord::kPicture: page = kPicturePage; break;
    default: page = -1; break;
    }
    if (page >= 0)
        GetFillPage(page)->SetFill(fill);
    SetActivePage(page >= 0 ? page : kGradientPage);
    // Set here too, so GetFill finds the right page even if no page has been activated yet.
    m_nLastPage = page >= 0 ? page : kGradientPage;
    for (int i = 0; i < kPageCount; ++i)
        GetFillPage(i)->SetModified(TRUE);
}

void CFillSheet::GetFill(FillRecord* pFill) const
{
    if (const CFillPage* pPage = GetFillPage(m_nLastPage))
        CDrawUtils::CopyFill(*pFill, pPage->m_fill);
}

// The pages' own OnOK sends nothing: the fill goes to the view once, from here.
void CFillSheet::OnApplyNow()
{
    // The sheet's standard Apply handling runs before the fill is sent.
    Default();
    m_bApplied = 1;
    if (CFillPage* pPage = GetFillPage(GetActiveIndex()))
        if (CWnd* pView = CPickerServices::Get().GetActiveView())
            pView->SendMessage(ColorMessages::kFillMessage, ColorMessages::kApplyFill,
                               reinterpret_cast<LPARAM>(&pPage->m_fill));
    for (int i = 0; i < kPageCount; ++i)
        GetFillPage(i)->SetModified(FALSE);
    // OK becomes Close and Cancel is disabled, since an applied fill can no longer be cancelled.
    SendMessage(PSM_CANCELTOCLOSE);
}
