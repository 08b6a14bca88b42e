/*
 * Binds a host's hatch style and two colours to sample buttons, a preview window and three
 * drop-down arrows. Create attaches the controls and must run once the host's own controls exist.
 * After that OnArrow lets a drop-down write into the host's field and ShowValues passes the result
 * on. The pointers are kept, so the fields must outlive this object.
 */
#include "dialogs/HatchControls.h"

#include "dialogs/ColorMessages.h"
#include "dialogs/FillChoices.h"
#include "platform/ui/Wnd.h"

CHatchControls::CHatchControls(const Ids& ids, int* pStyle, COLORREF* pFore, COLORREF* pBack)
    : m_ids(ids), m_pStyle(pStyle), m_pFore(pFore), m_pBack(pBack)
{
}

void CHatchControls::Create(CWnd* pHost)
{
    for (CColorButton* pArrow : {&m_foreArrow, &m_backArrow, &m_styleArrow})
        pArrow->SetKind(CColorButton::kDown);
    m_foreArrow.SubclassDlgItem(m_ids.foreArrow, pHost);
    m_backArrow.SubclassDlgItem(m_ids.backArrow, pHost);
    m_styleArrow.SubclassDlgItem(m_ids.styleArrow, pHost);
    m_foreSample.SubclassDlgItem(m_ids.foreSample, pHost);
    m_backSample.SubclassDlgItem(m_ids.backSample, pHost);
    m_styleSample.SubclassDlgItem(m_ids.styleSample, pHost);
    // Values go in before the preview window is created, so its first paint already has them.
    ShowValues();
    m_sample.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, FillChoices::PlaceholderRect(pHost, m_ids.samplePlace),
                    pHost, static_cast<UINT>(m_ids.samplePlace));
}

void CHatchControls::ShowValues()
{
    // The sample buttons are sent the address of a field, but the preview takes copies, which is
    // why ShowValues must run again after a change.
    m_foreSample.SendMessage(ColorMessages::kSetSample, CSampleButton::kColor, reinterpret_cast<LPARAM>(m_pFore));
    m_backSample.SendMessage(ColorMessages::kSetSample, CSampleButton::kColor, reinterpret_cast<LPARAM>(m_pBack));
    m_styleSample.SendMessage(ColorMessages::kSetSample, CSampleButton::kHatch, reinterpret_cast<LPARAM>(m_pStyle));
    m_sample.SetHatchStyle(*m_pStyle);
    m_sample.SetForeColor(*m_pFore);
    m_sample.SetBackColor(*m_pBack);
}

BOOL CHatchControls::OnArrow(CWnd* pHost, int nArrowId)
{
    BOOL bChosen = FALSE;
    if (nArrowId == m_ids.foreArrow)
        bChosen = FillChoices::ChooseColor(pHost, m_ids.foreSample, m_pFore);
    else if (nArrowId == m_ids.backArrow)
        bChosen = FillChoices::ChooseColor(pHost, m_ids.backSample, m_pBack);
    else if (nArrowId == m_ids.styleArrow)
        bChosen = FillChoices::ChooseHatchStyle(pHost, m_ids.styleSample, m_pStyle);
    // Cancelled drop-downs and unknown ids end here with nothing repainted.
    if (!bChosen)
        return FALSE;
    ShowValues();
    if (m_sample.IsWindow()) {
        m_sample.InvalidateRect(nullptr);
        m_sample.UpdateWindow();
    }
    return TRUE;
}
