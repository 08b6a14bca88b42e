// File > Export to pictures and plain text, File > Import of pictures and text, Insert Picture.
#include "commands/TelvaView.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "app/res/resource.h"
#include "commands/CommandSettings.h"
#include "dialogs/BitmapExportDlg.h"
#include "dialogs/TextExportDlg.h"
#include "dialogs/TransparentColorDlg.h"
#include "export/ExportFileTarget.h"
#include "imaging/Image.h"
#include "model/DrawnExtent.h"
#include "model/HiddenObjects.h"
#include "model/Page.h"
#include "model/SharedDib.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ViewUpdateHint.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/File.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/CmdUI.h"
#include "platform/res/FrameworkIds.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WinApp.h"
#include "platform/win/CodePage.h"
#include "platform/win/FileSystem.h"
#include "text/artistic/ArtisticTextBlock.h"
#include "platform/win/GlobalMemory.h"
#include "platform/win/NativePath.h"
#include "text/frame/TextFrame.h"

namespace {

constexpr int kImportTwipsPerInch = 1440;
// Side, in client pixels, of the square a newly imported object starts with; it is converted to
// document units before use.
constexpr int kPlacementPixels = 200;
constexpr int kArchiveBuffer = 4096;
// Used when there are no command settings to ask. It is in document units, like the rectangles it
// is added to.
constexpr int kDefaultExportPad = 80;
// Bounds the search for a free temporary name, so a folder full of leftovers can't keep the export
// looping.
constexpr int kTemporaryAttempts = 100;

const char kGraphicFilter[] =
    "JPEG (*.jpg)|*.jpg|AI(*.ai)|*.ai|EPS(*.eps)|*.eps|PDF(*.PDF)|*.PDF|GIF (*.gif)|*.gif|BMP (*.bmp)|*.bmp|"
    "PNG (*.png)|*.png|TIFF (*.tif)|*.tif|PCX (*.PCX)|*.PCX|Targa (*.tga)|*.tga|Text (*.TXT)|*.TXT|";
// Offered when nothing on the page can be exported as a picture; it lists text first, so that is
// the type the dialog starts with.
const char kTextFirstFilter[] =
    "Text (*.TXT)|*.TXT|AI(*.ai)|*.ai|EPS(*.eps)|*.eps|PDF(*.PDF)|*.PDF|JPEG(*.jpg)|*.jpg|PNG(*.png)|*.png|"
    "GIF (*.gif)|*.gif|BMP(*.bmp)|*.bmp|TIFF (*.tif)|*.tif|Targa(*.tga)|*.tga|PCX(*.pcx)|*.pcx||";
const char kImportFilter[] =
    "All Pictures(*.jpg;*.jpeg;*.png;*.gif;*.bmp;*.tif;*.tga;*.pcx;*.txt)|"
    "*.jpg;*.jpeg;*.png;*.gif;*.bmp;*.tif;*.tga;*.pcx;*.txt|JPEG(*.jpg)|*.jpg|PNG(*.png)|*.png|"
    "GIF (*.gif)|*.gif|BMP(*.bmp)|*.bmp|TIFF (*.tif)|*.tif|Targa(*.tga)|*.tga|PCX(*.pcx)|*.pcx|Text(*.txt)|*.txt||";
// Upper case, because the comparison is exact and UpperExtension delivers capitals.
const char* const kPictureExtensions[] = {"BMP", "GIF", "JPG", "JPEG", "PCX", "TGA", "PNG", "TIF"};

// The dot counts only after the last separator. "/x/photo.Jpg" gives "JPG", while "/x.old/photo"
// gives an empty string, as does a name with neither dot nor separator, where both searches return
// -1.
CString UpperExtension(const CString& path)
{
    const int dot = path.ReverseFind('.');
    const int separator = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    CString extension = dot > separator ? path.Mid(dot + 1) : CString();
    extension.MakeUpper();
    return extension;
}

// A path in a message: program text.
CString Shown(const CString& path) { return DisplayPath(path.GetString()).c_str(); }

// "/x/a.png" gives "/x". A bare name, or a file directly under the root, gives an empty string,
// which the dialogs take as no remembered folder.
CString FolderOf(const CString& path)
{
    const int separator = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    return separator > 0 ? path.Left(separator) : CString();
}

// A file beside the target that becomes the target only when it is complete; removed otherwise.
class TemporaryTarget {
public:
    explicit TemporaryTarget(const CString& target) : m_target(target)
    {
        // A refusal leaves m_temporary empty. IsValid() is then false, and neither Commit nor the
        // destructor touches the disk.
        if (!CExportFileTarget::CheckReplaceable(target, m_error))
            return;
        // Beside the target and ending in its name, so that the codec the extension names writes it.
        const int separator = std::max(target.ReverseFind('/'), target.ReverseFind('\\'));
        // Keeps its trailing separator so that the name can simply be appended. The temporary file
        // has to be in the target's own folder, as a rename can't cross file systems.
        const CString folder = separator >= 0 ? target.Left(separator + 1) : CString();
        const CString name = separator >= 0 ? target.Mid(separator + 1) : target;
        for (int attempt = 0; attempt < kTemporaryAttempts && m_temporary.IsEmpty(); ++attempt) {
            CString candidate;
            // For "/x/a.png" in process 321 the first candidate is "/x/~qm321-0-a.png". The
            // process number keeps two running programs apart, the attempt number several
            // leftovers of one.
            candidate.Format("%s~qm%d-%d-%s", static_cast<LPCSTR>(folder), static_cast<int>(::getpid()), attempt,
                             static_cast<LPCSTR>(name));
            // O_EXCL makes the call fail if the name exists, so no other file is ever overwritten.
            // The empty file reserves the name and is closed at once; the writers open it again by
            // its path.
            const int fd = ::open(NativePath(candidate).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            if (fd >= 0) {
                ::close(fd);
                // Ends the loop, whose condition asks for an empty name.
                m_temporary = candidate;
            } else if (errno != EEXIST) {
                // Only a taken name is worth another attempt. A missing folder or a lack of
                // permission would fail the same way each time, so the reason is kept and the
                // search ends.
                m_error.Format("Cannot create a file in the folder of %s: %s", Shown(target).GetString(),
                               std::strerror(errno));
                break;
            }
        }
    }
    ~TemporaryTarget()
    {
        // Covers every way out without a successful Commit: a cancelled dialog, a write error or a
        // failed rename. The old target is still in place then.
        if (!m_bCommitted && !m_temporary.IsEmpty())
            DeleteFile(m_temporary);
    }
    // A second owner of the same name would delete the file while the first still needs it.
    TemporaryTarget(const TemporaryTarget&) = delete;
    TemporaryTarget& operator=(const TemporaryTarget&) = delete;

    BOOL IsValid() const { return !m_temporary.IsEmpty(); }
    const CString& Path() const { return m_temporary; }
    // Renames the written file over the target, which keeps the mode and owner the replaced file had.
    BOOL Commit()
    {
        // Call this only after the writer has closed the file; otherwise buffered data could be
        // missing from what is renamed.
        if (m_temporary.IsEmpty())
            return FALSE;
        // The temporary file was made with mode 0600. Its mode is set before the rename, so the
        // target never appears under its own name with the narrower rights.
        CExportFileTarget::TakeOverMode(NativePath(m_temporary).c_str(), NativePath(m_target).c_str());
        // On one file system the rename replaces the target in a single step: another program sees
        // either the old file or the finished new one.
        if (std::rename(NativePath(m_temporary).c_str(), NativePath(m_target).c_str()) != 0) {
            NoteWriteFailure(errno);
            return FALSE;
        }
        m_bCommitted = TRUE;
        return TRUE;
    }
    // What went wrong while the temporary file was written, from the error the system gave.
    void NoteWriteFailure(int errnum)
    {
        // The first error stays, as later ones tend to follow from it. An errnum of 0 means the
        // system reported nothing, so the message blames the encoding instead.
        if (m_error.IsEmpty())
            m_error.Format("Cannot write %s: %s", Shown(m_target).GetString(),
                           errnum ? std::strerror(errnum) : "the data could not be encoded");
    }
    void NoteFailure(const CString& why)
    {
        if (m_error.IsEmpty())
            m_error = why;
    }
    // Why nothing was written, naming the file.
    CString Failure() const
    {
        // m_error can still be empty here, for example when all the temporary names were taken, so
        // there is a general text to fall back on.
        return m_error.IsEmpty() ? "The file " + Shown(m_target) + " could not be written." : m_error;
    }

private:
    CString m_target;
    // Empty as long as no file has been made; validity and the clean-up both depend on that.
    CString m_temporary;
    CString m_error;
    BOOL m_bCommitted = FALSE;
};

void ReportExportFailure(const TemporaryTarget& target)
{
    AfxMessageBox(target.Failure() + "\nNothing was exported.", MB_OK | MB_ICONEXCLAMATION);
}

// The linked pictures among the objects (groups searched through) whose files are not on disk,
// each named once: they export as their placeholders.
void AddMissingPictures(const CObList& objects, CStringArray& missing)
{
    CObArray flat;
    for (POSITION pos = objects.GetHeadPosition(); pos;)
        static_cast<CTelvaObj*>(objects.GetNext(pos))->AddToArray(flat);
    for (INT_PTR i = 0; i < flat.GetSize(); ++i) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(flat[i]);
        CString path;
        // Skips whatever isn't missing: objects that show no picture, pictures that give no file
        // name, and files whose attributes can be read, which is the test for being on disk.
        if (!(pObj->IsKindOf(RUNTIME_CLASS(CImage)) || pObj->HasPictureFill()) || !pObj->GetFillFileName(path) ||
            path.IsEmpty() || GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES)
            continue;
        // The list is shared by all calls of one export, so a picture used on several pages is
        // still named once. Paths are compared letter by letter.
        BOOL known = FALSE;
        for (INT_PTR k = 0; k < missing.GetSize() && !known; ++k)
            known = missing[k] == path;
        if (!known)
            missing.Add(path);
    }
}

// Says once, after an export, which linked pictures it showed as placeholders.
void ReportMissingPictures(const CStringArray& missing)
{
    if (missing.GetSize() == 0)
        return;
    CString text = missing.GetSize() == 1 ? "This linked picture was not found; the export shows its placeholder:"
                                          : "These linked pictures were not found; the export shows their placeholders:";
    for (INT_PTR i = 0; i < missing.GetSize(); ++i)
        text += "\n" + Shown(missing[i]);
    AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
}

// The master the current page shows, as the screen finds it.
CPage* FindExportedMaster(CTelvaDoc* pDoc)
{
    const CPage* pPage = pDoc->GetCurrentPage();
    // An empty name and the name "[None]" both stand for a page without a master.
    if (!pPage || pPage->m_strMasterName.IsEmpty() || pPage->m_strMasterName == "[None]")
        return nullptr;
    return pDoc->FindMaster(pPage->m_strMasterName, pDoc->ValidateCurrentPage());
}

// A single-page master lives at the left page's place; behind a right-hand page of a facing
// document it stands a page width over, as the screen draws it, for as long as this lives.
class MasterPlacement {
public:
    // The shift is worked out once and kept, so the destructor moves the objects back by exactly
    // the same amount. A null master gives a shift of 0 and is never touched.
    MasterPlacement(CTelvaDoc* pDoc, CPage* pMaster) : m_pMaster(pMaster), m_dx(ShiftOf(pDoc, pMaster))
    {
        if (m_dx)
            m_pMaster->OffsetObjects(m_dx, 0);
    }
    ~MasterPlacement()
    {
        if (m_dx)
            m_pMaster->OffsetObjects(-m_dx, 0);
    }
    // How far the master stands over from its own place behind the current page.
    static int ShiftOf(CTelvaDoc* pDoc, const CPage* pMaster)
    {
        // With a page width of 12240, a single-page master behind a right-hand page of a facing
        // document gets 12240; behind a left-hand page, or in a document without facing pages, it
        // gets 0. DrawExportBitmap uses the same figure without moving any object.
        return pMaster && pDoc->m_bFacingPages && pMaster->m_nKind == 1 &&
                       !CTelvaDoc::IsLeftPage(pDoc->ValidateCurrentPage())
                   ? pDoc->GetPageSize().cx
                   : 0;
    }
    // A copy would shift the master back a second time when it is destroyed.
    MasterPlacement(const MasterPlacement&) = delete;
    MasterPlacement& operator=(const MasterPlacement&) = delete;

private:
    CPage* m_pMaster;
    int m_dx;
};

BOOL IsPictureExtension(const CString& extension)
{
    for (const char* known : kPictureExtensions)
        if (extension == known)
            return TRUE;
    return FALSE;
}

// The pixels per metre of a resolution in dots per inch, as the picture headers state it.
LONG PelsPerMetre(int dpi) { return static_cast<LONG>(dpi * 1000.0 / 25.4); }

void SetHeaderResolution(HGLOBAL hDib, int dpiX, int dpiY)
{
    auto* pHeader = static_cast<BITMAPINFOHEADER*>(GlobalLock(hDib));
    if (!pHeader)
        return;
    // The smaller, older bitmap header has no resolution fields, and writing them would spoil the
    // data behind it. For 300 dpi the value is 300 * 1000 / 25.4 = 11811, its fraction dropped.
    if (pHeader->biSize >= sizeof(BITMAPINFOHEADER)) {
        pHeader->biXPelsPerMeter = PelsPerMetre(dpiX);
        pHeader->biYPelsPerMeter = PelsPerMetre(dpiY);
    }
    GlobalUnlock(hDib);
}

// The index of the colour in an 8-bit picture's table; -1 when it is not there.
int FindTableIndex(HGLOBAL hDib, COLORREF colour)
{
    const void* pDib = GlobalLock(hDib);
    if (!pDib)
        return -1;
    int found = -1;
    // Deeper pictures are not searched, so they give -1, as does a handle that can't be locked.
    if (CSharedDib::DIBBitCount(pDib) <= 8) {
        const auto* pHeader = static_cast<const BITMAPINFOHEADER*>(pDib);
        // The colour table begins right after the header, whose length the header itself states.
        const auto* pTable = reinterpret_cast<const RGBQUAD*>(static_cast<const BYTE*>(pDib) + pHeader->biSize);
        const DWORD count = CSharedDib::DIBNumColors(pDib);
        // Stops at the first match, so a colour entered twice gives its lower index. Each entry is
        // rebuilt with RGB because the table stores its bytes in another order than a COLORREF.
        for (DWORD i = 0; i < count && found < 0; ++i)
            if (RGB(pTable[i].rgbRed, pTable[i].rgbGreen, pTable[i].rgbBlue) == colour)
                found = static_cast<int>(i);
    }
    GlobalUnlock(hDib);
    return found;
}

// The objects that lie on the current page, in the order the view draws them. On a facing
// spread they are taken from both pages' lists, since an object drawn across the fold stays in
// the list of the page it was drawn on; the document is not reassigned for an export.
void CollectPageObjects(CTelvaDoc* pDoc, CObList& list)
{
    CObList shown;
    pDoc->GetVisibleObjects(shown);
    const CRect frame = pDoc->GetCurrentPageFrame();
    for (POSITION pos = shown.GetHeadPosition(); pos;) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(shown.GetNext(pos));
        // Objects are added at the tail in the order they are met, which keeps the stacking order
        // of the visible list.
        if (CTelvaDoc::LiesOn(pObj, frame))
            list.AddTail(pObj);
    }
}

