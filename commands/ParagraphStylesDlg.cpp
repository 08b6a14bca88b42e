/*
 * Fills a list box from the active document's named styles and turns its buttons into calls on the
 * document and messages to the view. Each button's handler looks the document up again, since the
 * active window can change while the dialog stays open. List rows are tied to styles by name
 * alone: a handler reads the selected row's text and asks FindParagraphStyle for the record. Row 0
 * stands for no style, so only rows above 0 are looked up for applying or modifying.
 */
#include "commands/ParagraphStylesDlg.h"

#include "commands/FramePanels.h"
#include "commands/ParaStyleQuery.h"
#include "commands/TelvaView.h"
#include "core/DrawUtils.h"
#include "core/ParagraphStyle.h"
#include "dialogs/FixedText.h"
#include "dialogs/ParagraphStyleOptionsDlg.h"
#include "dialogs/TextDialogServices.h"
#include "model/TelvaDoc.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

// Taking the array by reference makes sizeof out the full 100 bytes; for a plain pointer it would
// be the pointer's size.
void StyleNameCopy(char (&out)[100], const CString& name)
{
    CFixedText::Copy(out, sizeof out, name.GetString());
}

ParagraphStyle StyleOfDefaults()
{
    CTextDialogServices& services = CTextDialogServices::Get();
    ParagraphStyle style;
    style.paragraph = services.GetDefaultParaFormat();
    style.character = services.GetDefaultCharFormat();
    return style;
}

}  // namespace

const char* const CParagraphStylesDlg::kNoStyleEntry = "[No Paragraph Style]";

BEGIN_MESSAGE_MAP(CParagraphStylesDlg, CDialog)
    ON_BN_CLICKED(kNewButton, OnNew)
    ON_BN_CLICKED(kModifyButton, OnModify)
    ON_BN_CLICKED(kDeleteButton, OnDelete)
    ON_BN_CLICKED(kApplyButton, OnApply)
    ON_LBN_DBLCLK(kStyleList, OnApply)
END_MESSAGE_MAP()

CParagraphStylesDlg::CParagraphStylesDlg(CWnd* pParent) : CDialog(kTemplateId, pParent) {}

BOOL CParagraphStylesDlg::CreateModeless()
{
    return CDialog::Create(kTemplateId, m_pParentWnd);
}

CTelvaView* CParagraphStylesDlg::ActiveView() const
{
    // When m_activeView is set its answer is final: a null from it does not fall back to the
    // frame's view.
    if (m_activeView)
        return m_activeView();
    CFramePanels* pPanels = CFramePanels::Find();
    return pPanels != nullptr ? pPanels->GetActiveView() : nullptr;
}

CTelvaDoc* CParagraphStylesDlg::ActiveDocument() const
{
    CTelvaView* pView = ActiveView();
    return pView != nullptr ? pView->GetDocument() : nullptr;
}

BOOL CParagraphStylesDlg::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    FillStyleList(ActiveDocument());
    return result;
}

void CParagraphStylesDlg::OnCancel()
{
    // The base class is not called, because its EndDialog is meant for modal dialogs.
    ShowWindow(SW_HIDE);
}

// ---- The list -----------------------------------------------------------------------------

void CParagraphStylesDlg::FillStyleList(CTelvaDoc* pDoc)
{
    auto* pList = static_cast<CListBox*>(GetDlgItem(kStyleList));
    // Without a document the list keeps the rows it had.
    if (pDoc == nullptr || pList == nullptr)
        return;
    pList->ResetContent();
    pList->AddString(kNoStyleEntry);
    for (INT_PTR i = 0; i < pDoc->m_paragraphStyles.GetSize(); ++i) {
        const auto* pStyle = static_cast<const ParagraphStyle*>(pDoc->m_paragraphStyles[i]);
        // Rows are found again by their text, so a style without a name gets no row.
        if (pStyle->name[0] != '\0')
            pList->AddString(pStyle->name);
    }
    SelectCurrentStyle();
}

void CParagraphStylesDlg::SelectCurrentStyle()
{
    CTelvaView* pView = ActiveView();
    auto* pList = static_cast<CListBox*>(GetDlgItem(kStyleList));
    if (pView == nullptr || pList == nullptr || pView->GetSelection().IsEmpty())
        return;
    ParaStyleQuery query;
    // SendMessage returns only after the view has handled the message, so the query can live on
    // the stack and be read right after.
    pView->SendMessage(CTelvaView::kQueryParaStyleMessage, 1, reinterpret_cast<LPARAM>(&query));
    // Without an answer, or with mixed styles in the text, no row is marked.
    if (!query.answered || !query.sameStyle) {
        pList->SetCurSel(-1);
        return;
    }
    if (query.style.name[0] == '\0') {
        pList->SetCurSel(0);
        return;
    }
    CTelvaDoc* pDoc = pView->GetDocument();
    if (pDoc == nullptr || pDoc->FindParagraphStyle(query.style.name) == nullptr)
        return;
    // The search begins after row 0 and reaches that row last, and the test for entry > 0 then
    // keeps a named style from marking the no-style row.
    const int entry = pList->FindStringExact(0, query.style.name);
    if (entry > 0)
        pList->SetCurSel(entry);
}

int CParagraphStylesDlg::SelectedIndex() const
{
    auto* pList = static_cast<CListBox*>(const_cast<CParagraphStylesDlg*>(this)->GetDlgItem(kStyleList));
    return pList != nullptr ? pList->GetCurSel() : -1;
}

