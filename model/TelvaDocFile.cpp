// The document file: the "Contents" archive in its three layouts (150, 151, 200) and the steps
// that follow loading.
#include "model/TelvaDoc.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>
#include <vector>

#include "core/DrawUtils.h"
#include "core/StoredCoordinates.h"
#include "core/ParagraphStyle.h"
#include "core/ParagraphStyleUnicode.h"
#include "model/DocumentStory.h"
#include "model/ObjectListStorage.h"
#include "model/Page.h"
#include "model/PageSizeLimits.h"
#include "model/Pasteboard.h"
#include "model/SharedDib.h"
#include "model/UnreadableObjectKinds.h"
#include "platform/res/FrameworkIds.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameworkStrings.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/FileSystem.h"
#include "platform/win/SystemInfo.h"

namespace {

// The folder part of a path (either separator), empty without one.
CString FolderOfPath(LPCSTR lpszPath)
{
    const CString path(lpszPath ? lpszPath : "");
    // ReverseFind gives -1 for a separator that is absent, so the larger value is the last
    // separator of either kind: "C:\docs/a.qmk" gives "C:\docs". A null path counts as empty.
    const int separator = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    return separator > 0 ? path.Left(separator) : CString();
}

constexpr WORD kSinglePages = 1;
constexpr WORD kFacingPages = 2;
constexpr double kLowMemoryFileShare = 0.25;
constexpr DWORD kMaxFolderLength = 256;

// Until the Save Options dialog exists, Save As keeps the version it proposes.
CTelvaDoc::SaveVersionChooser& SaveVersionChooserHook()
{
    // The chooser is a static local, so one choice serves all documents and is ready at its first
    // use.
    static CTelvaDoc::SaveVersionChooser chooser = [](int nInitial) { return nInitial; };
    return chooser;
}

CString& SaveAsFolder()
{
    static CString folder;
    return folder;
}

// Any number maps to one of the three layouts, so the writing code need compare only with those
// constants: values up to kVersion150 give the oldest, and unknown ones above it give the newest.
WORD LayoutOf(WORD version)
{
    return version <= CTelvaDoc::kVersion150 ? CTelvaDoc::kVersion150
                                             : (version == CTelvaDoc::kVersion151 ? CTelvaDoc::kVersion151
                                                                                  : CTelvaDoc::kVersion200);
}

// This does not return. Callers rely on that and go on as if the tested condition held.
void ThrowBadFile(CArchive& ar, int cause = CArchiveException::generic)
{
    AfxThrowArchiveException(cause, ar.m_strFileName);
}

// The count comes first, then the objects, which is the form ReadObjectArray expects. An empty
// array is just a count of 0.
void WriteObjectArray(CArchive& ar, const CObArray& items)
{
    ar.WriteCount(static_cast<DWORD>(items.GetSize()));
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        ar << items[i];
}

double FreeMemoryShare()
{
    MEMORYSTATUS status = {};
    GlobalMemoryStatus(&status);
    // A reported total of 0 gives a share of 1.0, which avoids dividing by zero and counts as
    // plenty of memory, so it does not switch on the low-memory mode.
    return status.dwTotalPhys ? static_cast<double>(status.dwAvailPhys) / static_cast<double>(status.dwTotalPhys)
                              : 1.0;
}

// The document's settings that reading a file replaces, kept to be put back when it fails.
struct DocumentSettings {
    // A setting that ReadDocument begins to replace must be added here and in RestoreTo, or a
    // failed load would leave the file's value in the document.
    explicit DocumentSettings(const CTelvaDoc& doc)
        : paper(doc.m_crPaper), margins(doc.m_rcMargins), pasteboardRect(doc.m_rcPasteboard),
          pageOrigin(doc.m_ptPageOrigin), pasteboardSize(doc.m_sizePasteboard), reserved(doc.m_nReserved),
          pageSize(doc.m_sizePage), columns(doc.m_nColumns), gutter(doc.m_nGutter),
          facingPages(doc.m_bFacingPages), pageNumbering(doc.m_bPageNumbering), numbering(doc.m_pageNumbering),
          styleForm(doc.m_nStyleForm), saveVersion(doc.m_nSaveVersion), lastStoryId(doc.m_nLastStoryId)
    {
        // The colour array cannot be copy-constructed, so it is filled in the body and not in the
        // initialiser list.
        userColors.Copy(doc.m_userColors);
    }

