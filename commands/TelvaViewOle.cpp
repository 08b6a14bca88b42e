// The view as a container of embedded and linked files: Insert New Object, Paste Special and
// Paste Link of a file list, files dropped from a file manager, Reset Size, Display as Icon,
// Change Source and the object's properties. Every new object is recorded as a "Paste item".
#include "commands/TelvaView.h"

#include "app/res/resource.h"
#include "dialogs/ObjectPropertiesDlg.h"
#include "dialogs/PasteFormatDlg.h"
#include "model/EmbeddedPackage.h"
#include "model/MakeUndoRecord.h"
#include "model/PackageThumbnail.h"
#include "model/TelvaDoc.h"
#include "model/TelvaItem.h"
#include "model/TelvaOleObj.h"
#include "model/ViewUpdateHint.h"
#include "platform/res/FrameworkIds.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OleDataObject.h"
#include "platform/ui/PackageFileName.h"
#include "platform/ui/UriList.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WinApp.h"
#include "platform/win/GlobalMemory.h"
#include "platform/win/RegisteredIds.h"
#include "undo/UndoPasteItem.h"

namespace telva_view_ole_local {

constexpr UINT kFailedToCreateString = 102;
constexpr int kStaggerStep = 140;
const CPoint kDefaultPastePoint(144, 144);
const char kAnyFileFilter[] = "All Files (*.*)|*.*||";

// Registering a name again gives the same id, so callers may ask each time instead of keeping the
// value.
UINT FormatOf(LPCSTR name) { return RegisterClipboardFormat(name); }

// Copies one format out of the data object. A null object, an absent format and a failed lock all
// give an empty vector, which callers take as "not there".
std::vector<BYTE> FormatBytes(COleDataObject* pData, UINT format)
{
    std::vector<BYTE> bytes;
    HGLOBAL block = pData ? pData->GetGlobalData(static_cast<CLIPFORMAT>(format)) : nullptr;
    if (block == nullptr)
        return bytes;
    if (const void* locked = GlobalLock(block)) {
        // GlobalSize can be larger than the size first asked for, so the copy may end in padding
        // bytes.
        bytes.assign(static_cast<const BYTE*>(locked), static_cast<const BYTE*>(locked) + GlobalSize(block));
        GlobalUnlock(block);
    }
    // The block from GetGlobalData belongs to the caller, so it is freed even when the lock
    // failed.
    GlobalFree(block);
    return bytes;
}

// A package of bytes the clipboard holds that are no file of their own.
CEmbeddedPackage PackageOfBytes(const char* name, std::vector<BYTE> bytes)
{
    CEmbeddedPackage package;
    package.m_strName = name;
    package.m_content = std::move(bytes);
    return package;
}

// Text from the clipboard as a UTF-8 text file, without the terminating zero of its block.
std::vector<BYTE> TextFileBytes(COleDataObject* pData)
{
    std::vector<BYTE> bytes = FormatBytes(pData, FormatOf("text/plain"));
    if (bytes.empty())
        bytes = FormatBytes(pData, CF_TEXT);
    // Strips every trailing zero, not just one, because the block may be padded: "ab" followed by
    // three zeros becomes two bytes.
    while (!bytes.empty() && bytes.back() == 0)
        bytes.pop_back();
    return bytes;
}

// The forms Paste Special offers, in this order, each when the clipboard holds it.
enum PasteForm { kPasteNative, kPasteFiles, kPastePicture, kPasteText, kPasteFormCount };
// Indexed by PasteForm, so the order here must match the enum.
const char* const kPasteFormNames[kPasteFormCount] = {
    "Quillomark Object", "Files as embedded objects", "PNG picture as an embedded file", "Text as an embedded text file"};

// Asks the data object itself. For files it reads and parses the list, so a list that yields no
// local file is not offered.
BOOL OffersForm(COleDataObject* pData, int form, UINT nativeFormat)
{
    switch (form) {
    case kPasteNative: return pData->IsDataAvailable(static_cast<CLIPFORMAT>(nativeFormat));
    case kPasteFiles: return !CTelvaView::OfferedFiles(pData).empty();
    case kPastePicture: return pData->IsDataAvailable(static_cast<CLIPFORMAT>(FormatOf("image/png")));
    case kPasteText: return pData->IsDataAvailable(CF_TEXT);
    default: return FALSE;
    }
}

// The same by the formats' names alone, which costs no copy of the data.
BOOL ClipboardHasForm(int form, UINT nativeFormat)
{
    // May say yes where OffersForm says no, for example for a file list without a local file;
    // OnEditPasteSpecial then finds no form and returns without a dialog.
    switch (form) {
    case kPasteNative: return IsClipboardFormatAvailable(nativeFormat);
    case kPasteFiles:
        return IsClipboardFormatAvailable(FormatOf(CUriList::kUriListFormat)) ||
               IsClipboardFormatAvailable(FormatOf(CUriList::kCopiedFilesFormat));
    case kPastePicture: return IsClipboardFormatAvailable(FormatOf("image/png"));
    case kPasteText: return IsClipboardFormatAvailable(CF_TEXT);
    default: return FALSE;
    }
}

// The comparison is case sensitive, so the extension must come in upper case, as DropFiles gets it
// from UpperExtension.
BOOL IsDocumentExtension(const CString& extension) { return extension == "QMK"; }

BOOL IsImportedExtension(const CString& extension)
{
    return extension == "TXT" || CPackageThumbnail::IsPictureExtension(extension);
}

}  // namespace telva_view_ole_local