// The box of the objects' bounds; a line's bounds of no height count as well.
CRect BoundsOf(const CObList& list)
{
    CRect area(0, 0, 0, 0);
    BOOL bFirst = TRUE;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CRect bounds = static_cast<const CTelvaObj*>(list.GetNext(pos))->m_rcBounds;
        bounds.NormalizeRect();
        // The first object replaces the starting rectangle; joined to it instead, every box would
        // stretch to the document's origin.
        if (bFirst) {
            area = bounds;
            bFirst = FALSE;
            continue;
        }
        // Done edge by edge because UnionRect passes over empty rectangles: a level line from (0,
        // 100) to (500, 100) has no height and would be lost. An empty list gives a rectangle of
        // zeros.
        area.left = std::min(area.left, bounds.left);
        area.top = std::min(area.top, bounds.top);
        area.right = std::max(area.right, bounds.right);
        area.bottom = std::max(area.bottom, bounds.bottom);
    }
    return area;
}

}  // namespace

// ---- Commands -------------------------------------------------------------------------------------

CString& CTelvaView::ExportFolder()
{
    // One string for all views, empty at first. Callers assign through the returned reference to
    // remember a folder.
    static CString folder;
    return folder;
}

CString& CTelvaView::ImportFolder()
{
    // Kept apart from the export folder, so using one dialog doesn't move the other.
    static CString folder;
    return folder;
}

