// New From Template: lists the categories (subfolders of the program's templates folder) and
// the previews of the current category's templates, and returns the chosen template.
#pragma once

#include "app/TemplateListWnd.h"
#include "platform/mfc/PtrArray.h"
#include "platform/mfc/String.h"
#include "platform/mfc/StringArray.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"

class CTemplateDlg : public CDialog {
public:
    explicit CTemplateDlg(CWnd* pParent = nullptr);
    ~CTemplateDlg() override;
    CTemplateDlg(const CTemplateDlg&) = delete;
    CTemplateDlg& operator=(const CTemplateDlg&) = delete;

    BOOL OnInitDialog() override;

    // The program folder's templates folder.
    void LoadCategories();
    void LoadCategoriesFrom(LPCSTR templatesFolder);
    BOOL HasTemplates();
    // The template the preview list selects; empty when there is none.
    CString GetChosenPath() const;

    void ListFolder(LPCSTR folder, BOOL bSkip, BOOL bDirectories);
    void FindFiles(BOOL bDirectories);
    void FillTemplates(int nCategory);
    static CString GetFolderName(const CString& path);
    static CString GetTemplateTitle(const CString& path);

    CListBox m_categoryList;
    CTemplateListWnd m_previewList;
    CStringArray m_foundNames;
    CString m_strListedFolder;
    CPtrArray m_categories;   // TemplateCategory*
    int m_nCurrentCategory = 0;
    CPtrArray m_templates;    // TemplateRecord*

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelChangeCategory();
    LRESULT OnPreviewNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void DeleteTemplates();
    void DeleteCategories();
    void CreatePreviewList();
};
