/*
 * Reads category folders and their documents from disk and shows them in the dialog.
 * LoadCategories or LoadCategoriesFrom must run before the dialog opens, since OnInitDialog only
 * copies m_categories into the list box. A folder scan leaves its result in the shared
 * m_foundNames, which the caller turns into records before the next scan. The dialog owns the
 * records in m_categories and m_templates; m_previewList only points at m_templates and must be
 * told its count after a refill.
 */
#include "app/TemplateDlg.h"

#include "app/TelvaApp.h"
#include "app/TemplateCategory.h"
#include "app/TemplateRecord.h"
#include "app/res/resource.h"
#include "platform/ui/DialogDataExchange.h"
#include "platform/win/FileSystem.h"
#include "platform/win/NativePath.h"

namespace {

const int kColumns = 3;
const int kPreviewPageTwips = 1080;
// Shorter names are the folder itself, its parent, and folders too short to be categories.
const int kShortestFolderName = 3;

// Both separators count, because FindFiles joins with a slash while the folder it was given may
// use backslashes. Templates/Letters gives Letters; a path with no separator after its first
// character gives None.
CString NameAfterLastSeparator(const CString& path)
{
    for (int i = path.GetLength() - 1; i >= 1; --i) {
        if (path[i] == '\\' || path[i] == '/')
            return path.Mid(i + 1);
    }
    return CString("None");
}

bool IsDocumentName(const CString& name)
{
    if (name.GetLength() < 3)
        return false;
    CString extension = name.Right(3);
    extension.MakeUpper();
    return extension == "QMK";
}

}  // namespace

BEGIN_MESSAGE_MAP(CTemplateDlg, CDialog)
    ON_LBN_SELCHANGE(IDC_TEMPLATE_CATEGORY, OnSelChangeCategory)
    ON_MESSAGE(CTemplateListWnd::kNotifyMessage, OnPreviewNotify)
END_MESSAGE_MAP()

CTemplateDlg::CTemplateDlg(CWnd* pParent) : CDialog(IDD_TEMPLATE, pParent) {}

CTemplateDlg::~CTemplateDlg()
{
    DeleteCategories();
    DeleteTemplates();
}

void CTemplateDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEMPLATE_CATEGORY, m_categoryList);
}

// The names listed are program text; the paths kept beside them open the files.
CString CTemplateDlg::GetFolderName(const CString& path)
{
    return DisplayPath(NameAfterLastSeparator(path).GetString()).c_str();
}

// Cuts four characters, the dot and the three-letter extension, before taking the name:
// Letters/memo.qmk gives memo.
CString CTemplateDlg::GetTemplateTitle(const CString& path)
{
    return DisplayPath(NameAfterLastSeparator(path.Left(path.GetLength() > 4 ? path.GetLength() - 4 : 0)).GetString())
        .c_str();
}

// The search pattern in FindFiles is relative, so the folder becomes the current directory for the
// scan and the former one is put back afterwards. The list is emptied first: a folder that cannot
// be entered, or bSkip, yields no names rather than the previous result.
void CTemplateDlg::ListFolder(LPCSTR folder, BOOL bSkip, BOOL bDirectories)
{
    char saved[257] = {};
    ::GetCurrentDirectory(sizeof saved, saved);
    m_foundNames.RemoveAll();
    m_strListedFolder = folder;
    if (::SetCurrentDirectory(folder) && !bSkip)
        FindFiles(bDirectories);
    ::SetCurrentDirectory(saved);
}

void CTemplateDlg::FindFiles(BOOL bDirectories)
{
    WIN32_FIND_DATA found = {};
    HANDLE search = ::FindFirstFile("*.*", &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const CString name(found.cFileName);
        const bool directory = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        const bool wanted = bDirectories ? directory && name.GetLength() >= kShortestFolderName
                                         : !directory && IsDocumentName(name);
        if (wanted)
            m_foundNames.Add(m_strListedFolder + "/" + name);
    } while (::FindNextFile(search, &found));
    ::FindClose(search);
}

void CTemplateDlg::LoadCategories() { LoadCategoriesFrom(CTelvaApp::GetProgramFilePath("\\Templates")); }

void CTemplateDlg::LoadCategoriesFrom(LPCSTR templatesFolder)
{
    DeleteCategories();
    ListFolder(templatesFolder, FALSE, TRUE);
    for (INT_PTR i = 0; i < m_foundNames.GetSize(); ++i)
        m_categories.Add(new TemplateCategory{GetFolderName(m_foundNames[i]), m_foundNames[i]});
}