void CTelvaView::OnUpdateFileExport(CCmdUI* pCmdUI)
{
    const CTelvaDoc* pDoc = GetDocument();
    pCmdUI->Enable(pDoc && !pDoc->m_bMasterMode);
}

void CTelvaView::OnUpdateFileImport(CCmdUI* /*pCmdUI*/) {}

void CTelvaView::OnInsertPicture() { ChangeTool(GetCurrentTool(), kPictureTool); }

void CTelvaView::OnFileExport()
{
    const BOOL bGraphic = HasExportableObjects();
    CFileDialog dialog(FALSE, "jpg", "UNTITLED_1", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       bGraphic ? kGraphicFilter : kTextFirstFilter, this);
    // The folder is remembered as a setting; the process's current folder is left alone.
    const CString folder = ExportFolder();
    // The dialog structure holds only a pointer to the text, so folder is a local copy that has to
    // live until DoModal has returned.
    if (bGraphic && !folder.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    if (path.IsEmpty())
        return;
    ExportFolder() = FolderOf(path);
    ExportToFile(path);
}

BOOL CTelvaView::ExportToFile(const CString& path)
{
    const CString extension = UpperExtension(path);
    if (extension == "TXT")
        return ExportTextFile(path);
    // The vector formats have their own writer. What is neither text nor one of these, an unknown
    // extension included, goes on to the picture export below.
    if (extension == "AI" || extension == "PDF" || extension == "EPS") {
        if (!ExportVectorFile(path, extension))
            return FALSE;
        CStringArray missing;
        // The search for a PDF covers all pages and masters; for the other two formats it covers
        // the objects now visible.
        MissingExportedPictures(extension == "PDF", FALSE, missing);
        ReportMissingPictures(missing);
        return TRUE;
    }
    return ExportPictureFile(path, extension);
}

void CTelvaView::MissingExportedPictures(BOOL bAllPages, BOOL bSelectedOnly, CStringArray& missing)
{
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    CObList objects;
    // The selection takes precedence: with bSelectedOnly set, bAllPages is not looked at.
    if (bSelectedOnly) {
        AddMissingPictures(m_selection, missing);
    } else if (bAllPages) {
        // Two rounds over the same loop, first the pages and then the masters, each with its own
        // count.
        for (int bMaster = 0; bMaster <= 1; ++bMaster) {
            const INT_PTR count = bMaster ? pDoc->m_masters.GetSize() : pDoc->m_pages.GetSize();
            for (INT_PTR i = 0; i < count; ++i) {
                // Emptied for each page, so that no object is looked at again with the next one.
                objects.RemoveAll();
                pDoc->GetPageObjects(objects, static_cast<int>(i), bMaster);
                AddMissingPictures(objects, missing);
            }
        }
    } else {
        pDoc->GetVisibleObjects(objects);
        AddMissingPictures(objects, missing);
    }
}

// ---- Text export ----------------------------------------------------------------------------------

BOOL CTelvaView::ExportTextFile(const CString& path)
{
    // The file is created only after OK, so Cancel leaves an existing file as it was.
    CTextExportDlg dialog(this);
    // Starts on the selection if there is one; the user can still change the scope in the dialog.
    dialog.m_nScope = m_selection.IsEmpty() ? CTextExportDlg::kWholeDocument : CTextExportDlg::kSelectedObjects;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    return WriteTextFile(path, dialog.m_nScope == CTextExportDlg::kSelectedObjects);
}

BOOL CTelvaView::WriteTextFile(const CString& path, BOOL bSelectedOnly)
{
    CTelvaDoc* pDoc = GetDocument();
    // Made before anything is checked, so that every failure below ends in the one report at the
    // bottom, with this object's reason.
    TemporaryTarget target(path);
    BOOL bWritten = FALSE;
    if (pDoc && target.IsValid()) {
        CFile file;
        // Cleared first, so that an error left over from an earlier call isn't reported as the
        // reason for this one.
        errno = 0;
        if (!file.Open(target.Path(), CFile::modeCreate | CFile::modeWrite)) {
            target.NoteWriteFailure(errno);
        } else {
            try {
                CArchive ar(&file, CArchive::store, kArchiveBuffer);
                // A null object stands for the whole document. Of a selection only its first
                // object is written, and a request for the selection with nothing selected falls
                // back to the whole document.
                const CTelvaObj* pObj = bSelectedOnly && !m_selection.IsEmpty()
                                            ? static_cast<CTelvaObj*>(m_selection.GetHead())
                                            : nullptr;
                // Artistic text writes its own characters; the whole document's follow its stories.
                if (!CArtisticTextBlock::WritePlainTextOf(ar, pObj))
                    pDoc->ExportText(ar, pObj);
                if (!pObj)
                    CArtisticTextBlock::WritePagesPlainText(ar, *pDoc);
                // The order matters: closing the archive flushes its buffer into the file, closing
                // the file finishes the data on disk, and only then may Commit rename it. An
                // exception on the way skips the Commit and leaves the old target alone.
                ar.Close();
                file.Close();
                bWritten = target.Commit();
            } catch (CException* e) {
                e->Delete();
                target.NoteWriteFailure(errno);
            }
        }
    }
    if (!bWritten)
        ReportExportFailure(target);
    return bWritten;
}

// ---- Picture export -------------------------------------------------------------------------------

CRect CTelvaView::GetExportSelectionArea()
{
    CCommandSettings* pSettings = CCommandSettings::Find();
    const int pad = pSettings ? pSettings->GetBitmapExportPad() : kDefaultExportPad;
    CRect area = m_rcSelection;
    // Normalised before it is enlarged, since adding the margin to a rectangle with swapped edges
    // would shrink it. The margin goes on each side: with 80, a width of 1000 becomes 1160.
    area.NormalizeRect();
    area.InflateRect(pad, pad);
    return area;
}

CRect CTelvaView::GetExportPageArea()
{
    CCommandSettings* pSettings = CCommandSettings::Find();
    const int pad = pSettings ? pSettings->GetBitmapExportPad() : kDefaultExportPad;
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc)
        return CRect();
    CObList objects;
    CollectPageObjects(pDoc, objects);
    CRect area = BoundsOf(objects);
    if (CPage* pMaster = FindExportedMaster(pDoc)) {
        // Moves the master to where the current page shows it while its contents are measured, and
        // back again at the end of this block.
        const MasterPlacement placed(pDoc, pMaster);
        CRect master = pDoc->GetPageContentRect(pMaster);
        master.NormalizeRect();
        if (area.IsRectEmpty())
            area = master;
        else if (!master.IsRectEmpty())
            area.UnionRect(&area, &master);
    }
    // Added even when the page is empty: with a margin of 80 and no master the area becomes a
    // square from -80 to 80, so it still has a size.
    area.InflateRect(pad, pad);
    return area;
}

