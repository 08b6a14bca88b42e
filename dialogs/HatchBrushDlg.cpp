/*
 * Connects three arrow buttons to a shared CHatchControls, which works directly on this dialog's
 * style and colour fields through pointers. A choice therefore changes the fields at once, and
 * leaving the dialog afterwards does not put the old values back.
 */
#include "dialogs/HatchBrushDlg.h"

#include "platform/ui/ControlMapEntries.h"

BEGIN_MESSAGE_MAP(CHatchBrushDlg, CDialog)
    ON_COMMAND_RANGE(CHatchBrushDlg::kStyleArrow, CHatchBrushDlg::kStyleArrow, OnArrow)
    ON_COMMAND_RANGE(CHatchBrushDlg::kForeArrow, CHatchBrushDlg::kForeArrow, OnArrow)
    ON_COMMAND_RANGE(CHatchBrushDlg::kBackArrow, CHatchBrushDlg::kBackArrow, OnArrow)
END_MESSAGE_MAP()

CHatchBrushDlg::CHatchBrushDlg(CWnd* pParent)
    : CDialog(kTemplateId, pParent),
      m_controls({kForeSample, kForeArrow, kBackSample, kBackArrow, kStyleSample, kStyleArrow, kSamplePlace},
                 &m_nHatchStyle, &m_crForeground, &m_crBackground)
{
}

// The base's data exchange has nothing to set here.
BOOL CHatchBrushDlg::OnInitDialog()
{
    // Buttons can be subclassed only now that the template's controls exist.
    m_controls.Create(this);
    return TRUE;
}

void CHatchBrushDlg::OnArrow(UINT nId) { m_controls.OnArrow(this, static_cast<int>(nId)); }
