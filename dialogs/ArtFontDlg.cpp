/*
 * Lets the user sort symbols into named groups and save each group as a symbol file. The left list
 * is built from one font or from a set of faces, and symbols then move as pointers between it and
 * the current group's records, without being copied. m_nCurrentGroup links the combo box, the
 * right grid and the group commands. The grids only point at these lists, so a change to a list is
 * followed by a refresh of its grid. OnInitDialog adds font files and loads the groups; the
 * destructor takes the fonts back and frees the groups without saving them.
 */
#include "dialogs/ArtFontDlg.h"

#include <utility>

#include "core/ProgramFolder.h"
#include "dialogs/Placeholder.h"
#include "model/ObjectView.h"
#include "platform/gdi/Gdi.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/DialogDataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/res/VirtualKeys.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMapEntries.h"
#include "platform/win/FileSystem.h"
#include "text/artistic/FontSymbols.h"
#include "text/artistic/SymbolFile.h"
#include "text/artistic/SymbolRecord.h"

namespace {

constexpr const char* kArtFontNameTaken = "Name is there already";
constexpr const char* kArtFontSymbolNameTaken = "name has been used";

CString ArtFontSetting(LPCSTR entry, const CString& fallback)
{
    CWinApp* pApp = AfxGetApp();
    // The fallback also serves when there is no application object to ask.
    return pApp != nullptr ? pApp->GetProfileString("Options", entry, fallback) : fallback;
}

// The height of the dialog font, which the font list's entries take.
int ArtFontDialogFontHeight()
{
    HDC screen = ::GetDC(nullptr);
    if (screen == nullptr)
        return 0;
    // The stock font is only borrowed, so the old object is selected back before the DC is
    // released.
    HGDIOBJ old = ::SelectObject(screen, ::GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRIC metrics = {};
    ::GetTextMetrics(screen, &metrics);
    ::SelectObject(screen, old);
    ::ReleaseDC(nullptr, screen);
    return static_cast<int>(metrics.tmHeight);
}

}  // namespace

BEGIN_MESSAGE_MAP(CArtFontDlg, CDialog)
    ON_CBN_SELCHANGE(kFontList, OnFontSelChange)
    ON_CBN_CLOSEUP(kFontList, OnFontCloseUp)
    ON_CBN_KILLFOCUS(kFontList, OnFontCloseUp)
    ON_CBN_SELCHANGE(kGroupList, OnGroupSelChange)
    ON_BN_CLICKED(kExportButton, OnExport)
    ON_BN_CLICKED(kAddGroupButton, OnAddGroup)
    ON_BN_CLICKED(kRenameButton, OnRenameGroup)
    ON_BN_CLICKED(kDeleteGroupButton, OnDeleteGroup)
    ON_BN_CLICKED(kAddToGroupButton, OnAddToGroup)
    ON_BN_CLICKED(kGetBackButton, OnGetItBack)
    ON_BN_CLICKED(kDeleteButton, OnDelete)
    ON_BN_CLICKED(kMoveUpButton, OnMoveUp)
    ON_BN_CLICKED(kMoveDownButton, OnMoveDown)
    ON_BN_CLICKED(kChangeButton, OnChange)
    ON_BN_CLICKED(kSaveButton, OnSave)
    ON_BN_CLICKED(kInsertButton, OnInsert)
    ON_WM_KEYDOWN()
    ON_MESSAGE(CGlyphGridWnd::kPickedMessage, OnGridNotify)
END_MESSAGE_MAP()

CArtFontDlg::CArtFontDlg(CWnd* pParent)
    : CDialog(kTemplateId, pParent),
      m_strFontsFolder(ArtFontSetting(kFontsFolderEntry, CString())),
      m_strGroupsFolder(ArtFontSetting(kGroupsFolderEntry, GetProgramFolder() + "/SymbolGroups/Art Font"))
{
    m_font.m_strFace = "Symbol";
    m_font.m_strScript = " ";
    m_font.m_nCharSet = DEFAULT_CHARSET;
    m_font.m_nPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    // The shared height is set before OnInitDialog attaches the font list. A height of 0 means
    // that no screen DC was available, and the setting is then left alone.
    const int height = ArtFontDialogFontHeight();
    if (height > 0)
        CFontNameCombo::SetSharedItemHeight(height);
}

CArtFontDlg::~CArtFontDlg()
{
    RemoveFontFiles();
    CSymbolRecord::FreeRecords(m_leftList);
    // The array holds plain pointers, so emptying it would not free the groups; each is deleted
    // first.
    for (INT_PTR i = 0; i < m_groups.GetSize(); ++i)
        delete GetGroup(i);
    m_groups.RemoveAll();
}

void CArtFontDlg::SetSymbolFont(const CFontDesc& font, int nCode)
{
    m_font = font;
    m_nCode = nCode;
    // Only the flag is cleared; records already in the left list stay there.
    m_bLeftFilled = FALSE;
}

void CArtFontDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kGroupList, m_groupCombo);
}