BOOL CTelvaView::ExportPictureFile(const CString& path, const CString& extension)
{
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc)
        return FALSE;
    // Only a GIF is offered transparency, and the choices are masked with this again below, so
    // leftover dialog values can't reach another format.
    const BOOL bGif = extension == "GIF";
    const BOOL bSelection = !m_selection.IsEmpty();
    const CRect selectionArea = bSelection ? GetExportSelectionArea() : CRect();
    // Needed even when something is selected, as the dialog holds both areas for switching between
    // them.
    const CRect pageArea = GetExportPageArea();
    CBitmapExportDlg dialog(this);
    dialog.SetExportArea(bSelection ? selectionArea : pageArea, path, SelectionHasSpecialFill());
    dialog.m_rcAll = pageArea;
    dialog.m_rcSelection = selectionArea;
    dialog.m_strFileType = extension;
    dialog.m_bSelectedOnly = bSelection;
    dialog.m_bShowTransparency = bGif;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    CRasterExportParams params;
    params.nPixelWidth = dialog.m_nPixelWidth;
    params.nPixelHeight = dialog.m_nPixelHeight;
    params.nResolutionX = params.nResolutionY = dialog.m_nResolution;
    params.nColorMode = dialog.m_nColorMode;
    // Full colour is written with 24 bits a pixel; every other colour mode goes through an 8-bit
    // colour table.
    params.nBitCount = params.nColorMode == CRasterExportParams::kRgbColor ? 24 : 8;
    // The dialog's answer counts only if there was a selection, otherwise the picture would come
    // out empty.
    params.bSelectedOnly = dialog.m_bSelectedOnly && bSelection;
    params.rcExport = dialog.m_rcExport;
    params.bTransparentBackground = bGif && dialog.m_bTransparentBackground;
    params.bPickTransparentColor = bGif && dialog.m_bPickTransparentColor;
    if (!WritePictureFile(path, params, params.bPickTransparentColor))
        return FALSE;
    CStringArray missing;
    MissingExportedPictures(FALSE, params.bSelectedOnly, missing);
    ReportMissingPictures(missing);
    return TRUE;
}

