// The symbol library's authoring dialog: the glyphs of a font (or of every listed font) become
// symbol records on the left; the user sorts them into named groups on the right, names them,
// and saves each group as a symbol file of the groups folder. It also inserts a character of
// the left grid's font into the text its parent view is editing, as the Symbol dialog does. The font files
// of the fonts folder are added to the program's fonts while it is open.
#pragma once

#include <vector>

#include "dialogs/FolderScan.h"
#include "dialogs/FontNameCombo.h"
#include "dialogs/GlyphGridWnd.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/mfc/PtrArray.h"
#include "platform/mfc/String.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "text/services/FontDesc.h"

class CSymbolGroup;
class CSymbolRecord;

class CArtFontDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 437;
    static constexpr int kFontList = 1542;
    static constexpr int kInsertButton = 1544;
    static constexpr int kLeftGridPlace = 1545;
    static constexpr int kRightGridPlace = 1546;
    static constexpr int kExportButton = 1550;
    static constexpr int kGroupList = 1551;
    static constexpr int kAddGroupButton = 1552;
    static constexpr int kGroupNameEdit = 1553;
    static constexpr int kAddToGroupButton = 1554;
    static constexpr int kGetBackButton = 1555;
    static constexpr int kRenameButton = 1556;
    static constexpr int kDeleteGroupButton = 1557;
    static constexpr int kDeleteButton = 1558;
    static constexpr int kSaveButton = 1559;
    static constexpr int kChangeButton = 1560;
    static constexpr int kSymbolNameEdit = 1561;
    static constexpr int kMoveUpButton = 1591;
    static constexpr int kMoveDownButton = 1592;
    static constexpr int kGridColumns = 5;
    static constexpr int kGridCells = 220;
    static constexpr UINT kInsertCharMessage = WM_USER + 64;
    static constexpr const char* kFirstGroupName = "Animals";
    // The settings of the two folders, section "Options".
    static constexpr const char* kFontsFolderEntry = "ArtFontFontsFolder";
    static constexpr const char* kGroupsFolderEntry = "ArtFontGroupsFolder";

    explicit CArtFontDlg(CWnd* pParent = nullptr);
    ~CArtFontDlg() override;

    // The left grid's font and character before DoModal; the left list is made anew.
    void SetSymbolFont(const CFontDesc& font, int nCode);

    // ---- What the controls do, for the dialog and its tests -------------------------------
    // Every file of the groups folder read as one group; a file that cannot be read is named
    // in one message and left out.
    void LoadGroups();
    // Each group to the groups folder as its name + ".sym"; FALSE, with the reason shown, when
    // a file cannot be written.
    BOOL SaveGroups();
    // The left list made anew from one font, or from every face of the font list.
    void MakeFontList(const CFontDesc& font);
    void MakeFaceList(const CStringArray& faces);
    // FALSE, with "Name is there already", for a name a group has.
    BOOL AddGroup(const CString& name);
    void RenameGroup(const CString& name);
    void SelectGroup(int nIndex);
    void DeleteGroup();
    void AddToGroup();
    void GetItBack();
    void DeleteLeftSymbol();
    void MoveUp();
    void MoveDown();
    // FALSE, with "name has been used", for a name a symbol of the group has.
    BOOL ChangeName(const CString& name);

    CSymbolGroup* GetGroup(INT_PTR index) const { return static_cast<CSymbolGroup*>(m_groups[index]); }
    CSymbolGroup* GetCurrentGroup() const;

    CString m_strFontsFolder;
    CString m_strGroupsFolder;
    CFolderScan m_fontScan;
    CFolderScan m_groupScan;
    CFontDesc m_font;
    int m_nCode = 0;
    CPtrArray m_leftList;     // CSymbolRecord*, owned
    BOOL m_bLeftFilled = FALSE;
    CPtrArray m_groups;       // CSymbolGroup*, owned
    int m_nCurrentGroup = -1;
    CGlyphGridWnd m_leftGrid;
    CGlyphGridWnd m_rightGrid;
    CFontNameCombo m_fontCombo;
    CComboBox m_groupCombo;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnFontSelChange();
    void OnFontCloseUp();
    void OnExport();
    void OnAddGroup();
    void OnRenameGroup();
    void OnGroupSelChange();
    void OnDeleteGroup();
    void OnAddToGroup();
    void OnGetItBack();
    void OnDelete();
    void OnMoveUp();
    void OnMoveDown();
    void OnChange();
    void OnSave();
    void OnInsert();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    LRESULT OnGridNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void AddFontFiles();
    void RemoveFontFiles();
    void FillGroupCombo();
    void ShowLeftList();
    void ShowCurrentGroup();
    void RefreshGrid(CGlyphGridWnd& grid, CPtrArray* pList);
    CString DialogText(int nId) const;
    void CreateGrid(CGlyphGridWnd& grid, int nPlace, CPtrArray* pList);
    void SendFontToLeftGrid();
    void SwapInGroup(int nFrom, int nTo);

    CDC m_printerDC;
    std::vector<CString> m_addedFonts;
};
