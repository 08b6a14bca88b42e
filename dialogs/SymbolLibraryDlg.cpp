/*
 * Browses symbol files kept in category folders and sends the selected symbol to the parent view.
 * BuildCategoryList finds the folders, FillGroupTree lists their files in the tree, and selecting
 * a file loads its records together with one preview curve each. The grid draws from m_curves,
 * while inserting uses m_records, so the two arrays must stay parallel: the selected index serves
 * both. The dialog owns the contents of both arrays and frees them before each load and on
 * destruction.
 */
#include "dialogs/SymbolLibraryDlg.h"

#include "core/ProgramFolder.h"
#include "curves/DrawBezier.h"
#include "dialogs/Placeholder.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/DialogDataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowMapEntries.h"
#include "text/artistic/SymbolCurves.h"
#include "text/artistic/SymbolFile.h"
#include "text/artistic/SymbolRecord.h"

BEGIN_MESSAGE_MAP(CSymbolLibraryDlg, CDialog)
    ON_BN_CLICKED(kInsertButton, OnInsert)
    ON_NOTIFY(TVN_SELCHANGED, kTreeId, OnTreeSelChanged)
    ON_MESSAGE(CGlyphGridWnd::kPickedMessage, OnGridNotify)
END_MESSAGE_MAP()

CSymbolLibraryDlg::CSymbolLibraryDlg(CWnd* pParent) : CDialog(kTemplateId, pParent), m_strRoot(GetDefaultRoot()) {}

CSymbolLibraryDlg::~CSymbolLibraryDlg() { FreeLoaded(); }

CString CSymbolLibraryDlg::GetDefaultRoot() { return GetProgramFolder() + "/SymbolGroups"; }

void CSymbolLibraryDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kTreeId, m_tree);
}

void CSymbolLibraryDlg::FreeLoaded()
{
    // The curves are held as untyped pointers, so each is cast back to CDrawBezier for its
    // destructor to run. Emptying the array afterwards leaves no pointer to a deleted curve.
    CSymbolRecord::FreeRecords(m_records);
    for (INT_PTR i = 0; i < m_curves.GetSize(); ++i)
        delete static_cast<CDrawBezier*>(m_curves[i]);
    m_curves.RemoveAll();
}

// ---- The library on disk ------------------------------------------------------------------

void CSymbolLibraryDlg::BuildCategoryList()
{
    // FillGroupTree walks m_categories without scanning for folders, so this has to run before the
    // dialog opens. Names and paths are copied out because m_scan is used again for the files of
    // each folder.
    m_categories.clear();
    m_scan.ListFolder(m_strRoot, FALSE, CFolderScan::kFolders);
    for (INT_PTR i = 0; i < m_scan.GetCount(); ++i)
        m_categories.push_back({CFolderScan::LastComponent(m_scan.GetPath(i)), m_scan.GetPath(i)});
}

BOOL CSymbolLibraryDlg::HasSymbolFiles()
{
    for (const CSymbolFileEntry& category : m_categories) {
        // One file in one folder is enough; whether it can be read is not checked here.
        m_scan.ListFolder(category.path, FALSE, CFolderScan::kSymbolFiles);
        if (m_scan.GetCount() > 0)
            return TRUE;
    }
    return FALSE;
}

void CSymbolLibraryDlg::FillGroupTree()
{
    // The tree items refer to positions in m_fileEntries, so that list is rebuilt along with them.
    m_fileEntries.clear();
    CString unread;
    HTREEITEM hFirst = nullptr;
    for (const CSymbolFileEntry& category : m_categories) {
        HTREEITEM hCategory =
            m_tree.InsertItem(TVIF_TEXT | TVIF_PARAM, category.name, 0, 0, 0, 0, 0, TVI_ROOT, TVI_LAST);
        if (hFirst == nullptr)
            hFirst = hCategory;
        m_scan.ListFolder(category.path, FALSE, CFolderScan::kSymbolFiles);
        for (INT_PTR i = 0; i < m_scan.GetCount(); ++i) {
            CSymbolFileEntry entry;
            entry.path = m_scan.GetPath(i);
            CString error;
            // An unreadable file gets no tree item, and its error is collected so that a single
            // message after the loop names them all.
            if (!CSymbolFile::ReadGroupName(entry.path, entry.name, error)) {
                unread += "\n" + entry.path + ": " + error;
                continue;
            }
            m_fileEntries.push_back(entry);
            // Taken after push_back, the size is the file's index plus one: the first file gets 1
            // and the third gets 3. Category items carry 0, which is how OnTreeSelChanged tells
            // them apart.
            const LPARAM data = static_cast<LPARAM>(m_fileEntries.size());
            m_tree.InsertItem(TVIF_TEXT | TVIF_PARAM, entry.name, 0, 0, 0, 0, data, hCategory, TVI_LAST);
        }
    }
    if (hFirst != nullptr)
        m_tree.Expand(hFirst, TVE_EXPAND);
    m_nCurrentFile = 0;
    if (!unread.IsEmpty())
        AfxMessageBox("These symbol files cannot be read and are left out:" + unread, MB_OK | MB_ICONEXCLAMATION);
}