using namespace telva_view_ole_local;

namespace telva_view_ole_local {

// A new object pasted without a point moves on while another object has exactly its place.
void StaggerNewItem(CTelvaDoc* pDoc, CTelvaOleObj* pNew)
{
    CObList shown;
    pDoc->GetVisibleObjects(shown);
    // Passes repeat until one makes no move, since a step may land on an object already checked.
    // With others listed at 284,284 and then 144,144, all of one size, a new object at 144,144
    // moves to 284,284 in the first pass and to 424,424 in the second; the third changes nothing.
    for (BOOL bMoved = TRUE; bMoved;) {
        bMoved = FALSE;
        for (POSITION pos = shown.GetHeadPosition(); pos;) {
            auto* pObj = static_cast<CTelvaObj*>(shown.GetNext(pos));
            // The whole rectangle is compared, so an object with the same corner but another size
            // does not push the new one on.
            if (pObj != pNew && pObj->IsOleObject() && pObj->m_rcBounds == pNew->m_rcBounds) {
                pNew->m_rcBounds.OffsetRect(kStaggerStep, kStaggerStep);
                bMoved = TRUE;
            }
        }
    }
}

}  // namespace telva_view_ole_local

// ---- Making the objects ------------------------------------------------------------------------

CTelvaOleObj* CTelvaView::GetSelectedOleObject()
{
    if (!IsSingleOleSelection())
        return nullptr;
    CTelvaObj* pObj = GetFirstSelected();
    // The class is checked before the downcast; callers must expect null both here and when the
    // selection is not a single OLE object.
    return pObj->IsKindOf(RUNTIME_CLASS(CTelvaOleObj)) ? static_cast<CTelvaOleObj*>(pObj) : nullptr;
}

// Reads the file into a package, or makes a link to it if bLink is set, and passes it to
// AddPackageObject. A file that can't be read is reported here, before the document is touched,
// and gives null.
CTelvaOleObj* CTelvaView::EmbedFile(const CString& path, BOOL bLink, const CPoint* pPoint, BOOL bStagger)
{
    CEmbeddedPackage package;
    if (!CEmbeddedPackage::FromFile(path, bLink, package)) {
        AfxMessageBox(kFailedToCreateString);
        return nullptr;
    }
    return AddPackageObject(package, pPoint, bStagger);
}