void CTelvaView::DrawSelectedVisibleObjects(CDC* pDC)
{
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    CObList shown;
    pDoc->GetVisibleObjects(shown);
    // Goes through the visible objects instead of the selection, because the order of picking
    // needn't be the stacking order. A selected object that isn't visible is left out.
    for (POSITION pos = shown.GetHeadPosition(); pos;) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(shown.GetNext(pos));
        if (m_selection.Find(pObj))
            pObj->Draw(pDC, this);
    }
}

void CTelvaView::DrawObjectList(CDC* pDC, CObList* pList)
{
    std::vector<CTelvaObj*> objects;
    objects.reserve(static_cast<size_t>(pList->GetCount()));
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        objects.push_back(static_cast<CTelvaObj*>(pList->GetNext(pos)));
    // Objects wholly under a later object's fill would be painted over pixel for pixel.
    std::vector<bool> hidden;
    CRect clip;
    // The hidden objects are worked out against the clip box, so this is done only when the DC
    // reports a real region; an empty clip or an error leaves the list empty.
    const int clipKind = pDC->GetClipBox(&clip);
    if (CHiddenObjects::AppliesTo(pDC, this) && (clipKind == SIMPLEREGION || clipKind == COMPLEXREGION))
        hidden = CHiddenObjects::Find(objects, clip, CDrawnExtent::PixelReach(pDC), [](CTelvaObj*) { return true; });
    // An empty list means nothing was worked out, and the size test then lets every object be
    // drawn.
    for (size_t i = 0; i < objects.size(); ++i)
        if (i >= hidden.size() || !hidden[i])
            objects[i]->Draw(pDC, this);
}

