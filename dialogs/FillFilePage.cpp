/*
 * Lets the user pick a picture file, keeps its path in the fill record and shows the picture. The
 * path in m_fill is the source: LoadRecordPicture builds m_pPicture from it, and ShowPicture
 * passes that to the sample. The page owns m_pPicture and deletes it on reload and on destruction.
 */
#include "dialogs/FillFilePage.h"

#include <cstring>

#include "model/SharedDib.h"
#include "platform/ui/FileDialog.h"

IMPLEMENT_DYNAMIC(CFillFilePage, CFillPage)

const char CFillFilePage::kFilter[] =
    "All Pictures(*.jpg;*.png;*.gif;*.bmp;*.tif;*.tga;*.pcx)|*.jpg;*.png;*.gif;*.bmp;*.tif;*.tga;*.pcx|"
    "JPEG(*.jpg)|*.jpg|PNG(*.png)|*.png|GIF(*.gif)|*.gif|BMP(*.bmp)|*.bmp|TIFF(*.tif)|*.tif|"
    "Targa(*.tga)|*.tga|PCX(*.pcx)|*.pcx||";

CFillFilePage::CFillFilePage(UINT nIDTemplate, LONG kind, const Ids& ids) : CFillPage(nIDTemplate, kind), m_ids(ids), m_nKind(kind)
{
}

CFillFilePage::~CFillFilePage() { delete m_pPicture; }

// Call ShowPicture after this, because the sample was given the pointer that is deleted here.
void CFillFilePage::LoadRecordPicture()
{
    delete m_pPicture;
    // Cleared first, so an empty path leaves null and not a freed pointer.
    m_pPicture = nullptr;
    if (m_fill.picturePath[0] != '\0')
        m_pPicture = new CSharedDib(m_fill.picturePath);
}

void CFillFilePage::ShowPicture()
{
    m_sample.SetPicture(m_pPicture);
    if (m_sample.IsWindow())
        m_sample.InvalidateRect(nullptr);
    SetDlgItemText(m_ids.path, m_fill.picturePath);
}

BOOL CFillFilePage::OnInitDialog()
{
    CFillPage::OnInitDialog();
    const CRect place = PlaceholderRect(m_ids.samplePlace);
    LoadRecordPicture();
    m_sample.SetPicture(m_pPicture);
    m_sample.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, place, this, static_cast<UINT>(m_ids.samplePlace));
    ShowPicture();
    SetModified(TRUE);
    return TRUE;
}

void CFillFilePage::SelectFile(const CString& folder)
{
    CFileDialog dialog(TRUE, "jpg", nullptr, OFN_HIDEREADONLY, kFilter, this);
    // The dialog structure only points at the folder's text, which must last until DoModal
    // returns.
    if (!folder.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    // A path the record cannot hold whole would name another file.
    if (path.IsEmpty() || path.GetLength() >= FillRecord::kPathSize)
        return;
    m_fill.FreeStopBlock();
    m_fill.kind = m_nKind;
    // Zeroing the array ends the path, since the length test admits at most kPathSize - 1
    // characters.
    std::memset(m_fill.picturePath, 0, sizeof(m_fill.picturePath));
    std::memcpy(m_fill.picturePath, path.GetString(), static_cast<size_t>(path.GetLength()));
    LoadRecordPicture();
    ShowPicture();
    UpdateData(FALSE);
    SetModified(TRUE);
}