// Builds the object and its item completely before adding them to the document, then makes the
// object the sole selection and pushes its undo record. Returns null without a document or when
// the item refuses the package.
CTelvaOleObj* CTelvaView::AddPackageObject(const CEmbeddedPackage& package, const CPoint* pPoint, BOOL bStagger)
{
    CTelvaDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return nullptr;
    CWaitCursor wait;
    CRect rect = GetInsertRect();
    rect.NormalizeRect();
    // Keeps the size and moves the top left corner onto the point: a corner at 100,50 and a point
    // of 144,144 give a shift of 44,94. The rectangle is normalized first so that TopLeft is the
    // true corner.
    if (pPoint)
        rect.OffsetRect(*pPoint - rect.TopLeft());
    auto* pObj = new CTelvaOleObj(rect);
    pObj->m_pDocument = pDoc;
    auto* pItem = new CTelvaItem(pDoc, pObj);
    pObj->m_pItem = pItem;
    if (!pItem->SetPackage(package)) {
        // The object is not yet in the document or the selection, so deleting it is all the
        // cleanup needed.
        delete pObj;   // deletes the item, which leaves nothing in the document's file
        AfxMessageBox(kFailedToCreateString);
        return nullptr;
    }
    // Comes before staggering, which compares full rectangles and so needs the final size.
    pItem->UpdateExtent();
    if (bStagger)
        StaggerNewItem(pDoc, pObj);

    // Done before the undo record is made, so the record gets the tool in force after the switch.
    if (GetCurrentTool() != kSelectTool)
        ChangeTool(GetCurrentTool(), kSelectTool);
    // The old selection must be invalidated and sent to the views while the list still holds it;
    // after RemoveAll its objects can no longer be found from here.
    InvalidateStoredSelection();
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_selection);
    m_selection.RemoveAll();
    pDoc->Add(pObj);
    AddOleSelection(pObj, TRUE);
    m_rcSelection = GetSelectionRect();
    // Made once the selection holds the new object alone, since the record is built from that
    // list.
    auto* pRecord = MakeUndoRecord<CUndoPasteItem>(*pDoc, GetCurrentTool(), &m_selection);
    pRecord->m_pItem = pObj;
    pRecord->m_bInDocument = 1;
    pDoc->GetUndoStack().Push(pRecord);
    pDoc->SetModifiedFlag(TRUE);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_selection);
    return pObj;
}


// ---- Insert New Object -------------------------------------------------------------------------

void CTelvaView::OnInsertObject()
{
    // The selection is dropped before the dialog opens, so it stays empty if the user cancels.
    if (!m_selection.IsEmpty()) {
        InvalidateStoredSelection();
        m_selection.RemoveAll();
    }
    CFileDialog dialog(TRUE, nullptr, "", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kAnyFileFilter, this);
    dialog.m_ofn.lpstrTitle = "Insert New Object";
    if (dialog.DoModal() != IDOK)
        return;
    EmbedFile(dialog.GetPathName(), FALSE, nullptr);
}

// ---- Files offered by the clipboard or a drop --------------------------------------------------

std::vector<CString> CTelvaView::OfferedFiles(COleDataObject* pDataObject)
{
    // The URI list takes precedence. The second format is read only when the first has no bytes,
    // not when the first merely names no local files.
    std::vector<BYTE> list = FormatBytes(pDataObject, FormatOf(CUriList::kUriListFormat));
    if (!list.empty())
        return CUriList::LocalFiles(list.data(), list.size());
    list = FormatBytes(pDataObject, FormatOf(CUriList::kCopiedFilesFormat));
    return CUriList::CopiedFiles(list.data(), list.size());
}

// Sorts each file by extension: documents are opened, text and pictures imported, and the rest
// embedded or linked at the drop point. Returns TRUE if at least one file was taken.
BOOL CTelvaView::DropFiles(const std::vector<CString>& files, CPoint point, BOOL bLink)
{
    BOOL bTaken = FALSE;
    CPoint at = point;
    for (const CString& path : files) {
        const CString extension = CPackageFileName::UpperExtension(path);
        if (IsDocumentExtension(extension)) {
            if (CWinApp* pApp = AfxGetApp())
                bTaken = pApp->OpenDocumentFile(path) != nullptr || bTaken;
        } else if (IsImportedExtension(extension)) {
            // The call stands before bTaken so that short-circuiting can't skip a file after an
            // earlier one succeeded.
            bTaken = ImportFile(path) || bTaken;
        } else if (EmbedFile(path, bLink, &at) != nullptr) {
            // Only embedded files advance the point. With a drop at 500,300, an embedded file, a
            // text file and another embedded file put the two objects at 500,300 and 640,440.
            at.Offset(kStaggerStep, kStaggerStep);
            bTaken = TRUE;
        }
    }
    return bTaken;
}