    void RestoreTo(CTelvaDoc& doc) const
    {
        doc.m_crPaper = paper;
        doc.m_rcMargins = margins;
        doc.m_rcPasteboard = pasteboardRect;
        doc.m_ptPageOrigin = pageOrigin;
        doc.m_sizePasteboard = pasteboardSize;
        doc.m_nReserved = reserved;
        doc.m_sizePage = pageSize;
        doc.m_nColumns = columns;
        doc.m_nGutter = gutter;
        doc.m_bFacingPages = facingPages;
        doc.m_bPageNumbering = pageNumbering;
        doc.m_pageNumbering = numbering;
        doc.m_nStyleForm = styleForm;
        doc.m_nSaveVersion = saveVersion;
        doc.m_nLastStoryId = lastStoryId;
        doc.m_userColors.Copy(userColors);
        // These three are not restored but set to their resting values. Loading changes them as it
        // goes, so an error can strike with the file's version, master mode or some page index
        // still in place.
        doc.m_nFormatVersion = CTelvaDoc::kVersion200;
        doc.m_bMasterMode = FALSE;
        doc.m_nCurrentPage = 0;
    }

    COLORREF paper;
    CRect margins;
    CRect pasteboardRect;
    CPoint pageOrigin;
    CSize pasteboardSize;
    LONG reserved;
    CSize pageSize;
    LONG columns;
    LONG gutter;
    BOOL facingPages;
    BOOL pageNumbering;
    PageNumbering numbering;
    WORD styleForm;
    WORD saveVersion;
    DWORD lastStoryId;
    CDWordArray userColors;
};

}  // namespace

// Each element must be a new object of the expected class, which the array then owns alone: a
// null reference or another class is the archive's bad-class error, a reference to an object
// read before (repeated here, or owned elsewhere) its bad-format error.
void CTelvaDoc::ReadObjectArray(CArchive& ar, CObArray& items, const CRuntimeClass* pClass)
{
    const DWORD count = ar.ReadCount();
    // Each object takes at least a WORD in the archive, so the count is tested against the data
    // left before anything is created. The product is made in 64 bits: a count of 0x80000000 times
    // 2 would wrap to 0 in 32.
    ar.CheckAvailable(static_cast<ULONGLONG>(count) * sizeof(WORD));
    for (DWORD i = 0; i < count; ++i) {
        CObject* pItem = ReadOwnedObject(ar, pClass);
        if (!pItem)
            ThrowBadFile(ar, CArchiveException::badClass);
        items.Add(pItem);
    }
}

namespace {

// Before a save, the pasteboard's objects shown on a page and still outside it go back to the
// pasteboard. The page they were shown on may have been deleted since: it is looked for, never
// read, until found among the pages.
void TakeBackShownPasteboard(CTelvaDoc& doc)
{
    CPasteboard* pPasteboard = doc.m_pPasteboard;
    if (!pPasteboard || !pPasteboard->GetShownPage())
        return;
    for (INT_PTR i = 0; i < doc.m_pages.GetSize(); ++i)
        if (doc.m_pages[i] == pPasteboard->GetShownPage()) {
            pPasteboard->TakeBackForSaving(doc.GetPageFrameAt(static_cast<int>(i)));
            return;
        }
}

}  // namespace

// The position in this table is the index handed to the version chooser, and it must agree with
// GetSaveVersionIndex and GetSaveVersionOf. Reordering the entries alone would write a different
// version from the one picked.
const CTelvaDoc::SaveVersionEntry CTelvaDoc::kSaveVersions[3] = {
    {0, "Quillomark 1.50", kVersion150},
    {1, "Quillomark 1.51", kVersion151},
    {2, "Quillomark 2.00", kVersion200},
};

