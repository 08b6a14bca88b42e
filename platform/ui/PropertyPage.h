// One page of a property sheet: a child dialog made from its template when the sheet first
// shows it. The sheet talks to it through PSN_ notifications, which land in the virtuals below.
#pragma once

#include "platform/mfc/String.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/PropertySheetMessages.h"

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    // nIDCaption names the tab's text in the string table; 0 takes the template's caption.
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    explicit CPropertyPage(LPCSTR lpszTemplateName, UINT nIDCaption = 0);

    // Tells the sheet the page has changes to apply: its Apply button follows.
    void SetModified(BOOL bChanged = TRUE);
    BOOL IsModified() const { return m_bModified; }
    CString GetCaption() const;

    // TRUE lets the page be shown.
    virtual BOOL OnSetActive();
    // FALSE keeps the page: the default saves and validates its data (UpdateData).
    virtual BOOL OnKillActive();
    // OK or Apply: every page's OnOK runs; a modified page's through OnApply, whose FALSE keeps
    // the sheet open.
    void OnOK() override;
    virtual BOOL OnApply();
    // Cancel: OnReset on every page made so far; the default calls OnCancel.
    void OnCancel() override;
    virtual void OnReset();
    // FALSE keeps the sheet open when the user cancels.
    virtual BOOL OnQueryCancel();

    // Enter and Escape are the sheet's; the rest moves within the page.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Made by the sheet, as a child at the given place; FALSE without the template.
    BOOL CreatePage(CWnd* pSheet, const RECT& rect);
    const DLGRESOURCE* GetPageTemplate() const { return FindTemplate(); }
    void NoteModified(BOOL bChanged) { m_bModified = bChanged; }

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    LRESULT AnswerSheet(UINT code);

    UINT m_nIDCaption = 0;
    BOOL m_bModified = FALSE;
};
