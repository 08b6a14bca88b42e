/*
 * Ties an OLE item to the drawing object that shows it. One half keeps that object's bounds, in
 * twips, in step with the item's extent, in HIMETRIC. The other half keeps a file as a package in
 * the item's storage and reads it anew through GetPackage when it is needed. DoVerb hands the file
 * to an outside program through m_pEdit; a save comes back through TakeSavedBytes, which remakes
 * the picture and calls OnChange, where the two halves meet and the bounds follow. The drawing
 * object may be null.
 */
#include "model/TelvaItem.h"

#include <cstring>

#include "model/EmbeddedPackage.h"
#include "model/PackageThumbnail.h"
#include "model/TelvaDoc.h"
#include "model/TelvaOleObj.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"
#include "platform/storage/Storage.h"
#include "platform/mfc/MemoryException.h"
#include "platform/ui/ExternalFileEdit.h"
#include "platform/ui/OleDataSource.h"
#include "platform/ui/PrivateFolder.h"
#include "platform/ui/UriList.h"
#include "platform/win/GlobalMemory.h"
#include "platform/win/RegisteredIds.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PackageFileName.h"
#include "platform/ui/WaitCursor.h"
#include "platform/win/Arithmetic.h"

// Serialization creates items without constructor arguments, which the two defaults in the header
// allow. Such an item starts with neither document nor drawing object, hence the null tests in the
// methods.
IMPLEMENT_SERIAL(CTelvaItem, COleClientItem, 1)

CTelvaItem::CTelvaItem(CTelvaDoc* pContainer, CTelvaOleObj* pDrawObject)
    : COleClientItem(pContainer), m_pDrawObject(pDrawObject)
{
}

CTelvaItem::~CTelvaItem()
{
    if (m_pDrawObject)
        m_pDrawObject->m_pItem = nullptr;
}

void CTelvaItem::Serialize(CArchive& ar)
{
    COleClientItem::Serialize(ar);
}

CTelvaDoc* CTelvaItem::GetContainer() const
{
    return m_pDocument && m_pDocument->IsKindOf(RUNTIME_CLASS(CTelvaDoc)) ? static_cast<CTelvaDoc*>(m_pDocument)
                                                                         : nullptr;
}

CObjectView* CTelvaItem::GetItemView() const
{
    return CTelvaDoc::GetActiveView();
}

void CTelvaItem::RedrawObject()
{
    if (m_pDrawObject)
        m_pDrawObject->Invalidate();
}

void CTelvaItem::OnChange(OLE_NOTIFICATION nCode, DWORD dwParam)
{
    COleClientItem::OnChange(nCode, dwParam);
    switch (nCode) {
    case OLE_CHANGED:
        // The extent is updated before the redraw, so that the object is invalidated with its new
        // bounds.
        UpdateExtent();
        RedrawObject();
        break;
    case OLE_CHANGED_STATE:
    case OLE_CHANGED_ASPECT:
        RedrawObject();
        break;
    default:
        break;
    }
}

void CTelvaItem::OnGetItemPosition(CRect& position)
{
    if (!m_pDrawObject)
        return;
    // Empty bounds are taken as not sized yet, and UpdateExtent may fill them from the item's
    // extent. Without a view, position stays in document coordinates.
    if (m_pDrawObject->m_rcBounds.IsRectEmpty())
        UpdateExtent();
    position = m_pDrawObject->m_rcBounds;
    if (CObjectView* pView = GetItemView())
        pView->DocToClientRect(position);
}

BOOL CTelvaItem::OnChangeItemPosition(const CRect& position)
{
    CObjectView* pView = GetItemView();
    if (!m_pDrawObject || !pView)
        return FALSE;
    CRect bounds = position;
    pView->ClientToDocRect(bounds);
    if (bounds != m_pDrawObject->m_rcBounds) {
        RedrawObject();
        m_pDrawObject->m_rcBounds = bounds;
        // The current extent is stored along with the new bounds, so that the next UpdateExtent
        // scales from this pair and keeps the size just given.
        CSize extent(0, 0);
        if (GetExtent(&extent, GetDrawAspect()))
            m_pDrawObject->m_sizeExtent = extent;
        RedrawObject();
        if (CTelvaDoc* pDoc = GetContainer())
            pDoc->SetModifiedFlag(TRUE);
    }
    return TRUE;
}