BEGIN_MESSAGE_MAP(CTelvaDoc, COleDocument)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    ON_COMMAND(ID_FILE_SEND_MAIL, OnFileSendMail)
    ON_UPDATE_COMMAND_UI(ID_FILE_SEND_MAIL, OnUpdateFileSendMail)
END_MESSAGE_MAP()

// ---- Entry points ------------------------------------------------------------------------------

BOOL CTelvaDoc::CheckFileType(LPCSTR lpszPathName)
{
    // Only the text after the last dot counts, in any case: "Report.qmk" gives QMK and passes. A
    // name without a dot is refused with the same message as a wrong extension.
    const char* dot = strrchr(lpszPathName, '.');
    CString upper = dot ? CString(dot + 1) : CString();
    upper.MakeUpper();
    if (dot && upper.GetLength() <= 3 && (upper == "QMK" || upper == "QMV" || upper == "QMT"))
        return TRUE;
    AfxMessageBox("Incorrect file type\n", MB_OK);
    return FALSE;
}

BOOL CTelvaDoc::OnOpenDocument(LPCSTR lpszPathName)
{
    if (!CheckFileType(lpszPathName))
        return FALSE;
    // Pictures linked by the document are looked for beside it when their stored folder is gone.
    const CString previousFolder = CDrawUtils::GetLinkedDocumentFolder();
    // The folder has to be set before the base call, since loading ends in ResolveLinkedPictures,
    // which looks files up through CDrawUtils. The setting is shared, so the previous folder goes
    // back before the result is even looked at.
    CDrawUtils::SetLinkedDocumentFolder(FolderOfPath(lpszPathName));
    const BOOL bOpened = COleDocument::OnOpenDocument(lpszPathName);
    CDrawUtils::SetLinkedDocumentFolder(previousFolder);
    if (!bOpened)
        return FALSE;
    // The framework reads nothing from an empty file; a document always has a page.
    if (m_pages.GetSize() == 0) {
        // The error object is built here only to send an empty file through the same report as
        // other failed loads, with the cause given as an unexpected end of file.
        DeleteContents();
        CArchiveException ended(CArchiveException::endOfFile, lpszPathName);
        ReportSaveLoadException(lpszPathName, &ended, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    // Loading leaves page 0 current, so the pasteboard is shown on the first page.
    MovePasteboardToCurrentPage();
    return TRUE;
}

void CTelvaDoc::ReportSaveLoadException(LPCSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault)
{
    // Only a load that met an unreadable class can get its own message, built from the class name
    // the exception carries. When no description exists, or for any other error and for saving,
    // the framework's report is used, so the user sees one message and not two.
    if (!bSaving && e != nullptr && e->IsKindOf(RUNTIME_CLASS(CArchiveException))) {
        const auto* pError = static_cast<CArchiveException*>(e);
        const CString message = pError->m_cause == CArchiveException::badClass
                                    ? UnreadableObjectKinds::DescribeUnreadable(pError->m_strClassName)
                                    : CString();
        if (!message.IsEmpty()) {
            AfxMessageBox(message, MB_ICONEXCLAMATION);
            return;
        }
    }
    COleDocument::ReportSaveLoadException(lpszPathName, e, bSaving, nIDPDefault);
}

void CTelvaDoc::MovePasteboardToCurrentPage()
{
    // Without a pasteboard, or when the current index has no page, nothing happens.
    CPage* pPage = GetPageOfKind(m_nCurrentPage, 0);
    if (!m_pPasteboard || !pPage)
        return;
    m_pPasteboard->ShowOnPage(pPage);
}

void CTelvaDoc::SetSaveVersionChooser(SaveVersionChooser chooser)
{
    // Passing a null chooser brings back the default, which accepts the proposed index unchanged,
    // so the hook can always be called.
    SaveVersionChooserHook() = chooser ? chooser : [](int nInitial) { return nInitial; };
}

// Any version other than 1.50 and 1.51 counts as 2.00, so the result always fits the table.
int CTelvaDoc::GetSaveVersionIndex(WORD nVersion)
{
    return nVersion == kVersion150 ? 0 : (nVersion == kVersion151 ? 1 : 2);
}

WORD CTelvaDoc::GetSaveVersionOf(int nIndex)
{
    // An index outside 0 to 2 also gives 2.00. A negative answer that means cancel must therefore
    // be caught before this call, as ChooseVersionToWrite does.
    return kSaveVersions[nIndex < 0 || nIndex > 2 ? 2 : nIndex].version;
}

// A plain Save keeps the document's version without asking. For Save As the chooser gets the
// present index, and a negative answer becomes 0, which OnSaveDocument takes as a cancelled save.
WORD CTelvaDoc::ChooseVersionToWrite()
{
    if (!m_bSaveAs)
        return m_nSaveVersion;
    const int chosen = SaveVersionChooserHook()(GetSaveVersionIndex(m_nSaveVersion));
    return chosen < 0 ? 0 : GetSaveVersionOf(chosen);
}

BOOL CTelvaDoc::OnSaveDocument(LPCSTR lpszPathName)
{
    const WORD version = ChooseVersionToWrite();
    if (!version || !ConfirmOlderVersion(version))
        return FALSE;
    // Serialize takes its layout from m_nFormatVersion, so it must be set before the base call.
    // Afterwards it returns to 2.00 whether or not the save worked, since that is the form the
    // document has in memory.
    m_nFormatVersion = version;
    const BOOL bSaved = COleDocument::OnSaveDocument(lpszPathName);
    m_nFormatVersion = kVersion200;
    // Only a file written whole changes the version the next Save writes.
    if (bSaved && !m_bClipboardTransfer)
        m_nSaveVersion = m_nWrittenVersion;
    // Serialize sets m_nWrittenVersion once the whole record is written. A clipboard transfer also
    // goes through this code but must not change what the next Save of the file writes.
    return bSaved;
}

// ---- Save and Save As --------------------------------------------------------------------------

void CTelvaDoc::OnFileSave()
{
    // The base command leads to OnSaveDocument, where ChooseVersionToWrite reads this flag, so it
    // has to be set first. The same holds for OnFileSaveAs.
    m_bSaveAs = FALSE;
    COleDocument::OnFileSave();
}

void CTelvaDoc::OnFileSaveAs()
{
    CString& folder = SaveAsFolder();
    // Making the remembered folder current lets the Save As dialog start there. It is empty until
    // the first Save As, and then the current folder is left alone.
    if (!folder.IsEmpty())
        SetCurrentDirectory(folder);
    m_bSaveAs = TRUE;
    COleDocument::OnFileSaveAs();
    // Whatever folder is current after the command is remembered for the next Save As, for all
    // documents of the program.
    char current[kMaxFolderLength + 1] = {};
    if (GetCurrentDirectory(kMaxFolderLength, current) > 0)
        folder = current;
}

void CTelvaDoc::OnUpdateFileSave(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsModified());
}

const CString& CTelvaDoc::GetSaveAsFolder()
{
    return SaveAsFolder();
}

// ---- Serialize --------------------------------------------------------------------------------

void CTelvaDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        const WORD version = LayoutOf(m_nFormatVersion);
        m_nFormatVersion = version;
        // The pasteboard objects on show are taken back before writing and returned after it. Both
        // ways out below call ReturnAfterSaving, so a failed save leaves the screen as it was.
        TakeBackShownPasteboard(*this);
        try {
            WriteDocument(ar, version);
        } catch (...) {
            if (m_pPasteboard)
                m_pPasteboard->ReturnAfterSaving();
            throw;
        }
        if (m_pPasteboard)
            m_pPasteboard->ReturnAfterSaving();
        // Reached only when WriteDocument has not thrown, which lets OnSaveDocument use it as the
        // version really written.
        m_nWrittenVersion = version;
        COleDocument::Serialize(ar);
        return;
    }
    // The copy must be made before ReadDocument, which starts by clearing the document.
    const DocumentSettings before(*this);
    try {
        ReadDocument(ar);
        COleDocument::Serialize(ar);
    } catch (...) {
        // A damaged file leaves nothing of itself behind: what it made is freed and the
        // settings are those the document had before.
        DeleteContents();
        before.RestoreTo(*this);
        throw;
    }
}

