// The modal User Colors list that the colour drop-downs' "User Color..." opens: the opener
// reads the colour after OK; when asked, each pick colours the selection at once.
#pragma once

#include "dialogs/UserColorsBase.h"

class CUserColorSelectDlg : public CUserColorsBase {
public:
    static constexpr UINT kTemplateId = 396;
    static constexpr int kList = 1444;
    static constexpr int kAdd = 1445;
    static constexpr int kRemove = 1446;
    static constexpr int kModel = 1447;
    static constexpr int kReadout = 1448;

    explicit CUserColorSelectDlg(CWnd* pParent);

protected:
    void OnListSelChange();
    void OnAdd() { AddFromMixer(); }
    void OnRemove() { RemoveSelected(); }
    void OnModelSelChange() { OnModelChange(); }
    DECLARE_MESSAGE_MAP()
};
