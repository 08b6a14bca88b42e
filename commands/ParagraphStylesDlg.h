// Window > Paragraph Style...: the modeless list of the active document's paragraph styles,
// with the style of the selected text marked. New, Modify..., Delete and Apply act on the
// document through its undo steps and on the selection through the view's style messages.
#pragma once

#include <functional>

#include "platform/mfc/String.h"
#include "platform/ui/Dialog.h"

class CTelvaDoc;
class CTelvaView;

class CParagraphStylesDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 427;
    static constexpr int kStyleList = 1525;
    static constexpr int kNewButton = 1530;
    static constexpr int kDeleteButton = 1531;
    static constexpr int kModifyButton = 1618;
    static constexpr int kApplyButton = 1619;
    static constexpr int kLastStyleNumber = 9999;
    static const char* const kNoStyleEntry;

    explicit CParagraphStylesDlg(CWnd* pParent = nullptr);

    BOOL CreateModeless();
    // The list anew from the document's styles, then the style of the selection marked.
    void FillStyleList(CTelvaDoc* pDoc);
    void SelectCurrentStyle();
    // "Style n" for the smallest n the document has no style of; empty when all are taken.
    static CString FreeStyleName(const CTelvaDoc& doc);

    // The view the window works for; the active document window's by default.
    std::function<CTelvaView*()> m_activeView;

protected:
    BOOL OnInitDialog() override;
    // Closing hides the window; the main frame keeps it.
    void OnCancel() override;
    void OnOK() override {}
    void OnNew();
    void OnModify();
    void OnDelete();
    void OnApply();
    DECLARE_MESSAGE_MAP()

private:
    CTelvaView* ActiveView() const;
    CTelvaDoc* ActiveDocument() const;
    // The selected entry's text; FALSE, the focus in the list, without one.
    BOOL GetSelectedName(CString& name);
    void FocusList();
    int SelectedIndex() const;
};