BOOL CTelvaView::DrawExportBitmap(CBitmap& bitmap, const CRasterExportParams& params, COLORREF background)
{
    // The picture is a printer's page at the export's resolution: the page's objects draw into it
    // exactly as they print, whatever the screen and the window show.
    CDC memDC;
    if (!memDC.CreateRasterOutputDC(params.nResolutionX, params.nResolutionY) ||
        !bitmap.CreateBitmap(params.nPixelWidth, params.nPixelHeight, 1, 24, nullptr))
        return FALSE;
    CBitmap* pOldBitmap = memDC.SelectObject(&bitmap);
    // Comes before OnPrepareDC because the size is in pixels; under the document's mapping the
    // same numbers would cover a different area.
    memDC.FillSolidRect(0, 0, params.nPixelWidth, params.nPixelHeight, background);
    OnPrepareDC(&memDC);
    CTelvaDoc* pDoc = GetDocument();
    // Mapped from the page's corner as the printer maps it, with the area's corner moved to
    // pixel (0, 0) by whole pixels: every point then rounds to the pixel it prints on, which a
    // window origin at the area's corner would not always give.
    const CRect area(params.rcExport);
    const CPoint corner = pDoc ? pDoc->GetCurrentPageFrame().TopLeft() : area.TopLeft();
    memDC.SetWindowOrg(corner);
    CPoint start = area.TopLeft();
    // If the area's corner comes out at pixel (150, 75), the viewport origin becomes (-150, -75)
    // and that pixel moves to (0, 0). The page's own rounding stays as it was.
    memDC.LPtoDP(&start);
    memDC.SetViewportOrg(-start.x, -start.y);
    if (params.bSelectedOnly) {
        DrawSelectedVisibleObjects(&memDC);
    } else if (pDoc) {
        // The master is drawn first, so the page's objects lie on top of it. Without a master its
        // list stays empty and draws nothing.
        CObList master, page;
        CPage* pMaster = FindExportedMaster(pDoc);
        if (pMaster)
            pMaster->AppendObjectsTo(&master);
        CollectPageObjects(pDoc, page);
        // A single-page master lives at the left page's place; behind a right-hand page it is
        // drawn a page width over through the origin, as the printer draws it.
        const int masterShift = MasterPlacement::ShiftOf(pDoc, pMaster);
        // Lowering the window origin moves the drawing to the right: with a shift of 12240, a
        // master object at x = 0 appears at 12240. The origin must be set back before the page is
        // drawn.
        memDC.SetWindowOrg(corner.x - masterShift, corner.y);
        DrawObjectList(&memDC, &master);
        memDC.SetWindowOrg(corner);
        DrawObjectList(&memDC, &page);
    }
    // The bitmap has to leave the DC before the caller reads its pixels, since GDI doesn't allow
    // that while it is selected.
    memDC.SelectObject(pOldBitmap);
    return TRUE;
}

// Gives null on failure; otherwise the caller owns the picture and must delete it.
CSharedDib* CTelvaView::RenderExportPicture(const CRasterExportParams& params, COLORREF background)
{
    if (params.nPixelWidth <= 0 || params.nPixelHeight <= 0 || params.nResolutionX <= 0 || params.nResolutionY <= 0)
        return nullptr;
    // The view's own resolution and flags are replaced while the export draws and put back further
    // down. There must be no return in between, or the view would go on working with the export's
    // settings.
    const RenderSettings savedMapping = m_renderSettings;
    m_renderSettings.dpiX = params.nResolutionX;
    m_renderSettings.dpiY = params.nResolutionY;
    m_renderSettings.bitsPerPixel = 24;
    const BOOL bSavedRender = m_bRenderExport;
    const BOOL bSavedSelectionOnly = m_bRenderSelectionOnly;
    m_bRenderExport = TRUE;
    m_bRenderSelectionOnly = params.bSelectedOnly != 0;
    CSharedDib* pPicture = nullptr;
    {
        // The block limits the bitmap's life: once its pixels are copied, it is freed before the
        // function goes on.
        CBitmap bitmap;
        if (DrawExportBitmap(bitmap, params, background)) {
            HGLOBAL hDib =
                CSharedDib::CreateFromBitmap(&bitmap, BI_RGB, 24, params.nResolutionX, params.nResolutionY, nullptr);
            if (hDib)
                pPicture = new CSharedDib(hDib);
        }
    }
    m_bRenderExport = bSavedRender;
    m_bRenderSelectionOnly = bSavedSelectionOnly;
    m_renderSettings = savedMapping;
    return pPicture;
}