void CParagraphStylesDlg::FocusList()
{
    if (CWnd* pList = GetDlgItem(kStyleList))
        pList->SetFocus();
}

BOOL CParagraphStylesDlg::GetSelectedName(CString& name)
{
    const int index = SelectedIndex();
    if (index < 0) {
        FocusList();
        return FALSE;
    }
    static_cast<CListBox*>(GetDlgItem(kStyleList))->GetText(index, name);
    return TRUE;
}

// With Style 1 and Style 3 in the document, n = 1 is taken and Style 2 is returned: gaps are
// filled before higher numbers.
CString CParagraphStylesDlg::FreeStyleName(const CTelvaDoc& doc)
{
    for (int n = 1; n <= kLastStyleNumber; ++n) {
        CString name;
        name.Format("Style %d", n);
        if (doc.FindParagraphStyle(name) == nullptr)
            return name;
    }
    return CString();
}

// ---- The buttons --------------------------------------------------------------------------

void CParagraphStylesDlg::OnNew()
{
    CTelvaDoc* pDoc = ActiveDocument();
    if (pDoc == nullptr)
        return;
    const CString name = FreeStyleName(*pDoc);
    if (name.IsEmpty()) {
        // Another style under a taken name could never be found again.
        AfxMessageBox("Every style name from Style 1 to Style 9999 is taken; rename or delete a style first.", MB_OK);
        return;
    }
    auto* pStyle = new ParagraphStyle(StyleOfDefaults());
    CTelvaView* pView = ActiveView();
    if (pView != nullptr && pView->GetSelection().GetCount() == 1) {
        // The paragraph format is asked for only while text is being edited. After a failed query
        // the defaults are written again, so nothing the query left in the record is kept.
        if (!pView->IsTextEditing() || !pView->GetSelParaFormat(pStyle->paragraph))
            pStyle->paragraph = CTextDialogServices::Get().GetDefaultParaFormat();
        if (!pView->GetSelCharFormat(pStyle->character))
            pStyle->character = CTextDialogServices::Get().GetDefaultCharFormat();
    }
    StyleNameCopy(pStyle->name, name);
    // The record is complete, name included, before the document gets it; this handler does not
    // delete it.
    pDoc->AddParagraphStyle(pStyle);
    pDoc->RefreshParagraphStyles();
    FillStyleList(pDoc);
}

void CParagraphStylesDlg::OnDelete()
{
    CString name;
    if (!GetSelectedName(name))
        return;
    // The no-style row has no record behind it, so there is nothing to delete.
    if (SelectedIndex() == 0) {
        FocusList();
        return;
    }
    CTelvaView* pView = ActiveView();
    CTelvaDoc* pDoc = ActiveDocument();
    if (pView == nullptr || pDoc == nullptr)
        return;
    if (pView->IsTextEditing())
        pView->PrepareFirstSelected();
    // A name the document does not hold deletes nothing, and the list is still refilled.
    if (ParagraphStyle* pStyle = pDoc->FindParagraphStyle(name))
        pDoc->DeleteParagraphStyle(pStyle);
    FillStyleList(pDoc);
}

void CParagraphStylesDlg::OnApply()
{
    CString name;
    if (!GetSelectedName(name))
        return;
    CTelvaView* pView = ActiveView();
    CTelvaDoc* pDoc = ActiveDocument();
    if (pView == nullptr || pDoc == nullptr)
        return;
    const ParagraphStyle* pStyle = SelectedIndex() > 0 ? pDoc->FindParagraphStyle(name) : nullptr;
    // No style: an unnamed record of the default formats takes the style away.
    const ParagraphStyle sent = pStyle != nullptr ? *pStyle : StyleOfDefaults();
    // The view gets the address of a local copy, which lasts long enough because the message is
    // handled before SendMessage returns.
    pView->SendMessage(CTelvaView::kApplyParaStyleMessage, 1, reinterpret_cast<LPARAM>(&sent));
}

void CParagraphStylesDlg::OnModify()
{
    CString name;
    if (!GetSelectedName(name))
        return;
    CTelvaDoc* pDoc = ActiveDocument();
    ParagraphStyle* pStored = pDoc != nullptr && SelectedIndex() > 0 ? pDoc->FindParagraphStyle(name) : nullptr;
    if (pStored == nullptr)
        return;
    CParagraphStyleOptionsDlg options(pDoc, this);
    // The dialog edits a copy, so without OK this handler leaves the stored style untouched.
    options.m_style = *pStored;
    options.m_strName = name;
    if (options.DoModal() != IDOK)
        return;
    ParagraphStyle changed = options.m_style;
    // The name is edited apart from the style, in m_strName, and must be put back before the
    // comparison below.
    StyleNameCopy(changed.name, options.m_strName);
    // Must come before the stored record is overwritten, because the document is given the old and
    // the new style together. An unchanged or unused style skips this step.
    if (!CDrawUtils::IsSameParaStyle(changed, *pStored) && pDoc->IsParagraphStyleUsed(pStored))
        pDoc->ModifyParagraphStyle(&changed, pStored);
    *pStored = changed;
    auto* pList = static_cast<CListBox*>(GetDlgItem(kStyleList));
    const int index = SelectedIndex();
    if (pList != nullptr && index > 0) {
        // A list box cannot change a row's text in place, so the row is deleted and inserted at
        // the same index. Deleting it drops the selection, which is then set again.
        pList->DeleteString(static_cast<UINT>(index));
        pList->InsertString(index, changed.name);
        pList->SetCurSel(index);
    }
}
