/*
 * Edits a copy of one paragraph style that the caller puts in m_style and m_strName before
 * DoModal. The buttons lead to further dialogs for parts of m_style, and confirmed paragraph and
 * list settings go into it at once, so cancelling this dialog does not take them back. The name
 * travels separately: OnOK reads it from the edit box, lets CheckName judge it and stores it in
 * m_strName, leaving m_style.name as it was.
 */
#include "dialogs/ParagraphStyleOptionsDlg.h"

#include <cstring>

#include "dialogs/BulletDlg.h"
#include "dialogs/NumberingDlg.h"
#include "dialogs/ParagraphDlg.h"
#include "dialogs/TextDialogServices.h"
#include "model/TelvaDoc.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

// Every value of a style is known: the Paragraph dialog opens with all of them.
const BOOL kStyleParagraphValid[12] = {TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE};

// The settings the Paragraph dialog carries, space after included although it has no field there.
// OnParagraph adds them to the style's mask.
constexpr DWORD kStyleParagraphDialogMask = ParaFormat::kMaskAlignment | ParaFormat::kMaskLeftIndent |
                                            ParaFormat::kMaskRightIndent | ParaFormat::kMaskFirstLineIndent |
                                            ParaFormat::kMaskSpaceBefore | ParaFormat::kMaskSpaceAfter;

}  // namespace

BEGIN_MESSAGE_MAP(CParagraphStyleOptionsDlg, CDialog)
    ON_BN_CLICKED(kCharacterButton, OnCharacter)
    ON_BN_CLICKED(kParagraphButton, OnParagraph)
    ON_BN_CLICKED(kBulletButton, OnBulletLists)
    ON_BN_CLICKED(kNumberingButton, OnNumberedLists)
END_MESSAGE_MAP()

CParagraphStyleOptionsDlg::CParagraphStyleOptionsDlg(const CTelvaDoc* pDocument, CWnd* pParent)
    : CDialog(kTemplateId, pParent), m_pDocument(pDocument)
{
}

BOOL CParagraphStyleOptionsDlg::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    // Kept so that CheckName accepts the style's own name, which the document would otherwise
    // report as taken.
    m_strOpeningName = m_style.name;
    if (auto* pEdit = static_cast<CEdit*>(GetDlgItem(kNameEdit)))
        pEdit->LimitText(kMaxNameLength);
    SetDlgItemText(kNameEdit, m_strName);
    if (CWnd* pCharacter = GetDlgItem(kCharacterButton))
        pCharacter->EnableWindow(CTextDialogServices::Get().CanChooseCharFormat());
    return result;
}

CString CParagraphStyleOptionsDlg::CheckName(const CString& name) const
{
    if (name.IsEmpty())
        return "A paragraph style needs a name.";
    // Without a document the name is checked for emptiness alone.
    if (m_pDocument != nullptr && name != m_strOpeningName && m_pDocument->FindParagraphStyle(name) != nullptr) {
        CString message;
        message.Format("There is already a paragraph style named \"%s\".", name.GetString());
        return message;
    }
    return CString();
}

void CParagraphStyleOptionsDlg::OnOK()
{
    CString name;
    GetDlgItemText(kNameEdit, name);
    // The edit's limit stops typing but not text set by the program, so a longer name is cut here,
    // before the check: the name checked is the name stored.
    if (name.GetLength() > kMaxNameLength)
        name = name.Left(kMaxNameLength);
    const CString refusal = CheckName(name);
    if (!refusal.IsEmpty()) {
        AfxMessageBox(refusal, MB_OK);
        if (CWnd* pEdit = GetDlgItem(kNameEdit))
            GotoDlgCtrl(pEdit);
        // Returning without CDialog::OnOK keeps the dialog open, with the focus back on the name.
        return;
    }
    m_strName = name;
    CDialog::OnOK();
}

void CParagraphStyleOptionsDlg::OnCharacter()
{
    CTextDialogServices::Get().ChooseCharFormat(this, m_style.character, "Character format samples");
}

void CParagraphStyleOptionsDlg::OnParagraph()
{
    // One unit serves both LoadFormat and StoreFormat, so amounts are converted back on the scale
    // they were shown in.
    const int unit = CTextDialogServices::Get().GetCurrentUnitTwips();
    CParagraphDlg dialog(this);
    dialog.LoadFormat(m_style.paragraph, kStyleParagraphValid, unit);
    if (dialog.DoModal() != IDOK)
        return;
    // StoreFormat replaces the mask with the values set in the dialog, so the old mask is saved
    // first; otherwise the style would lose its list bits.
    const DWORD kept = m_style.paragraph.mask;
    dialog.StoreFormat(m_style.paragraph, unit);
    m_style.paragraph.mask = kept | kStyleParagraphDialogMask;
}

void CParagraphStyleOptionsDlg::TakeListFormat(const ParaFormat& format)
{
    // The list dialogs mark only the list settings; what else the style sets stays set.
    const DWORD kept = m_style.paragraph.mask;
    m_style.paragraph = format;
    m_style.paragraph.mask |= kept;
}

void CParagraphStyleOptionsDlg::RunListDialog(CListFormatDlg& dialog)
{
    // The dialog needs the style's format before it opens. On Cancel neither the presets nor
    // m_style are touched here.
    dialog.SetParagraphFormat(m_style.paragraph);
    if (dialog.DoModal() != IDOK)
        return;
    dialog.SavePresets();
    TakeListFormat(dialog.m_format);
}

void CParagraphStyleOptionsDlg::OnBulletLists()
{
    CBulletDlg dialog(this);
    RunListDialog(dialog);
}

void CParagraphStyleOptionsDlg::OnNumberedLists()
{
    CNumberingDlg dialog(this);
    RunListDialog(dialog);
}