BOOL CTelvaView::WritePictureFile(const CString& path, CRasterExportParams& params, BOOL bPickColor)
{
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc)
        return FALSE;
    // Drawing for export must leave the document as the user left it.
    // A file that may not be replaced is refused before the page is drawn.
    TemporaryTarget target(path);
    if (!target.IsValid()) {
        ReportExportFailure(target);
        return FALSE;
    }
    // Taken before the first drawing and put back on both ways out below, so an export never makes
    // an unchanged document look edited.
    const BOOL bWasModified = pDoc->IsModified();
    COLORREF background = pDoc->GetPaperColor();
    CSharedDib* pPicture = RenderExportPicture(params, background);
    // The first picture only serves to find out which colours occur. The page is then drawn again
    // on a colour that none of its pixels has, so that colour marks the background alone.
    if (pPicture && params.bTransparentBackground) {
        // A colour no pixel uses paints the background the second time round.
        background = CSharedDib::FindUnusedColor(pPicture->GetDIBHandle());
        params.crTransparent = background;
        delete pPicture;
        pPicture = RenderExportPicture(params, background);
    }
    BOOL bTransparent = params.bTransparentBackground || bPickColor;
    int nIndex = params.nTransparentIndex;
    if (pPicture && params.nBitCount != 24) {
        pPicture->ConvertForExport(24, &params, nullptr);
        if (params.bTransparentBackground) {
            // The index the conversion reported, checked against the table it made.
            nIndex = FindTableIndex(pPicture->GetDIBHandle(), params.crTransparent);
            // If the colour didn't make it into the table, the file is written opaque instead of
            // with a wrong transparent entry.
            bTransparent = nIndex >= 0;
        }
    }
    BOOL bWritten = FALSE;
    if (pPicture && pPicture->GetDIBHandle()) {
        SetHeaderResolution(pPicture->GetDIBHandle(), params.nResolutionX, params.nResolutionY);
        if (bPickColor) {
            CTransparentColorDlg colours(this);
            colours.SetPicture(pPicture->GetDIBHandle());
            const INT_PTR result = colours.DoModal();
            // Cancelling is no failure, so there is no message. The temporary file goes with
            // target, and an existing file stays as it was.
            if (result == IDCANCEL) {
                delete pPicture;
                pDoc->SetModifiedFlag(bWasModified);
                Invalidate(TRUE);
                return FALSE;
            }
            // Choosing to remove the colour writes an opaque picture; the index of -1 says that no
            // entry is transparent.
            bTransparent = !colours.m_bRemove;
            nIndex = bTransparent ? colours.GetPaletteIndex() : -1;
        }
        if (target.IsValid()) {
            // If saving fails without a system error this is still 0, and the message then says
            // the data could not be encoded.
            errno = 0;
            if (CSharedDib::SaveFile(target.Path(), pPicture->GetDIBHandle(), bTransparent, nIndex) == CSharedDib::kSaved)
                bWritten = target.Commit();
            else
                target.NoteWriteFailure(errno);
        }
    } else {
        target.NoteFailure("The picture of " + Shown(path) + " could not be made: it needs more memory than is free.");
    }
    delete pPicture;
    // Passes the index that was really used back to the caller through params.
    params.nTransparentIndex = nIndex;
    pDoc->SetModifiedFlag(bWasModified);
    Invalidate(TRUE);
    if (!bWritten)
        ReportExportFailure(target);
    return bWritten;
}

// ---- Import -------------------------------------------------------------------------------------

