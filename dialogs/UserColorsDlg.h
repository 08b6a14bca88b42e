// Tools > User Colors: the modeless panel of the document's user colours that colours the
// active view's selection as fill or outline at a click, follows the selection, and offers no
// fill or no line and the fill or outline effects.
#pragma once

#include "dialogs/UserColorsBase.h"

class CTelvaDoc;

class CUserColorsDlg : public CUserColorsBase {
public:
    static constexpr UINT kTemplateId = 377;
    static constexpr int kList = 1367;
    static constexpr int kFill = 1378;
    static constexpr int kOutline = 1379;
    static constexpr int kEffects = 1436;
    static constexpr int kNone = 1435;
    static constexpr int kAdd = 1106;
    static constexpr int kRemove = 1107;
    static constexpr int kModel = 1381;
    static constexpr int kReadout = 1395;

    explicit CUserColorsDlg(CWnd* pParent);

    // Modeless, owned by the main window.
    BOOL Create();
protected:
    // CUserColorsBase's own forms are for this class's making only, not for its users.
    using CUserColorsBase::Create;
public:
    // The colour model setting changed elsewhere.
    void UpdateReadout();
    // The view's selection changed.
    void UpdateFromSelection(CWnd* pView);
    // The active document's colours again, the panel repainted and following the selection.
    void ReloadList();

    BOOL m_bShowTargets = TRUE;

protected:
    BOOL OnInitDialog() override;
    void OnListSelChange();
    void OnListDblClk();
    void OnFill();
    void OnOutline();
    void OnEffects();
    void OnNone();
    void OnAdd() { AddFromMixer(); }
    void OnRemove() { RemoveSelected(); }
    void OnModelSelChange() { OnModelChange(); }
    void SetTarget(BOOL bFill);
    DECLARE_MESSAGE_MAP()
};