// The order of the fields is the file format. ReadDocument takes them in the same order, so a
// change here needs the same change there, and fields outside the 2.00 layout must stay behind a
// version test.
void CTelvaDoc::WriteDocument(CArchive& ar, WORD version)
{
    // The 1.50 layout is known by its magic number alone. The later ones share another magic and
    // follow it with the version and the style form.
    if (version == kVersion150) {
        ar << kMagic150;
    } else {
        ar << kMagic << version << m_nStyleForm;
    }
    ar << m_crPaper;
    m_userColors.Serialize(ar);
    if (version == kVersion200) {
        WriteParagraphStyles(ar);
        WritePageSetup(ar);
    }
    // The purge has to come before the picture array is written, because the count goes out first.
    PurgeUnnamedPictures();
    WriteObjectArray(ar, m_pictures);
    WriteObjectArray(ar, m_stories);
    WriteObjectArray(ar, m_pages);
    if (version == kVersion200)
        WriteObjectArray(ar, m_masters);
    WritePasteboard(ar);
    WritePageNumbering(ar);
    // The two older layouts have no page setup record; of those values they carry only the
    // margins, at the very end.
    if (version != kVersion200)
        ar << m_rcMargins;
}

void CTelvaDoc::ReadDocument(CArchive& ar)
{
    DeleteContents();
    WORD magic = 0;
    ar >> magic;
    WORD version = kVersion150;
    if (magic == kMagic) {
        ar >> version;
        // Under the newer magic number, any version other than 1.51 is read as 2.00.
        version = version == kVersion151 ? kVersion151 : kVersion200;
    } else if (magic != kMagic150) {
        ThrowBadFile(ar);
    }
    m_nFormatVersion = version;
    m_nStyleForm = 0;
    if (version != kVersion150)
        ar >> m_nStyleForm;
    // The style form selects the record size in ReadParagraphStyles, so only 0 and 1 are let
    // through.
    if (m_nStyleForm > 1)
        ThrowBadFile(ar);
    // The older layouts store no facing flag and stay with single pages; for 2.00, ReadPageSetup
    // sets it.
    m_bFacingPages = FALSE;
    m_bMasterMode = FALSE;
    ar >> m_crPaper;
    m_userColors.Serialize(ar);

    if (version == kVersion200) {
        ReadParagraphStyles(ar);
        ReadPageSetup(ar);
        ReadObjectArray(ar, m_pictures, RUNTIME_CLASS(CSharedDib));
        // No page has been read at this point, so LoadVisiblePictures has nothing to load yet.
        if (s_bLowMemoryPictures)
            ReloadVisiblePictures();
        ReadStories(ar);
        ReadPageArray(ar, m_pages, FALSE);
        ReadPageArray(ar, m_masters, TRUE);
        ReadPasteboard(ar, version);
        ReadPageNumbering(ar);
    } else {
        ReadObjectArray(ar, m_pictures, RUNTIME_CLASS(CSharedDib));
        ReadStories(ar);
        if (version == kVersion150)
            RecomputeLastStoryId();
        ReadPageArray(ar, m_pages, FALSE);
        ReadPasteboard(ar, version);
        ReadPageNumbering(ar);
        ar >> m_rcMargins;
        m_nColumns = 1;
        m_nGutter = 180;
        // The older layouts store no page size, so it is taken from the first page. ReadPageArray
        // has refused an empty array, so entry 0 exists. The page is then centred on the
        // pasteboard: a width of 30000 and a page of 12240 give an origin of 8880.
        m_sizePage = static_cast<CPage*>(m_pages[0])->GetRect().Size();
        m_ptPageOrigin = CPoint((m_sizePasteboard.cx - m_sizePage.cx) / 2, (m_sizePasteboard.cy - m_sizePage.cy) / 2);
        m_nReserved = 1440;
    }
    // A document read from the clipboard must not decide which version the next Save writes.
    if (!m_bClipboardTransfer)
        m_nSaveVersion = version;
    FixUpPagesAfterLoad(ar);
    RemoveUnfilledFrameEntries();
    // From here on the document is in its 2.00 form in memory, whatever layout the file had. The
    // fix-ups above still run with the file's own version set.
    m_nFormatVersion = kVersion200;
    ResolveLinkedPictures();
}

