/*
 * Offers a picture file as the fill; the loading, the sample and the path come from CFillFilePage,
 * and this class adds the button and its click handler.
 */
#include "dialogs/FillPicture.h"

#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/DialogDataExchange.h"

IMPLEMENT_DYNCREATE(CFillPicture, CFillFilePage)

BEGIN_MESSAGE_MAP(CFillPicture, CFillFilePage)
    ON_BN_CLICKED(CFillPicture::kSelect, OnSelectPicture)
END_MESSAGE_MAP()

CFillPicture::CFillPicture() : CFillFilePage(kTemplateId, FillRecord::kPicture, {kSamplePlace, kPath, kSelect}) {}

void CFillPicture::DoDataExchange(CDataExchange* pDX)
{
    CFillFilePage::DoDataExchange(pDX);
    DDX_Control(pDX, kSelect, m_selectButton);
}

// The empty folder leaves the dialog's starting place alone.
void CFillPicture::OnSelectPicture() { SelectFile(CString()); }
