/*
 * Keeps the fill record of one page and, on each activation, records the page's index in the
 * owning sheet, where CFillSheet::GetFill later uses it to pick the record to hand back.
 */
#include "dialogs/FillPage.h"

#include "core/DrawUtils.h"
#include "dialogs/FillChoices.h"
#include "dialogs/FillSheet.h"

IMPLEMENT_DYNAMIC(CFillPage, CPropertyPage)

CFillPage::CFillPage(UINT nIDTemplate, LONG kind) : CPropertyPage(nIDTemplate)
{
    m_fill.kind = kind;
    m_fill.colour = RGB(255, 255, 255);
    m_fill.secondColour = RGB(0, 0, 0);
    m_fill.gradientSteps = 50;
}

CFillPage::~CFillPage() { m_fill.FreeStopBlock(); }

void CFillPage::SetFill(const FillRecord& fill) { CDrawUtils::CopyFill(m_fill, fill); }

BOOL CFillPage::OnSetActive()
{
    m_bActive = 1;
    // Under a parent that is not a CFillSheet the cast gives null, and no index is recorded.
    if (auto* pSheet = dynamic_cast<CFillSheet*>(GetParent()))
        pSheet->m_nLastPage = pSheet->GetPageIndex(this);
    return CPropertyPage::OnSetActive();
}

BOOL CFillPage::OnKillActive()
{
    m_bActive = 0;
    return CPropertyPage::OnKillActive();
}

CRect CFillPage::PlaceholderRect(int nId) { return FillChoices::PlaceholderRect(this, nId); }

BOOL CFillPage::ChooseColorAt(int nId, COLORREF* pColour) { return FillChoices::ChooseColor(this, nId, pColour); }