void CTelvaDoc::ReadPageArray(CArchive& ar, CObArray& pages, BOOL bMaster)
{
    // The flag is on only while masters are read. Should reading throw, the line that clears it is
    // skipped, and RestoreTo does that instead.
    m_bMasterMode = bMaster;
    ReadObjectArray(ar, pages, RUNTIME_CLASS(CPage));
    m_bMasterMode = FALSE;
    // A document always has a page, and every entry is of its array's kind.
    if (!bMaster && pages.GetSize() == 0)
        ThrowBadFile(ar);
    for (INT_PTR i = 0; i < pages.GetSize(); ++i)
        if (static_cast<CPage*>(pages[i])->m_bMaster != (bMaster ? 1 : 0))
            ThrowBadFile(ar);
}

void CTelvaDoc::ReadStories(CArchive& ar)
{
    ReadObjectArray(ar, m_stories, RUNTIME_CLASS(CDocumentStory));
    // Frames find their story by id: two stories with one id would leave one without frames.
    std::unordered_set<DWORD> ids;
    // The insert reports false for an id already present: ids 3, 5, 3 fail at the third story.
    for (INT_PTR i = 0; i < m_stories.GetSize(); ++i)
        if (!ids.insert(static_cast<CDocumentStory*>(m_stories[i])->storyId).second)
            ThrowBadFile(ar);
}

