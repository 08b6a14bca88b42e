/*
 * Edits a pattern fill, with the foreground in secondColour and the background in colour. A pick
 * in the grid or a colour from a drop-down goes into m_fill first, then to the controls that show
 * it, and last the page is marked changed. The pattern's name is derived from subKind each time
 * and reaches the dialog through UpdateData.
 */
#include "dialogs/FillPattern.h"

#include "dialogs/ColorMessages.h"
#include "model/DrawPenBrush.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/DialogDataExchange.h"

IMPLEMENT_DYNCREATE(CFillPattern, CFillPage)

BEGIN_MESSAGE_MAP(CFillPattern, CFillPage)
    ON_MESSAGE(CGridPickerWnd::kPickedMessage, OnGridPicked)
    ON_BN_CLICKED(CFillPattern::kForeArrow, OnForeArrow)
    ON_BN_CLICKED(CFillPattern::kBackArrow, OnBackArrow)
END_MESSAGE_MAP()

CFillPattern::CFillPattern() : CFillPage(kTemplateId, FillRecord::kPattern) {}

void CFillPattern::DoDataExchange(CDataExchange* pDX)
{
    CFillPage::DoDataExchange(pDX);
    DDX_Text(pDX, kName, m_strName);
}

// Both ends are tested before the table is read: -1 and kPatternCount itself already give an empty
// name.
CString CFillPattern::PatternName() const
{
    const LONG index = m_fill.subKind;
    return index >= 0 && index < CDrawPenBrush::kPatternCount ? CString(CDrawPenBrush::PatternTable[index].name)
                                                              : CString();
}

BOOL CFillPattern::OnInitDialog()
{
    CFillPage::OnInitDialog();
    m_foreArrow.SubclassDlgItem(kForeArrow, this);
    m_foreArrow.SetKind(CColorButton::kDown);
    m_backArrow.SubclassDlgItem(kBackArrow, this);
    m_backArrow.SetKind(CColorButton::kDown);
    // The samples are subclassed before kSetSample is sent, because the plain dialog controls have
    // no handling for that message.
    m_foreSample.SubclassDlgItem(kForeSample, this);
    m_backSample.SubclassDlgItem(kBackSample, this);
    m_foreSample.SendMessage(ColorMessages::kSetSample, CSampleButton::kColor,
                             reinterpret_cast<LPARAM>(&m_fill.secondColour));
    m_backSample.SendMessage(ColorMessages::kSetSample, CSampleButton::kColor,
                             reinterpret_cast<LPARAM>(&m_fill.colour));
    // The grid takes over the placeholder's rectangle. Its selection and colours are set before
    // Create, so the first paint already shows the record.
    const CRect place = PlaceholderRect(kGridPlace);
    m_grid.SetupGrid(place, static_cast<int>(m_fill.subKind), ColorMessages::kFillMessage, kGridCode, FALSE);
    m_grid.SetForeColor(m_fill.secondColour);
    m_grid.SetBackColor(m_fill.colour);
    m_grid.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, place, this, kGridPlace);
    m_strName = PatternName();
    UpdateData(FALSE);
    SetModified(TRUE);
    return TRUE;
}

// The message's parameters are ignored: the pick is read from m_grid, which must have updated
// m_nSelection before it sends this.
LRESULT CFillPattern::OnGridPicked(WPARAM, LPARAM)
{
    m_fill.subKind = m_grid.m_nSelection;
    m_strName = PatternName();
    UpdateData(FALSE);
    SetModified(TRUE);
    return 1;
}

void CFillPattern::OnForeArrow()
{
    if (!ChooseColorAt(kForeArrow, &m_fill.secondColour))
        return;
    m_foreSample.SendMessage(ColorMessages::kSetSample, CSampleButton::kColor,
                             reinterpret_cast<LPARAM>(&m_fill.secondColour));
    // The grid is told of the colour separately from the sample, and repainted, or it would go on
    // showing the old one.
    m_grid.SetForeColor(m_fill.secondColour);
    m_grid.Invalidate();
    SetModified(TRUE);
}

void CFillPattern::OnBackArrow()
{
    if (!ChooseColorAt(kBackArrow, &m_fill.colour))
        return;
    m_backSample.SendMessage(ColorMessages::kSetSample, CSampleButton::kColor, reinterpret_cast<LPARAM>(&m_fill.colour));
    m_grid.SetBackColor(m_fill.colour);
    m_grid.Invalidate();
    SetModified(TRUE);
}
