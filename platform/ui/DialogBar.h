// A bar laid out by a dialog template: the template's size, in pixels of its font's dialog units,
// with the template's controls on it.
#pragma once

#include "platform/gdi/mfc/Font.h"
#include "platform/mfc/Size.h"
#include "platform/res/ResourceRecords.h"
#include "platform/res/Resources.h"
#include "platform/ui/ControlBar.h"

class CDialogBar : public CControlBar {
    DECLARE_DYNAMIC(CDialogBar)
public:
    CDialogBar();
    ~CDialogBar() override;

    // nStyle: window style and CBRS_* bits. FALSE when there is no such template or the window
    // or its controls cannot be made.
    BOOL Create(CWnd* pParentWnd, LPCSTR lpszTemplateName, UINT nStyle, UINT nID);
    BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID)
    {
        return Create(pParentWnd, MAKEINTRESOURCE(nIDTemplate), nStyle, nID);
    }
protected:
    // CWnd's own forms are for this class's making only, not for its users.
    using CWnd::Create;
public:

    // Docked, the bar spans its side; otherwise it keeps the template's size.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    CSize m_sizeDefault;

    // Makes a template's controls on a window; the dialogs code installs it. Its FALSE fails the
    // bar's creation. The dialogs code's is installed from the start.
    typedef BOOL (*TemplateControlsCreator)(CWnd* pParent, const DLGRESOURCE& dialog);
    static void SetTemplateControlsCreator(TemplateControlsCreator creator);

    // The template font's average character width and height in pixels; 4 by 8, one pixel a
    // unit, for a template without a font or with one that cannot be made.
    static CSize DialogBaseUnits(const DLGRESOURCE& dialog);
    // The template's FONT statement as a font on the screen; FALSE when it has none.
    static BOOL TemplateLogFont(const DLGRESOURCE& dialog, LOGFONT* lf);

protected:
    CFont m_font;   // the template's font, the bar's and its controls'
};