void CTelvaDoc::RemoveUnfilledFrameEntries()
{
    for (INT_PTR i = 0; i < m_stories.GetSize(); ++i)
        static_cast<CDocumentStory*>(m_stories[i])->RemoveEmptyFrameEntries();
}

// ---- Parts of the record -------------------------------------------------------------------

void CTelvaDoc::WriteParagraphStyles(CArchive& ar)
{
    // The count is a plain DWORD here, unlike the WriteCount of the object arrays, and
    // ReadParagraphStyles reads it the same way.
    ar << static_cast<DWORD>(m_paragraphStyles.GetSize());
    for (INT_PTR i = 0; i < m_paragraphStyles.GetSize(); ++i) {
        const ParagraphStyle* pStyle = static_cast<const ParagraphStyle*>(m_paragraphStyles[i]);
        // Form 1 stores each style as a wide record of fixed size. The style in memory keeps its
        // own form and is converted through a temporary. The form itself stands in the file
        // header, so the reader knows which record to expect.
        if (m_nStyleForm == 1) {
            ParagraphStyleUnicode wide;
            CDrawUtils::ParaStyleToUnicode(wide, *pStyle);
            BYTE bytes[ParagraphStyleUnicode::kByteSize] = {};
            wide.ToBytes(bytes);
            ar.Write(bytes, ParagraphStyleUnicode::kByteSize);
        } else {
            pStyle->Write(ar);
        }
    }
}

