#include "platform/ui/OleDocument.h"

#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/FileException.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/Storage.h"
#include "platform/ui/DocItem.h"
#include "platform/ui/FrameworkStrings.h"

IMPLEMENT_DYNAMIC(COleDocument, CDocument)

namespace {

const char kContentsStream[] = "Contents";

// A file that looks like a compound file but is not an intact one is a damaged document, which
// the user is told as an unexpected file format.
void LoadCompoundFile(LPCSTR lpszPathName, CStorage& root)
{
    try {
        CCompoundFile::Load(lpszPathName, root);
    } catch (CFileException* e) {
        if (e->m_cause != CFileException::invalidFile)
            throw;
        e->Delete();
        AfxThrowArchiveException(CArchiveException::badIndex, lpszPathName);
    }
}

}  // namespace

COleDocument::COleDocument() : m_lpRootStg(std::make_unique<CStorage>()) {}

COleDocument::~COleDocument()
{
    while (!m_docItemList.IsEmpty()) {
        CDocItem* pItem = static_cast<CDocItem*>(m_docItemList.RemoveHead());
        pItem->m_pDocument = nullptr;
        delete pItem;
    }
}

void COleDocument::AddItem(CDocItem* pItem)
{
    if (pItem == nullptr || pItem->m_pDocument != nullptr)
        return;
    m_docItemList.AddTail(pItem);
    pItem->m_pDocument = this;
}

void COleDocument::RemoveItem(CDocItem* pItem)
{
    POSITION pos = pItem != nullptr ? m_docItemList.Find(pItem) : nullptr;
    if (pos == nullptr)
        return;
    m_docItemList.RemoveAt(pos);
    pItem->m_pDocument = nullptr;
}

POSITION COleDocument::GetStartPosition() const { return m_docItemList.GetHeadPosition(); }

CDocItem* COleDocument::GetNextItem(POSITION& rPosition) const
{
    return static_cast<CDocItem*>(m_docItemList.GetNext(rPosition));
}

void COleDocument::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        DWORD dwCount = 0;
        POSITION pos = GetStartPosition();
        while (pos != nullptr)
            dwCount += GetNextItem(pos)->IsBlank() ? 0 : 1;
        ar << dwCount;
        pos = GetStartPosition();
        while (pos != nullptr) {
            CDocItem* pItem = GetNextItem(pos);
            if (!pItem->IsBlank())
                ar.WriteObject(pItem);
        }
        return;
    }
    DWORD dwCount = 0;
    ar >> dwCount;
    // Each item takes at least its tag, so a damaged count runs into the end of the data.
    for (; dwCount > 0; --dwCount) {
        CDocItem* pItem = static_cast<CDocItem*>(ar.ReadObject(RUNTIME_CLASS(CDocItem)));
        if (pItem != nullptr && pItem->m_pDocument == nullptr)
            AddItem(pItem);
    }
}

BOOL COleDocument::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    m_lpRootStg->RemoveAll();
    return TRUE;
}

BOOL COleDocument::OnOpenDocument(LPCSTR lpszPathName)
{
    if (!m_bCompoundFile)
        return CDocument::OnOpenDocument(lpszPathName);
    m_lpRootStg->RemoveAll();
    if (!CCompoundFile::IsCompoundFile(lpszPathName))
        return CDocument::OnOpenDocument(lpszPathName);   // an older, flat file
    DeleteContents();
    SetModifiedFlag();   // dirty while it is being read
    return AttemptFileStep([&] { LoadFromStorage(lpszPathName); },
                           [&] {
                               DeleteContents();
                               m_lpRootStg->RemoveAll();
                           },
                           lpszPathName, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
}

void COleDocument::LoadFromStorage(LPCSTR lpszPathName)
{
    CStorage loaded;
    LoadCompoundFile(lpszPathName, loaded);
    // The items find their storages in the root while the archive is read.
    m_lpRootStg->Swap(loaded);
    CStorageStream* contents = m_lpRootStg->OpenStream(kContentsStream);
    if (contents == nullptr)
        AfxThrowArchiveException(CArchiveException::badSchema, lpszPathName);
    CArchive loadArchive(contents, CArchive::load | CArchive::bNoFlushOnDelete);
    loadArchive.m_pDocument = this;
    loadArchive.m_strFileName = lpszPathName;
    Serialize(loadArchive);
    loadArchive.Close();
}

BOOL COleDocument::OnSaveDocument(LPCSTR lpszPathName)
{
    if (!m_bCompoundFile)
        return CDocument::OnSaveDocument(lpszPathName);
    return AttemptFileStep([&] { SaveToStorage(lpszPathName); }, [] {}, lpszPathName, TRUE,
                           AFX_IDP_FAILED_TO_SAVE_DOC);
}

void COleDocument::SaveToStorage(LPCSTR lpszPathName)
{
    // The tree in memory always describes the document as it is now, so a failed save leaves
    // nothing to undo in it; the file itself is only replaced once it is written whole.
    CStorageStream* contents = m_lpRootStg->CreateStream(kContentsStream);
    CArchive saveArchive(contents, CArchive::store | CArchive::bNoFlushOnDelete);
    saveArchive.m_pDocument = this;
    saveArchive.m_strFileName = lpszPathName;
    Serialize(saveArchive);
    saveArchive.Close();
    CCompoundFile::Save(lpszPathName, *m_lpRootStg);
}

void COleDocument::OnShowViews(BOOL) {}