// Stops at the first category that holds a document. It deletes the current records and overwrites
// m_foundNames, so the templates must be filled again before use.
BOOL CTemplateDlg::HasTemplates()
{
    for (INT_PTR i = 0; i < m_categories.GetSize(); ++i) {
        DeleteTemplates();
        ListFolder(static_cast<TemplateCategory*>(m_categories[i])->path, FALSE, FALSE);
        if (m_foundNames.GetSize() > 0)
            return TRUE;
    }
    return FALSE;
}

// An index out of range leaves m_templates empty, which OnInitDialog relies on when there are no
// categories.
void CTemplateDlg::FillTemplates(int nCategory)
{
    DeleteTemplates();
    if (nCategory < 0 || nCategory >= m_categories.GetSize())
        return;
    ListFolder(static_cast<TemplateCategory*>(m_categories[nCategory])->path, FALSE, FALSE);
    for (INT_PTR i = 0; i < m_foundNames.GetSize(); ++i) {
        const CString& path = m_foundNames[i];
        auto* record = new TemplateRecord;
        record->path = path;
        record->title = GetTemplateTitle(path);
        record->previewPath = path.Left(path.GetLength() - 3) + "png";
        record->preview = std::make_unique<CSharedDib>(record->previewPath);
        m_templates.Add(record);
    }
}

// The selected index can be 0 with no templates at all, so it is checked against the array first.
CString CTemplateDlg::GetChosenPath() const
{
    const int index = m_previewList.GetSelected();
    if (index < 0 || index >= m_templates.GetSize())
        return CString();
    return static_cast<const TemplateRecord*>(m_templates[index])->path;
}

BOOL CTemplateDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_nCurrentCategory = 0;
    m_categoryList.ResetContent();
    for (INT_PTR i = 0; i < m_categories.GetSize(); ++i)
        m_categoryList.AddString(static_cast<TemplateCategory*>(m_categories[i])->name);
    FillTemplates(0);
    m_categoryList.SetCurSel(0);
    CreatePreviewList();
    return TRUE;
}

void CTemplateDlg::CreatePreviewList()
{
    CRect place(0, 0, 0, 0);
    if (CWnd* pPlaceholder = GetDlgItem(IDC_TEMPLATE_PREVIEWS)) {
        pPlaceholder->GetWindowRect(place);
        ScreenToClient(place);
        // The list takes the placeholder's place, so the static must not cover it.
        pPlaceholder->ShowWindow(SW_HIDE);
    }
    const int count = static_cast<int>(m_templates.GetSize());
    // SetColumns comes before SetLayout, which divides by the column count. The layout is set
    // again after creation, from the client rectangle the window really got.
    m_previewList.SetColumns(kColumns, count);
    m_previewList.SetLayout(place, 0, kPreviewPageTwips, 1, 0);
    m_previewList.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_VSCROLL, place, this, IDC_TEMPLATE_PREVIEWS);
    CRect client;
    m_previewList.GetClientRect(client);
    m_previewList.SetLayout(client, 0, kPreviewPageTwips, 1, 0);
    m_previewList.SetTemplates(&m_templates);
    m_previewList.SetColumns(kColumns, count);
    m_previewList.RecalcScrollRange();
    m_previewList.Invalidate();
    m_previewList.UpdateWindow();
}

// The row number serves as the index into m_categories, so both must keep the same order. The
// preview list needs the new count before its scroll range is worked out, and ScrollToTop then
// repaints it.
void CTemplateDlg::OnSelChangeCategory()
{
    const int selection = m_categoryList.GetCurSel();
    if (selection < 0)
        return;
    m_nCurrentCategory = selection;
    FillTemplates(selection);
    m_previewList.SetCount(static_cast<int>(m_templates.GetSize()));
    m_previewList.SetSelected(0);
    m_previewList.RecalcScrollRange();
    m_previewList.ScrollToTop();
}

LRESULT CTemplateDlg::OnPreviewNotify(WPARAM wParam, LPARAM /*lParam*/)
{
    if (wParam == CTemplateListWnd::kNotifyDoubleClick)
        OnOK();
    return 1;
}

// The array stores untyped pointers, so the cast is what lets delete run the record's destructor
// and free its preview.
void CTemplateDlg::DeleteTemplates()
{
    for (INT_PTR i = 0; i < m_templates.GetSize(); ++i)
        delete static_cast<TemplateRecord*>(m_templates[i]);
    m_templates.RemoveAll();
}

void CTemplateDlg::DeleteCategories()
{
    for (INT_PTR i = 0; i < m_categories.GetSize(); ++i)
        delete static_cast<TemplateCategory*>(m_categories[i]);
    m_categories.RemoveAll();
}