void CTelvaDoc::ReadParagraphStyles(CArchive& ar)
{
    DWORD count = 0;
    ar >> count;
    const UINT recordSize = m_nStyleForm == 1 ? ParagraphStyleUnicode::kByteSize : ParagraphStyle::kByteSize;
    // The records have a fixed size, so the space for all of them can be checked before the first
    // style is made. The product is 64 bits wide so that a large count cannot wrap.
    ar.CheckAvailable(static_cast<ULONGLONG>(count) * recordSize);
    std::vector<BYTE> bytes(recordSize);
    for (DWORD i = 0; i < count; ++i) {
        ParagraphStyle* pStyle = new ParagraphStyle;
        // The style joins the array before it is filled, so the clean-up after a failed read finds
        // it there.
        m_paragraphStyles.Add(pStyle);
        if (m_nStyleForm != 1) {
            pStyle->Read(ar);
            continue;
        }
        // A short read means that the file ends inside a record, and it is reported as such, not
        // as a bad format.
        if (ar.Read(bytes.data(), recordSize) != recordSize)
            ThrowBadFile(ar, CArchiveException::endOfFile);
        ParagraphStyleUnicode wide;
        if (!wide.FromBytes(bytes.data()))
            ThrowBadFile(ar);
        CDrawUtils::ParaStyleFromUnicode(*pStyle, wide);
    }
}

void CTelvaDoc::WritePageSetup(CArchive& ar)
{
    // Facing pages are stored as 2 and single pages as 1, not as the flag itself, and only the low
    // 16 bits of the column count are kept.
    ar << m_rcMargins << m_sizePage << static_cast<WORD>(m_bFacingPages ? kFacingPages : kSinglePages)
       << static_cast<WORD>(m_nColumns & 0xFFFF) << m_nGutter << m_sizePasteboard << m_ptPageOrigin << m_rcPasteboard
       << m_nReserved;
}

void CTelvaDoc::ReadPageSetup(CArchive& ar)
{
    // Layout and columns are WORDs in the file but wider in the document, so they are read into
    // locals of the stored width first.
    WORD layout = 0;
    WORD columns = 0;
    ar >> m_rcMargins >> m_sizePage >> layout >> columns >> m_nGutter >> m_sizePasteboard >> m_ptPageOrigin >>
        m_rcPasteboard >> m_nReserved;
    // These values are divided and scaled later, so they are checked before use. The column count
    // is tested while still a WORD and reaches m_nColumns only when it is in range.
    if (!IsAllowedPageSize(m_sizePage.cx, m_sizePage.cy) || m_sizePasteboard.cx <= 0 ||
        m_sizePasteboard.cy <= 0 || !IsStoredPasteboard() || columns > kMaxPageColumns)
        ThrowBadFile(ar);
    // Any stored layout other than 1 is taken as facing pages.
    m_bFacingPages = layout != kSinglePages;
    m_nColumns = columns;
}

BOOL CTelvaDoc::IsStoredPasteboard() const
{
    // The view maps the pasteboard to the window: coordinates beyond the stored range would
    // leave 32 bits there, and no program writes them.
    return IsStoredCoordinate(m_sizePasteboard.cx) && IsStoredCoordinate(m_sizePasteboard.cy) &&
           IsStoredPoint(m_ptPageOrigin) && IsStoredPoint(m_rcPasteboard.TopLeft()) &&
           IsStoredPoint(m_rcPasteboard.BottomRight());
}

void CTelvaDoc::WritePasteboard(CArchive& ar)
{
    // A missing pasteboard and an empty one are both written as a count of 0 with nothing after
    // it, so ReadPasteboard must stop there too.
    const DWORD count = m_pPasteboard ? static_cast<DWORD>(m_pPasteboard->m_objects.GetCount()) : 0;
    ar << count;
    if (count)
        m_pPasteboard->Serialize(ar);
}

void CTelvaDoc::ReadPasteboard(CArchive& ar, WORD version)
{
    DWORD count = 0;
    ar >> count;
    // The count itself serves as a lower bound for the bytes still to come, one for each object.
    ar.CheckAvailable(count);
    delete m_pPasteboard;
    m_pPasteboard = nullptr;
    // A 1.50 file with no objects leaves the document without a pasteboard, so other code must
    // allow for null; the later layouts always create one, even if empty.
    if (version != kVersion150 || count)
        m_pPasteboard = new CPasteboard;
    if (!count)
        return;
    // Every version keeps its pasteboard apart from the pages, so it is written back as it was.
    m_pPasteboard->Serialize(ar);
}