CSymbolGroup* CArtFontDlg::GetCurrentGroup() const
{
    // The range test also turns the -1 that DeleteGroup leaves after the last group into null,
    // which the group commands check for.
    return m_nCurrentGroup >= 0 && m_nCurrentGroup < m_groups.GetSize() ? GetGroup(m_nCurrentGroup) : nullptr;
}

CString CArtFontDlg::DialogText(int nId) const
{
    CString text;
    // Without a window the text stays empty, and AddGroup, RenameGroup and ChangeName refuse an
    // empty name.
    if (CWnd* pItem = GetSafeHwnd() != nullptr ? const_cast<CArtFontDlg*>(this)->GetDlgItem(nId) : nullptr)
        pItem->GetWindowText(text);
    return text;
}

// ---- Fonts and folders --------------------------------------------------------------------

void CArtFontDlg::AddFontFiles()
{
    if (m_strFontsFolder.IsEmpty())
        return;
    m_fontScan.ListFolder(m_strFontsFolder, FALSE, CFolderScan::kAllFiles);
    // Only files from which at least one font was added are remembered, so RemoveFontFiles takes
    // back just those.
    for (INT_PTR i = 0; i < m_fontScan.GetCount(); ++i)
        if (::AddFontResource(m_fontScan.GetPath(i)) > 0)
            m_addedFonts.push_back(m_fontScan.GetPath(i));
}

void CArtFontDlg::RemoveFontFiles()
{
    for (const CString& path : m_addedFonts)
        ::RemoveFontResource(path);
    m_addedFonts.clear();
}

void CArtFontDlg::LoadGroups()
{
    m_groupScan.ListFolder(m_strGroupsFolder, FALSE, CFolderScan::kAllFiles);
    // Failures are collected and shown in one message after the loop, so one bad file does not
    // keep the others from loading.
    CString unread;
    for (INT_PTR i = 0; i < m_groupScan.GetCount(); ++i) {
        auto* pGroup = new CSymbolGroup;
        CString error;
        if (!CSymbolFile::ReadGroup(m_groupScan.GetPath(i), &pGroup->m_strName, pGroup->m_records, error)) {
            // A damaged file is left as it is: no group of it is saved over it.
            unread += "\n" + m_groupScan.GetPath(i) + ": " + error;
            delete pGroup;
            continue;
        }
        m_groups.Add(pGroup);
    }
    if (!unread.IsEmpty())
        AfxMessageBox("These symbol files cannot be read and are left out:" + unread, MB_OK | MB_ICONEXCLAMATION);
}