void CSymbolLibraryDlg::BuildCurve(const CSymbolRecord& record)
{
    // Reads the grid's cell size, so the grid must be laid out before a file is loaded.
    m_curves.Add(CSymbolCurves::MakeCellCurve(record, m_grid.m_nCellWidth, m_grid.m_nCellHeight));
}

BOOL CSymbolLibraryDlg::LoadSymbolFile(int nIndex)
{
    // Freeing comes before the range check, so an index out of range leaves both arrays empty
    // rather than showing the former file.
    FreeLoaded();
    if (nIndex < 0 || nIndex >= static_cast<int>(m_fileEntries.size()))
        return FALSE;
    const CSymbolFileEntry& entry = m_fileEntries[static_cast<size_t>(nIndex)];
    CString error;
    // Curves are made even after a failed read, for whatever records it delivered, which keeps the
    // arrays equal in length.
    const BOOL bRead = CSymbolFile::ReadGroup(entry.path, nullptr, m_records, error);
    for (INT_PTR i = 0; i < m_records.GetSize(); ++i)
        BuildCurve(*GetRecord(i));
    if (!bRead)
        AfxMessageBox("The symbol file " + entry.path + " cannot be read: " + error + ".", MB_OK | MB_ICONEXCLAMATION);
    return bRead;
}

// ---- The dialog ---------------------------------------------------------------------------

BOOL CSymbolLibraryDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillGroupTree();
    // With no files the dialog still opens, but no grid window is made; the handlers therefore
    // test for the window or the record range.
    if (m_fileEntries.empty()) {
        AfxMessageBox(kNotInstalledMessage, MB_OK);
        return TRUE;
    }
    CRect place;
    if (!CPlaceholder::Take(this, kGridPlace, place))
        return TRUE;
    m_grid.m_bObjectList = TRUE;
    // A first layout from the placeholder's area, with no cells yet, ahead of the load that reads
    // the cell size.
    m_grid.SetGrid(kGridColumns, 0);
    m_grid.Setup(place, 0);
    LoadSymbolFile(0);
    m_grid.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_VSCROLL, place, this, kGridPlace);
    CRect client;
    // The scroll bar takes part of the window's width, so the layout is repeated with the client
    // area that is left.
    m_grid.GetClientRect(&client);
    m_grid.Setup(client, 0);
    m_grid.m_bListMode = TRUE;
    // The grid only borrows the array. Later loads refill the same m_curves, so this pointer stays
    // good and just the cell count has to follow.
    m_grid.m_pList = &m_curves;
    m_grid.SetGrid(kGridColumns, static_cast<int>(m_records.GetSize()));
    // The scroll bar covers the first file's symbols from the start.
    m_grid.UpdateScrollRange();
    m_grid.UpdateWindow();
    return TRUE;
}

void CSymbolLibraryDlg::OnTreeSelChanged(NMHDR* pNotify, LRESULT* pResult)
{
    *pResult = 0;
    const auto* pTree = reinterpret_cast<const NMTREEVIEW*>(pNotify);
    const int data = static_cast<int>(pTree->itemNew.lParam);
    // A category item loads nothing; the grid keeps the file it shows.
    if (data <= 0)
        return;
    // Undoes the plus one of FillGroupTree: item data 3 means entry 2.
    m_nCurrentFile = data - 1;
    LoadSymbolFile(m_nCurrentFile);
    // Taken from the records actually loaded, so a file that yields none gives an empty grid.
    m_grid.m_nCellCount = static_cast<int>(m_records.GetSize());
    m_grid.m_nSelection = 0;
    if (m_grid.GetSafeHwnd() == nullptr)
        return;
    m_grid.UpdateScrollRange();
    m_grid.ResetScroll();
}

void CSymbolLibraryDlg::InsertSelected()
{
    // The range check matters for an empty grid, where selection 0 has no record. The record sent
    // stays owned by m_records and is freed at the next load, so the receiver may use the pointer
    // only while handling the message.
    const int index = m_grid.GetSelectedIndex();
    if (index < 0 || index >= m_records.GetSize())
        return;
    // The view that opened the library places the symbol.
    if (CWnd* pView = m_pParentWnd)
        pView->SendMessage(kInsertShapeMessage, 0, reinterpret_cast<LPARAM>(GetRecord(index)));
}

void CSymbolLibraryDlg::OnInsert() { InsertSelected(); }

LRESULT CSymbolLibraryDlg::OnGridNotify(WPARAM wParam, LPARAM)
{
    if (wParam == CGlyphGridWnd::kDoubleClicked) {
        InsertSelected();
        // Enter now closes the library instead of inserting the symbol again.
        SendMessage(DM_SETDEFID, IDCANCEL);
    }
    return 1;
}