BOOL CTelvaItem::UpdateExtent()
{
    CSize extent(0, 0);
    if (!m_pDrawObject || !GetExtent(&extent, GetDrawAspect()))
        return FALSE;
    CSize& stored = m_pDrawObject->m_sizeExtent;
    if (extent == stored)
        return FALSE;
    CTelvaDoc* pDoc = GetContainer();
    if (pDoc)
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, this);
    CRect& bounds = m_pDrawObject->m_rcBounds;
    // The first extent sets the size and keeps the top left corner: 5080 by 2540 HIMETRIC gives
    // 2880 by 1440 twips.
    if (stored.cx == 0 && stored.cy == 0) {
        // HIMETRIC to twips: 1440 / 2540.
        bounds.right = bounds.left + MulDiv(extent.cx, 144, 254);
        bounds.bottom = bounds.top + MulDiv(extent.cy, 144, 254);
    } else if (!IsInPlaceActive() && stored.cx != 0 && stored.cy != 0) {
        // Later extents scale the bounds by new over old, which keeps a resized object's scale: a
        // width of 1000 becomes 2000 when the extent goes from 2540 to 5080. Here stored must
        // still hold the old extent, and the zero tests above keep it from being a zero divisor.
        bounds.right = bounds.left + MulDiv(bounds.Width(), extent.cx, stored.cx);
        bounds.bottom = bounds.top + MulDiv(bounds.Height(), extent.cy, stored.cy);
    }
    stored = extent;
    if (pDoc)
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, this);
    return TRUE;
}

BOOL CTelvaItem::ResetExtent()
{
    if (!m_pDrawObject)
        return FALSE;
    RedrawObject();
    // A zero extent sends UpdateExtent into its first-time branch, which drops earlier scaling and
    // sizes the object from the item's own extent.
    m_pDrawObject->m_sizeExtent = CSize(0, 0);
    return UpdateExtent();
}

void CTelvaItem::SetItemPosition(const CRect& bounds)
{
    if (!m_pDrawObject)
        return;
    RedrawObject();
    m_pDrawObject->m_rcBounds = bounds;
    RedrawObject();
    // No item is ever in place active here, so there is no in-place window to move.
}

// ---- The embedded (or linked) file ---------------------------------------------------------------

namespace telva_item_local {

HGLOBAL BlockOf(const std::vector<BYTE>& bytes)
{
    // An empty list still gets 1 byte, because a movable block of 0 bytes is created as discarded
    // and has no memory to lock. The caller owns the block.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.empty() ? 1 : bytes.size());
    if (block == nullptr)
        AfxThrowMemoryException();
    if (!bytes.empty())
        std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    return block;
}

CString NamedMessage(LPCSTR text, const CString& name)
{
    return "\"" + CPackageFileName::SafeBaseName(name) + "\"" + text;
}

}  // namespace telva_item_local

using namespace telva_item_local;

BOOL CTelvaItem::SetPackage(const CEmbeddedPackage& package)
{
    package.Write(GetItemStorage());
    m_bIconLabelKnown = FALSE;
    SetType(package.IsLinked() ? OT_LINK : OT_EMBEDDED);
    return RefreshPicture();
}

BOOL CTelvaItem::GetPackage(CEmbeddedPackage& package) const
{
    return CEmbeddedPackage::Read(const_cast<CTelvaItem*>(this)->GetItemStorage(), package);
}

BOOL CTelvaItem::HasPackage() const
{
    CEmbeddedPackage package;
    return GetPackage(package);
}

BOOL CTelvaItem::RefreshPicture()
{
    CEmbeddedPackage package;
    if (!GetPackage(package))
        return FALSE;
    CWaitCursor wait;
    CPackageThumbnail::Result picture = CPackageThumbnail::Make(package);
    // The type name is set before the picture is tested, so it follows the package even when no
    // picture can be made. In that case the earlier picture and extent stay.
    SetUserTypeName(package.GetTypeName());
    if (picture.kind == CPackageThumbnail::kNone)
        return FALSE;
    SetPicture(std::move(picture.dib));
    SetExtent(picture.extent);
    return TRUE;
}

CString CTelvaItem::GetIconLabel() const
{
    // The base class's label, used when there is no package, is cached as well. Code that changes
    // the package's name or type therefore has to clear the flag, as SetPackage and RenamePackage
    // do.
    if (!m_bIconLabelKnown) {
        CEmbeddedPackage package;
        m_strIconLabel = GetPackage(package) ? CPackageFileName::SafeBaseName(package.GetDisplayName()) + " (" +
                                                   package.GetTypeName() + ")"
                                             : COleClientItem::GetIconLabel();
        m_bIconLabelKnown = TRUE;
    }
    return m_strIconLabel;
}