// Unlike DropFiles, this makes an object of every file whatever its extension, pictures and
// documents included.
BOOL CTelvaView::PasteFileObjects(COleDataObject* pDataObject, BOOL bLink)
{
    BOOL bPasted = FALSE;
    CPoint at = kDefaultPastePoint;
    for (const CString& path : OfferedFiles(pDataObject))
        if (CTelvaOleObj* pObj = EmbedFile(path, bLink, &at, TRUE)) {
            // Continues from where the object really landed, as staggering may have moved it. If
            // 144,144 was taken and it went to 284,284, the next one starts at 424,424.
            at = pObj->m_rcBounds.TopLeft() + CSize(kStaggerStep, kStaggerStep);
            bPasted = TRUE;
        }
    return bPasted;
}

// ---- Paste Special -----------------------------------------------------------------------------

void CTelvaView::OnEditPasteSpecial()
{
    COleDataObject data;
    if (!data.AttachClipboard())
        return;
    CPasteFormatDlg dialog(this);
    // Maps dialog rows back to forms, because absent forms leave no gap in the list. With only
    // files and text on the clipboard it holds 1 and 3, so row 1 means kPasteText.
    std::vector<int> forms;
    for (int form = 0; form < kPasteFormCount; ++form)
        if (OffersForm(&data, form, s_cfQuillomarkObject)) {
            forms.push_back(form);
            dialog.m_choices.push_back(kPasteFormNames[form]);
        }
    // The choice is range checked because it indexes forms below.
    if (forms.empty() || dialog.DoModal() != IDOK || dialog.m_nChoice < 0 ||
        dialog.m_nChoice >= static_cast<int>(forms.size()))
        return;
    switch (forms[static_cast<size_t>(dialog.m_nChoice)]) {
    case kPasteNative: OnEditPaste(); break;
    case kPasteFiles: PasteFileObjects(&data, FALSE); break;
    case kPastePicture:
        AddPackageObject(PackageOfBytes("picture.png", FormatBytes(&data, FormatOf("image/png"))), &kDefaultPastePoint,
                         TRUE);
        break;
    case kPasteText: AddPackageObject(PackageOfBytes("text.txt", TextFileBytes(&data)), &kDefaultPastePoint, TRUE); break;
    default: break;
    }
}

void CTelvaView::OnUpdateEditPasteSpecial(CCmdUI* pCmdUI)
{
    BOOL bAny = FALSE;
    // Stops at the first form found; during text editing the loop never runs and the command is
    // disabled.
    for (int form = 0; form < kPasteFormCount && !bAny && !IsTextEditing(); ++form)
        bAny = ClipboardHasForm(form, s_cfQuillomarkObject);
    pCmdUI->Enable(bAny);
}

// The native format is not looked at for kPasteFiles, so 0 will do.
BOOL CTelvaView::ClipboardOffersFiles() { return ClipboardHasForm(kPasteFiles, 0); }

// "Only" refers to the native format: if that is present the answer is FALSE, while text or a
// picture beside the file list makes no difference.
BOOL CTelvaView::OffersFilesOnly(COleDataObject* pDataObject)
{
    return pDataObject && !pDataObject->IsDataAvailable(static_cast<CLIPFORMAT>(s_cfQuillomarkObject)) &&
           (pDataObject->IsDataAvailable(static_cast<CLIPFORMAT>(FormatOf(CUriList::kUriListFormat))) ||
            pDataObject->IsDataAvailable(static_cast<CLIPFORMAT>(FormatOf(CUriList::kCopiedFilesFormat))));
}

// ---- Reset Size, Display as Icon, Change Source, Properties ------------------------------------

void CTelvaView::OnItemResetSize()
{
    CTelvaOleObj* pObj = GetSelectedOleObject();
    if (!pObj || !pObj->m_pItem)
        return;
    // The old tracker area is invalidated before ResetExtent, as m_rcSelection is then replaced by
    // the new bounds.
    InvalidateTrackerRect(m_rcSelection);
    pObj->m_pItem->ResetExtent();
    m_rcSelection = pObj->m_rcBounds;
    CTelvaDoc* pDoc = GetDocument();
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObject, pObj);
    pDoc->SetModifiedFlag(TRUE);
}

void CTelvaView::OnDisplayAsIcon()
{
    CTelvaOleObj* pObj = GetSelectedOleObject();
    if (!pObj || !pObj->m_pItem)
        return;
    // Sets the icon view and never toggles it; OnObjectProperties can switch back to the content
    // view.
    pObj->m_pItem->SetDrawAspect(DVASPECT_ICON);
    pObj->Invalidate();
}