void CTelvaDoc::WritePageNumbering(CArchive& ar)
{
    // The numbering record follows only when the flag is 1. The reader accepts just 0 or 1, since
    // another value would leave it unclear whether the record is there.
    ar << static_cast<WORD>(m_bPageNumbering ? 1 : 0);
    if (m_bPageNumbering)
        m_pageNumbering.Write(ar);
}

void CTelvaDoc::ReadPageNumbering(CArchive& ar)
{
    WORD flag = 0;
    ar >> flag;
    if (flag > 1)
        ThrowBadFile(ar);
    m_bPageNumbering = flag;
    if (flag)
        m_pageNumbering.Read(ar);
}

// ---- After loading ----------------------------------------------------------------------------

void CTelvaDoc::FixUpPagesAfterLoad(CArchive& ar)
{
    // The first pass takes the pages and the second the masters. Each page is fixed up while the
    // document has it as current page in the matching mode, so the loop uses the document's own
    // fields. Both are reset at the end, which leaves page 0 current for what follows.
    for (int master = 0; master < 2; ++master) {
        m_bMasterMode = master;
        CObArray& pages = master ? m_masters : m_pages;
        for (INT_PTR i = 0; i < pages.GetSize(); ++i) {
            m_nCurrentPage = static_cast<int>(i);
            static_cast<CPage*>(pages[i])->FixUpAfterLoad(ar);
        }
    }
    m_bMasterMode = FALSE;
    m_nCurrentPage = 0;
}

void CTelvaDoc::ResolveLinkedPictures()
{
    for (INT_PTR i = 0; i < m_pictures.GetSize(); ++i) {
        CSharedDib* pPicture = static_cast<CSharedDib*>(m_pictures[i]);
        // Pictures without a path have no file to look for. One whose file cannot be found keeps
        // its stored path, so the link is not lost.
        if (pPicture->GetPath().IsEmpty())
            continue;
        CString found;
        if (!CDrawUtils::ResolveLinkedFile(pPicture->GetPath(), found))
            continue;
        pPicture->SetPath(found);
        pPicture->Load(found);
        // Memory is measured after each picture loaded: 60 MB free of 256 MB is a share of 0.23,
        // below 0.25. The low-memory mode then goes on, only the pictures in view are loaded
        // again, and the remaining links are not looked up here.
        if (FreeMemoryShare() < kLowMemoryFileShare) {
            s_bLowMemoryPictures = TRUE;
            ReloadVisiblePictures();
            return;
        }
    }
}

void CTelvaDoc::ReloadVisiblePictures()
{
    if (!s_bLowMemoryPictures)
        return;
    // Everything is dropped before anything is loaded, so the old and new pictures are not in
    // memory together.
    DeleteAllPictures();
    LoadVisiblePictures();
}

void CTelvaDoc::LoadVisiblePictures()
{
    if (m_pages.GetSize() == 0)
        return;
    std::vector<int> shown;
    // Page 0 of a facing document stands alone; any other page brings its whole spread. A side
    // without a page has index -1 and is left out, and an index past the last page is skipped
    // below when no page is found.
    if (m_bFacingPages && m_nCurrentPage != 0) {
        for (int index : {GetLeftPageIndex(m_nCurrentPage), GetRightPageIndex(m_nCurrentPage)})
            if (index >= 0)
                shown.push_back(index);
    } else {
        shown.push_back(m_nCurrentPage);
    }
    for (int index : shown) {
        CPage* pPage = GetPageOfKind(index, 0);
        if (!pPage)
            continue;
        if (CPage* pMaster = FindMaster(pPage->m_strMasterName, index)) {
            MasterSpread spread;
            GetSpreadOf(pMaster, spread);
            // Both halves of the master are loaded, because drawing a page may also draw the other
            // half for objects that cross the fold.
            for (CPage* pHalf : {spread.left, spread.right})
                if (pHalf)
                    pHalf->LoadPictures(this);
        }
        pPage->LoadPictures(this);
    }
}