BOOL CArtFontDlg::SaveGroups()
{
    ::CreateDirectory(m_strGroupsFolder, nullptr);
    for (INT_PTR i = 0; i < m_groups.GetSize(); ++i) {
        const CSymbolGroup& group = *GetGroup(i);
        // The group's name is also its file name: a group called Stars is written to Stars.sym in
        // the groups folder.
        const CString path = m_strGroupsFolder + "/" + group.m_strName + ".sym";
        CString error;
        // The first failure ends the save; groups earlier in the list have already been written by
        // then.
        if (!CSymbolFile::WriteGroup(path, group.m_strName, group.m_records, error)) {
            AfxMessageBox("The symbol group \"" + group.m_strName + "\" cannot be saved as " + path + ": " + error + ".",
                          MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
    }
    return TRUE;
}

// ---- The grids ----------------------------------------------------------------------------

void CArtFontDlg::CreateGrid(CGlyphGridWnd& grid, int nPlace, CPtrArray* pList)
{
    CRect place;
    // Without its placeholder the grid gets no window, which is why other methods test GetSafeHwnd
    // before scrolling or sending to it.
    if (!CPlaceholder::Take(this, nPlace, place))
        return;
    grid.SetGrid(kGridColumns, grid.m_bListMode ? static_cast<int>(pList->GetSize()) : kGridCells);
    grid.Setup(place, 0);
    grid.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_VSCROLL, place, this, static_cast<UINT>(nPlace));
    CRect client;
    grid.GetClientRect(&client);
    // Setup runs a second time because the client area, which is narrower by the scroll bar, is
    // known only once the window exists.
    grid.Setup(client, 0);
    grid.m_pList = pList;
    grid.UpdateScrollRange();
}

void CArtFontDlg::RefreshGrid(CGlyphGridWnd& grid, CPtrArray* pList)
{
    grid.m_pList = pList;
    // The cell count has to follow the list after each change; a null list, when there is no
    // current group, gives no cells.
    grid.m_nCellCount = pList != nullptr ? static_cast<int>(pList->GetSize()) : 0;
    if (grid.GetSafeHwnd() != nullptr)
        grid.UpdateScrollRange();
}

void CArtFontDlg::ShowLeftList()
{
    // List mode is set here because OnInitDialog sets it only for the right grid.
    m_leftGrid.m_bListMode = TRUE;
    m_leftGrid.m_bObjectList = FALSE;
    m_leftGrid.m_nColumns = kGridColumns;
    RefreshGrid(m_leftGrid, &m_leftList);
}

void CArtFontDlg::ShowCurrentGroup()
{
    CSymbolGroup* pGroup = GetCurrentGroup();
    // The old selection may lie beyond the end of the new group's records, so it starts again at
    // the first.
    m_rightGrid.m_nSelection = 0;
    RefreshGrid(m_rightGrid, pGroup != nullptr ? &pGroup->m_records : nullptr);
    if (m_rightGrid.GetSafeHwnd() != nullptr)
        m_rightGrid.ResetScroll();
}

void CArtFontDlg::FillGroupCombo()
{
    if (m_groupCombo.GetSafeHwnd() == nullptr)
        return;
    // The names are added in the order of m_groups, so that a combo index can serve as a group
    // index in SelectGroup and DeleteGroup. A sorted combo box would break this.
    m_groupCombo.ResetContent();
    for (INT_PTR i = 0; i < m_groups.GetSize(); ++i)
        m_groupCombo.AddString(GetGroup(i)->m_strName);
    // An index of -1 clears the selection. SetCurSel sends no CBN_SELCHANGE, so this does not lead
    // back into SelectGroup.
    m_groupCombo.SetCurSel(m_nCurrentGroup);
}

void CArtFontDlg::SendFontToLeftGrid()
{
    const CFontDesc* pFont = m_fontCombo.GetSafeHwnd() != nullptr ? m_fontCombo.GetShownFontDesc() : nullptr;
    if (pFont != nullptr && m_leftGrid.GetSafeHwnd() != nullptr)
        m_leftGrid.SendMessage(CGlyphGridWnd::kSetFontMessage, 0, reinterpret_cast<LPARAM>(pFont));
}

// ---- Making symbols -----------------------------------------------------------------------

void CArtFontDlg::MakeFontList(const CFontDesc& font)
{
    // The old records are freed before the list is filled again, including symbols that GetItBack
    // or DeleteGroup had put there.
    CSymbolRecord::FreeRecords(m_leftList);
    auto* pView = dynamic_cast<CObjectView*>(m_pParentWnd);
    CFontSymbols::BuildFontSymbols(pView, font.m_strFace, font.m_nCharSet, m_leftList);
    m_bLeftFilled = TRUE;
    // An index into the former list means nothing in the new one.
    m_leftGrid.m_nSelection = 0;
    ShowLeftList();
}

void CArtFontDlg::MakeFaceList(const CStringArray& faces)
{
    CSymbolRecord::FreeRecords(m_leftList);
    auto* pView = dynamic_cast<CObjectView*>(m_pParentWnd);
    CFontSymbols::BuildFaceSymbols(pView, faces, m_leftList);
    m_bLeftFilled = TRUE;
    m_leftGrid.m_nSelection = 0;
    ShowLeftList();
}

// ---- Groups -------------------------------------------------------------------------------

BOOL CArtFontDlg::AddGroup(const CString& name)
{
    if (name.IsEmpty())
        return FALSE;
    for (INT_PTR i = 0; i < m_groups.GetSize(); ++i) {
        if (GetGroup(i)->m_strName == name) {
            AfxMessageBox(kArtFontNameTaken, MB_OK);
            return FALSE;
        }
    }
    m_groups.Add(new CSymbolGroup(name));
    // The new group is appended, so it is the last: with three groups already there, index 3
    // becomes current.
    m_nCurrentGroup = static_cast<int>(m_groups.GetSize()) - 1;
    FillGroupCombo();
    ShowCurrentGroup();
    return TRUE;
}

void CArtFontDlg::RenameGroup(const CString& name)
{
    CSymbolGroup* pGroup = GetCurrentGroup();
    if (name.IsEmpty() || pGroup == nullptr)
        return;
    pGroup->m_strName = name;
    // The combo box has its own copy of the names, so it must be filled again.
    FillGroupCombo();
}

void CArtFontDlg::SelectGroup(int nIndex)
{
    // A combo box without a selection answers -1, which leaves the current group as it is.
    if (nIndex < 0 || nIndex >= m_groups.GetSize())
        return;
    m_nCurrentGroup = nIndex;
    ShowCurrentGroup();
}

void CArtFontDlg::DeleteGroup()
{
    int index = m_groupCombo.GetSafeHwnd() != nullptr ? m_groupCombo.GetCurSel() : m_nCurrentGroup;
    if (index < 0 || index >= m_groups.GetSize())
        return;
    CSymbolGroup* pGroup = GetGroup(index);
    // Its symbols go back to the left, to be sorted again.
    m_leftList.Append(pGroup->m_records);
    // The records are detached before the group is deleted, so that its deletion cannot touch
    // symbols the left list now holds.
    pGroup->m_records.RemoveAll();
    delete pGroup;
    m_groups.RemoveAt(index);
    // The index stays on the group that moved into the gap, or falls back to the new last one:
    // deleting index 2 of three gives 1, and deleting the only group gives -1.
    if (index >= m_groups.GetSize())
        index = static_cast<int>(m_groups.GetSize()) - 1;
    m_nCurrentGroup = index;
    FillGroupCombo();
    ShowLeftList();
    // This also makes the right grid stop pointing at the records of the deleted group.
    ShowCurrentGroup();
}

void CArtFontDlg::AddToGroup()
{
    CSymbolGroup* pGroup = GetCurrentGroup();
    const int index = m_leftGrid.GetSelectedIndex();
    if (pGroup == nullptr || index < 0 || index >= m_leftList.GetSize())
        return;
    // The pointer itself changes lists, so it must leave the left list in the next step or two
    // lists would hold the same symbol.
    pGroup->m_records.Add(m_leftList[index]);
    m_leftList.RemoveAt(index);
    ShowLeftList();
    RefreshGrid(m_rightGrid, &pGroup->m_records);
}

void CArtFontDlg::GetItBack()
{
    CSymbolGroup* pGroup = GetCurrentGroup();
    const int index = m_rightGrid.GetSelectedIndex();
    if (pGroup == nullptr || index < 0 || index >= pGroup->m_records.GetSize())
        return;
    // The symbol goes to the end of the left list, not to the place it was taken from.
    m_leftList.Add(pGroup->m_records[index]);
    pGroup->m_records.RemoveAt(index);
    ShowLeftList();
    RefreshGrid(m_rightGrid, &pGroup->m_records);
}

void CArtFontDlg::DeleteLeftSymbol()
{
    const int index = m_leftGrid.GetSelectedIndex();
    if (index < 0 || index >= m_leftList.GetSize())
        return;
    // The array stores untyped pointers; the cast is needed for the record's destructor to run.
    delete static_cast<CSymbolRecord*>(m_leftList[index]);
    m_leftList.RemoveAt(index);
    ShowLeftList();
}

void CArtFontDlg::SwapInGroup(int nFrom, int nTo)
{
    CSymbolGroup* pGroup = GetCurrentGroup();
    // This test also stops the moves at the ends: MoveUp from index 0 asks for -1, and MoveDown
    // from the last entry asks for the size of the list.
    if (pGroup == nullptr || nFrom < 0 || nTo < 0 || nFrom >= pGroup->m_records.GetSize() ||
        nTo >= pGroup->m_records.GetSize())
        return;
    void* pMoved = pGroup->m_records[nFrom];
    pGroup->m_records[nFrom] = pGroup->m_records[nTo];
    pGroup->m_records[nTo] = pMoved;
    // The selection follows the moved symbol, so repeated moves carry the same one along.
    m_rightGrid.m_nSelection = nTo;
    if (m_rightGrid.GetSafeHwnd() != nullptr)
        m_rightGrid.Invalidate(TRUE);
}

void CArtFontDlg::MoveUp() { SwapInGroup(m_rightGrid.GetSelectedIndex(), m_rightGrid.GetSelectedIndex() - 1); }

void CArtFontDlg::MoveDown() { SwapInGroup(m_rightGrid.GetSelectedIndex(), m_rightGrid.GetSelectedIndex() + 1); }

BOOL CArtFontDlg::ChangeName(const CString& name)
{
    CSymbolGroup* pGroup = GetCurrentGroup();
    if (name.IsEmpty() || pGroup == nullptr)
        return FALSE;
    // The selected symbol is compared too, so entering the name it already has is refused as
    // taken.
    for (INT_PTR i = 0; i < pGroup->m_records.GetSize(); ++i) {
        if (name == pGroup->GetRecord(i)->m_szName) {
            AfxMessageBox(kArtFontSymbolNameTaken, MB_OK);
            if (GetSafeHwnd() != nullptr)
                SendMessage(DM_SETDEFID, kSymbolNameEdit);
            return FALSE;
        }
    }
    const int index = m_rightGrid.GetSelectedIndex();
    if (index < 0 || index >= pGroup->m_records.GetSize())
        return FALSE;
    pGroup->GetRecord(index)->SetName(name);
    return TRUE;
}

// ---- The dialog ---------------------------------------------------------------------------

BOOL CArtFontDlg::OnInitDialog()
{
    // The base class runs DoDataExchange, which attaches m_groupCombo; FillGroupCombo does nothing
    // before that.
    CDialog::OnInitDialog();
    // Added before FillFonts runs, so that the faces in these files can appear in the font list.
    AddFontFiles();
    m_leftGrid.SetFontDesc(m_font);
    CreateGrid(m_leftGrid, kLeftGridPlace, &m_leftList);
    LoadGroups();
    // The right grid is created on GetGroup(0) without a test, so at least one group must exist by
    // then.
    if (m_groups.GetSize() == 0)
        m_groups.Add(new CSymbolGroup(kFirstGroupName));
    m_nCurrentGroup = 0;
    FillGroupCombo();
    // Set before CreateGrid, which takes the cell count from the list only in list mode.
    m_rightGrid.m_bListMode = TRUE;
    m_rightGrid.m_bObjectList = FALSE;
    CreateGrid(m_rightGrid, kRightGridPlace, &GetGroup(0)->m_records);
    m_fontCombo.SubclassDlgItem(kFontList, this);
    m_fontCombo.LimitText(CFontNameCombo::kFaceLimit);
    if (CWinApp* pApp = AfxGetApp())
        pApp->CreatePrinterDC(m_printerDC);
    m_fontCombo.FillFonts(&m_printerDC, DEFAULT_CHARSET);
    m_fontCombo.SelectFaceOrSymbol(m_font.m_strFace);
    return TRUE;
}

void CArtFontDlg::OnFontSelChange()
{
    CFontDesc font = m_font;
    // With no face selected the left list keeps its present symbols.
    if (m_fontCombo.GetCurSel() < 0)
        return;
    m_fontCombo.GetSelFontDesc(font);
    MakeFontList(font);
}

void CArtFontDlg::OnFontCloseUp() { SendFontToLeftGrid(); }

// Writes no file: it collects the faces in the font list and makes the left list from them, in
// place of what it held.
void CArtFontDlg::OnExport()
{
    CStringArray faces;
    for (int i = 0; i < m_fontCombo.GetCount(); ++i) {
        CString face;
        m_fontCombo.GetLBText(i, face);
        faces.Add(face);
    }
    MakeFaceList(faces);
}

void CArtFontDlg::OnAddGroup() { AddGroup(DialogText(kGroupNameEdit)); }

void CArtFontDlg::OnRenameGroup() { RenameGroup(DialogText(kGroupNameEdit)); }

void CArtFontDlg::OnGroupSelChange() { SelectGroup(m_groupCombo.GetCurSel()); }

void CArtFontDlg::OnDeleteGroup() { DeleteGroup(); }

void CArtFontDlg::OnAddToGroup() { AddToGroup(); }

void CArtFontDlg::OnGetItBack() { GetItBack(); }

void CArtFontDlg::OnDelete() { DeleteLeftSymbol(); }

void CArtFontDlg::OnMoveUp() { MoveUp(); }

void CArtFontDlg::OnMoveDown() { MoveDown(); }

void CArtFontDlg::OnChange() { ChangeName(DialogText(kSymbolNameEdit)); }

void CArtFontDlg::OnSave() { SaveGroups(); }

void CArtFontDlg::OnInsert()
{
    // Cells count from the grid's first code: with a first code of 32, cell 3 stands for code 35.
    const int code = m_leftGrid.GetSelectedIndex() + m_leftGrid.m_nFirstCode;
    CFontDesc font = m_font;
    m_fontCombo.GetSelFontDesc(font);
    // SendMessage returns only after the view has handled the message, so the address of the local
    // font stays valid throughout.
    if (CWnd* pView = m_pParentWnd)
        pView->SendMessage(kInsertCharMessage, static_cast<WPARAM>(code), reinterpret_cast<LPARAM>(&font));
}

void CArtFontDlg::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The arrow keys move the selected symbol within the current group, not the selection alone;
    // the base class still receives the key.
    if (nChar == VK_LEFT || nChar == VK_UP)
        MoveUp();
    else if (nChar == VK_RIGHT || nChar == VK_DOWN)
        MoveDown();
    CDialog::OnKeyDown(nChar, nRepCnt, nFlags);
}

LRESULT CArtFontDlg::OnGridNotify(WPARAM wParam, LPARAM)
{
    if (wParam == CGlyphGridWnd::kDoubleClicked) {
        OnInsert();
        // Cancel becomes the default button after an insertion, so that Enter then closes the
        // dialog.
        SendMessage(DM_SETDEFID, IDCANCEL);
    } else if (wParam == CGlyphGridWnd::kSelected) {
        CSymbolGroup* pGroup = GetCurrentGroup();
        // The name shown is that of the right grid's selection, whichever grid sent the message.
        const int index = m_rightGrid.GetSelectedIndex();
        if (pGroup != nullptr && index >= 0 && index < pGroup->m_records.GetSize())
            SetDlgItemText(kSymbolNameEdit, pGroup->GetRecord(index)->m_szName);
    }
    return 1;
}
