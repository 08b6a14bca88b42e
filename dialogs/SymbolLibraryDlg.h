// Edit > Insert Graphic Symbol: the symbol library on disk as a tree of categories and their
// symbol files, and the chosen file's symbols as black shapes in a scrolling grid. Insert, or a
// double click on a symbol, sends the view that opened it that symbol (WM_USER+69) to be added to the
// page as a curve; the dialog stays open until Close.
#pragma once

#include <vector>

#include "dialogs/FolderScan.h"
#include "dialogs/GlyphGridWnd.h"
#include "platform/mfc/PtrArray.h"
#include "platform/mfc/String.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/TreeCtrl.h"

class CSymbolRecord;

// A category folder (its last path component as name) or a symbol file (its group's name).
struct CSymbolFileEntry {
    CString name;
    CString path;
};

class CSymbolLibraryDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 441;
    static constexpr int kTreeId = 1632;
    static constexpr int kGridPlace = 1563;
    static constexpr int kInsertButton = 1564;
    static constexpr UINT kInsertShapeMessage = WM_USER + 69;
    static constexpr int kGridColumns = 4;
    static constexpr const char* kNotInstalledMessage =
        "The symbol files are not installed, please install them from the Quillomark 2.0 CD\n";

    explicit CSymbolLibraryDlg(CWnd* pParent = nullptr);
    ~CSymbolLibraryDlg() override;

    // The program folder's "SymbolGroups".
    static CString GetDefaultRoot();

    // The category folders of the library root, in name order.
    void BuildCategoryList();
    // Whether some category holds a symbol file.
    BOOL HasSymbolFiles();
    // The tree: each category with its symbol files under it (item data 1 + the file's index,
    // 0 for a category); files whose group name cannot be read are left out and named in one
    // message.
    void FillGroupTree();
    // Replaces the loaded symbols with those of file entry i and their curves, scaled to the
    // grid's cells; a damaged file keeps what it held before the damage, and says why.
    BOOL LoadSymbolFile(int nIndex);
    // The selected symbol to the view that opened the dialog; nothing without a symbol or a view.
    void InsertSelected();
    CSymbolRecord* GetRecord(INT_PTR index) const { return static_cast<CSymbolRecord*>(m_records[index]); }

    CString m_strRoot;
    CTreeCtrl m_tree;
    CGlyphGridWnd m_grid;
    CFolderScan m_scan;
    std::vector<CSymbolFileEntry> m_fileEntries;
    int m_nCurrentFile = 0;
    CPtrArray m_records;   // CSymbolRecord*, owned
    CPtrArray m_curves;    // CDrawBezier*, one per record, owned; the grid's list
    std::vector<CSymbolFileEntry> m_categories;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnInsert();
    void OnTreeSelChanged(NMHDR* pNotify, LRESULT* pResult);
    LRESULT OnGridNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void FreeLoaded();
    void BuildCurve(const CSymbolRecord& record);
};