void CTelvaView::OnFileImport()
{
    CFileDialog dialog(TRUE, "jpg", "", OFN_HIDEREADONLY, kImportFilter, this);
    const CString folder = ImportFolder();
    if (!folder.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    if (path.IsEmpty())
        return;
    ImportFolder() = FolderOf(path);
    ImportFile(path);
}

// The view takes ownership of both arguments and deletes what it held before. Passing the object
// already held keeps it, but the text is always deleted first, so pText must be null or a new
// string.
void CTelvaView::SetPendingObject(CTelvaObj* pObj, CString* pText)
{
    if (m_pPendingObject != pObj)
        delete m_pPendingObject;
    m_pPendingObject = pObj;
    delete m_pPendingText;
    m_pPendingText = pText;
}

// Ownership goes to the caller: the view forgets the object without deleting it. The pending text
// stays with the view.
CTelvaObj* CTelvaView::TakePendingObject()
{
    CTelvaObj* pObj = m_pPendingObject;
    m_pPendingObject = nullptr;
    return pObj;
}

void CTelvaView::CancelPendingImport()
{
    // Passing null for both deletes the object and its text, since nobody has taken them over yet.
    SetPendingObject(nullptr, nullptr);
    EndPlacingPrompt();
    ChangeTool(GetCurrentTool(), kSelectTool);
    SetCurrentTool(kSelectTool);
}

void CTelvaView::ShowPlacingPrompt()
{
    if (HCURSOR cursor = LoadProgramCursor(IDC_PLACE_PICTURE))
        ::SetCursor(cursor);
    ShowPromptOf(ID_TOOL_INSERT_PICTURE);
}

void CTelvaView::EndPlacingPrompt() { ShowPromptOf(AFX_IDS_IDLEMESSAGE); }

void CTelvaView::ShowPromptOf(UINT nID)
{
    CString prompt;
    // If the main window isn't a frame window the prompt stays empty, and the status line is
    // cleared.
    if (auto* pFrame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
        pFrame->GetMessageString(nID, prompt);
    ShowStatusMessage(prompt);
}

BOOL CTelvaView::ImportFile(const CString& path)
{
    const CString extension = UpperExtension(path);
    BOOL bImported = FALSE;
    if (extension == "TXT")
        bImported = ImportText(path);
    else if (IsPictureExtension(extension))
        bImported = ImportPicture(path);
    else if (!m_pPendingObject)
        AfxMessageBox("File type is not supported", MB_OK);
    // An object still waiting from an earlier import carries on after a failed one: the picture
    // tool is chosen again for it, but the result is FALSE and the document isn't marked as
    // changed.
    if (!m_pPendingObject)
        return FALSE;
    ChangeTool(GetCurrentTool(), kPictureTool);
    if (CTelvaDoc* pDoc = GetDocument()) {
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObject, m_pPendingObject);
        if (bImported)
            pDoc->SetModifiedFlag();
    }
    return bImported;
}

BOOL CTelvaView::ImportPicture(const CString& path)
{
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc)
        return FALSE;
    CRect rect(0, 0, kPlacementPixels, kPlacementPixels);
    ClientToDocRect(rect);
    rect.NormalizeRect();
    auto* pImage = new CImage(rect, path, pDoc);
    // The object exists before it is known whether its file can be read. It is deleted here,
    // before it becomes pending, so an earlier pending object survives the failure.
    if (!pImage->IsPictureLoaded()) {
        delete pImage;
        AfxMessageBox("The picture " + Shown(path) + " cannot be read; nothing was imported.", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    CClientDC screen(this);
    pImage->FitToPicture(screen.GetDeviceCaps(LOGPIXELSX));
    // The null text also discards the text of an earlier text import, which must not end up with
    // this picture.
    SetPendingObject(pImage, nullptr);
    return TRUE;
}

BOOL CTelvaView::ImportText(const CString& path)
{
    std::vector<BYTE> bytes;
    CFile file;
    if (file.Open(path, CFile::modeRead)) {
        try {
            const ULONGLONG length = file.GetLength();
            bytes.resize(static_cast<size_t>(length));
            // A short read counts as a failure: all bytes are dropped, so half a text is never
            // imported. An empty file skips the read.
            if (length > 0 && file.Read(bytes.data(), static_cast<UINT>(length)) != length)
                bytes.clear();
        } catch (CException* e) {
            e->Delete();
            bytes.clear();
        }
        file.Close();
    }
    // A file that cannot be read still offers an empty frame: its text is one empty paragraph.
    const CString text = DecodeImportedText(bytes.data(), bytes.size());
    CRect rect(0, 0, kPlacementPixels, kPlacementPixels);
    ClientToDocRect(rect);
    rect.NormalizeRect();
    // The frame and its text wait side by side, both owned by the view from here on.
    SetPendingObject(new CTextFrame(rect), new CString(text));
    return TRUE;
}

CString CTelvaView::DecodeImportedText(const BYTE* pBytes, size_t size)
{
    CString text;
    // Only a byte order mark makes the file count as 16-bit text: FF FE for low byte first, FE FF
    // for high byte first. Files shorter than two bytes can't have one.
    const BOOL bLittle = size >= 2 && pBytes[0] == 0xFF && pBytes[1] == 0xFE;
    const BOOL bBig = size >= 2 && pBytes[0] == 0xFE && pBytes[1] == 0xFF;
    if (bLittle || bBig) {
        // Starts behind the mark and needs two whole bytes, so a stray last byte is dropped: with
        // five bytes only the pair at 2 and 3 is read.
        for (size_t i = 2; i + 1 < size; i += 2) {
            // The bytes 41 00 with the low byte first, or 00 41 with the high byte first, both
            // give 0x0041, the letter A.
            const char16_t unit = bLittle ? static_cast<char16_t>(pBytes[i] | (pBytes[i + 1] << 8))
                                          : static_cast<char16_t>((pBytes[i] << 8) | pBytes[i + 1]);
            // Line feeds are dropped and the carriage return alone ends a paragraph, so "a\r\nb"
            // becomes "a\rb".
            if (unit == 10)
                continue;
            // A character outside the code page, a surrogate pair as one, becomes a question mark.
            if (unit >= 0xDC00 && unit <= 0xDFFF)
                continue;
            unsigned char byte = '?';
            // The first half of a surrogate pair supplies the question mark and the second half
            // was skipped above, so a pair gives one mark and not two.
            if (unit >= 0xD800 && unit <= 0xDBFF)
                byte = '?';
            else if (!UnicodeToAnsi(unit, &byte))
                byte = '?';
            text += static_cast<char>(byte);
        }
    } else {
        // Without a mark the bytes are taken over unchanged, with no conversion between code
        // pages.
        for (size_t i = 0; i < size; ++i)
            if (pBytes[i] != 10)
                text += static_cast<char>(pBytes[i]);
        // Closes the last paragraph if the file doesn't: "a\r\nb" comes out as "a\rb\r".
        if (!text.IsEmpty() && text[text.GetLength() - 1] != '\r')
            text += '\r';
    }
    // The result is never empty. An empty file, or one with nothing but line feeds, gives a single
    // empty paragraph.
    if (text.IsEmpty())
        text = "\r";
    return text;
}