BOOL CTelvaItem::DoVerb(LONG nVerb, CObjectView* /*pView*/)
{
    if (nVerb == kVerbHide)
        return FALSE;
    CEmbeddedPackage package;
    if (!GetPackage(package)) {
        AfxMessageBox(kNoFileMessage, MB_OK | MB_ICONINFORMATION);
        return FALSE;
    }
    // Tested before StartEdit, so a refused file gets no edit object and is not handed to a
    // program.
    if (package.IsRefusedToOpen()) {
        AfxMessageBox(NamedMessage(kRefusedMessage, package.GetDisplayName()), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // Opened again while open: the same copy, which may hold edits not yet taken back.
    if (!m_pEdit && !StartEdit(package)) {
        AfxMessageBox(NamedMessage(kNoOpenerMessage, package.GetDisplayName()), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (!m_pEdit->Open()) {
        CloseEdit();
        AfxMessageBox(NamedMessage(kNoOpenerMessage, package.GetDisplayName()), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // Only the hatching changes: opening a file to look at it leaves the document as it was.
    SetItemState(openState);
    RedrawObject();
    return TRUE;
}

BOOL CTelvaItem::StartEdit(const CEmbeddedPackage& package)
{
    // The callback keeps a plain pointer to this item. The item owns the edit object through
    // m_pEdit, which ties the callback's life to its own.
    auto saved = [this](std::vector<BYTE>& bytes) { TakeSavedBytes(bytes); };
    if (package.IsLinked())
        m_pEdit.reset(new CExternalFileEdit(package.m_strLinkPath, CEmbeddedPackage::kMaxContentBytes, saved));
    else
        m_pEdit.reset(new CExternalFileEdit(CPackageFileName::SafeBaseName(package.m_strName), package.m_content,
                                            CEmbeddedPackage::kMaxContentBytes, saved));
    if (!m_pEdit->IsValid()) {
        m_pEdit.reset();
        return FALSE;
    }
    return TRUE;
}

void CTelvaItem::TakeSavedBytes(std::vector<BYTE>& bytes)
{
    CEmbeddedPackage package;
    if (!GetPackage(package))
        return;
    // For a link the stored package holds the path and stays as it is; the picture alone is
    // remade. For an embedded file, bytes equal to the stored ones end the call before anything is
    // rewritten or redrawn.
    if (!package.IsLinked()) {
        if (bytes == package.m_content)
            return;
        package.m_content.swap(bytes);
        package.Write(GetItemStorage());
    }
    RefreshPicture();
    // As a server's save: the extent follows, the object is redrawn and the document changed.
    OnChange(OLE_CHANGED, 0);
}

CString CTelvaItem::GetEditedPath() const { return m_pEdit ? m_pEdit->GetPath() : CString(); }

void CTelvaItem::CheckEditedFile()
{
    if (m_pEdit)
        m_pEdit->CheckNow();
}

void CTelvaItem::CloseEdit()
{
    m_pEdit.reset();
    if (GetItemState() == openState) {
        SetItemState(loadedState);
        RedrawObject();
    }
}

BOOL CTelvaItem::RenamePackage(const CString& name)
{
    CEmbeddedPackage package;
    if (name.IsEmpty() || !GetPackage(package) || package.IsLinked())
        return FALSE;
    package.m_strName = name;
    package.Write(GetItemStorage());
    m_bIconLabelKnown = FALSE;
    SetUserTypeName(package.GetTypeName());
    return TRUE;
}

BOOL CTelvaItem::AddFileFormats(COleDataSource& source)
{
    CEmbeddedPackage package;
    if (!GetPackage(package))
        return FALSE;
    CString path = package.m_strLinkPath;
    if (!package.IsLinked()) {
        // A fresh copy each time: what was offered before may have been changed since.
        m_pCopyFolder.reset(new CPrivateFolder);
        // The folder is kept in a member because the formats carry just the path: the file still
        // has to exist when the receiver comes to read it.
        path = m_pCopyFolder->WriteFile(CPackageFileName::SafeBaseName(package.m_strName), package.m_content);
        if (path.IsEmpty())
            return FALSE;
    }
    std::vector<BYTE> list = CUriList::ListOf(path);
    source.CacheGlobalData(static_cast<CLIPFORMAT>(RegisterClipboardFormat(CUriList::kUriListFormat)), BlockOf(list));
    // The second format is the same list behind a first line "copy". sizeof counts the closing
    // zero, so 6 - 1 = 5 bytes are inserted. The first block is a copy of its own and does not
    // change with the list.
    const char verb[] = "copy\n";
    list.insert(list.begin(), verb, verb + sizeof verb - 1);
    source.CacheGlobalData(static_cast<CLIPFORMAT>(RegisterClipboardFormat(CUriList::kCopiedFilesFormat)),
                           BlockOf(list));
    return TRUE;
}

COleDataSource* CTelvaItem::OnGetClipboardData(BOOL /*bIncludeLink*/, LPPOINT /*lpOffset*/, LPSIZE /*lpSize*/)
{
    auto* pSource = new COleDataSource;
    try {
        // The result is not used: for an item without a file the caller still gets a data source,
        // but with no file formats in it.
        AddFileFormats(*pSource);
    } catch (...) {
        delete pSource;
        throw;
    }
    return pSource;
}
