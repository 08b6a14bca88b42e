/*
 * Edits a hatch fill through m_controls, which is built on pointers to the style and the two
 * colours in the page's own m_fill, so page and controls work on one record.
 */
#include "dialogs/FillHatch.h"

#include "platform/ui/ControlMapEntries.h"

IMPLEMENT_DYNCREATE(CFillHatch, CFillPage)

BEGIN_MESSAGE_MAP(CFillHatch, CFillPage)
    ON_COMMAND_RANGE(CFillHatch::kStyleArrow, CFillHatch::kStyleArrow, OnArrow)
    ON_COMMAND_RANGE(CFillHatch::kForeArrow, CFillHatch::kForeArrow, OnArrow)
    ON_COMMAND_RANGE(CFillHatch::kBackArrow, CFillHatch::kBackArrow, OnArrow)
END_MESSAGE_MAP()

CFillHatch::CFillHatch()
    : CFillPage(kTemplateId, FillRecord::kHatch),
      m_controls({kForeSample, kForeArrow, kBackSample, kBackArrow, kStyleSample, kStyleArrow, kSamplePlace},
                 &m_fill.subKind, &m_fill.secondColour, &m_fill.colour)
{
}

BOOL CFillHatch::OnInitDialog()
{
    CFillPage::OnInitDialog();
    m_controls.Create(this);
    SetModified(TRUE);
    return TRUE;
}

// Serves all three arrows, told apart by nId; the page is marked changed only when the controls
// report TRUE.
void CFillHatch::OnArrow(UINT nId)
{
    if (m_controls.OnArrow(this, static_cast<int>(nId)))
        SetModified(TRUE);
}