void CTelvaView::OnUpdateDisplayAsIcon(CCmdUI* pCmdUI)
{
    CTelvaOleObj* pObj = GetSelectedOleObject();
    pCmdUI->Enable(pObj != nullptr);
    pCmdUI->SetCheck(pObj && pObj->m_pItem && pObj->m_pItem->GetDrawAspect() == DVASPECT_ICON ? 1 : 0);
}

void CTelvaView::OnEditChangeSource()
{
    CTelvaOleObj* pObj = GetSelectedOleObject();
    // An embedded object has no source to change, so only links get past this point.
    if (!pObj || !pObj->m_pItem || pObj->m_pItem->GetType() != OT_LINK)
        return;
    CFileDialog dialog(TRUE, nullptr, "", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kAnyFileFilter, this);
    dialog.m_ofn.lpstrTitle = "Change Source";
    if (dialog.DoModal() == IDOK) {
        CEmbeddedPackage package;
        if (CEmbeddedPackage::FromFile(dialog.GetPathName(), TRUE, package)) {
            // Invalidated before and after the swap, because the new source may give the object
            // another extent and both areas need redrawing.
            pObj->Invalidate();
            // An edit still open works on the old source, so it is closed before the package is
            // replaced.
            pObj->m_pItem->CloseEdit();
            pObj->m_pItem->SetPackage(package);
            pObj->m_pItem->UpdateExtent();
            pObj->Invalidate();
        } else {
            AfxMessageBox(kFailedToCreateString);
        }
    }
    GetDocument()->SetModifiedFlag(TRUE);
    m_rcSelection = pObj->m_rcBounds;
}

void CTelvaView::OnUpdateEditChangeSource(CCmdUI* pCmdUI)
{
    CTelvaOleObj* pObj = GetSelectedOleObject();
    pCmdUI->Enable(pObj && pObj->m_pItem && pObj->m_pItem->GetType() == OT_LINK);
}

void CTelvaView::OnObjectProperties()
{
    CTelvaOleObj* pObj = GetSelectedOleObject();
    if (!pObj || !pObj->m_pItem)
        return;
    CTelvaItem* pItem = pObj->m_pItem;
    CEmbeddedPackage package;
    // An item without a package shows its user type name for both name and type, and the name
    // can't be edited.
    const BOOL bPackage = pItem->GetPackage(package);
    CObjectPropertiesDlg dialog(this);
    dialog.m_strName = bPackage ? package.GetDisplayName() : pItem->GetUserTypeName();
    dialog.m_strType = bPackage ? package.GetTypeName() : pItem->GetUserTypeName();
    dialog.m_bNameEditable = bPackage && !package.IsLinked();
    if (bPackage) {
        std::vector<BYTE> bytes;
        // Bytes that can't be read show as size 0 and don't keep the dialog from opening.
        dialog.m_nBytes = package.GetBytes(bytes) ? static_cast<ULONGLONG>(bytes.size()) : 0;
        dialog.m_strLocation = package.IsLinked() ? package.m_strLinkPath : CString("Embedded in the document");
    }
    dialog.m_bDisplayAsIcon = pItem->GetDrawAspect() == DVASPECT_ICON;
    if (dialog.DoModal() != IDOK)
        return;
    BOOL bChanged = FALSE;
    // An emptied name field keeps the old name.
    if (dialog.m_bNameEditable && !dialog.m_strName.IsEmpty() && dialog.m_strName != package.m_strName)
        bChanged = pItem->RenamePackage(dialog.m_strName);
    const int aspect = dialog.m_bDisplayAsIcon ? DVASPECT_ICON : DVASPECT_CONTENT;
    if (aspect != pItem->GetDrawAspect()) {
        pItem->SetDrawAspect(aspect);
        bChanged = TRUE;
    }
    // Confirming without a change leaves the document's modified flag alone.
    if (!bChanged)
        return;
    pObj->Invalidate();
    GetDocument()->SetModifiedFlag(TRUE);
}

void CTelvaView::OnUpdateObjectProperties(CCmdUI* pCmdUI) { pCmdUI->Enable(GetSelectedOleObject() != nullptr); }
