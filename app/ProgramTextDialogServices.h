// What the program gives the paragraph, bullet and numbering dialogs: its unit setting, default
// formats and list presets, and the active view's selection to stand beside.
#pragma once

#include "dialogs/TextDialogServices.h"

class CProgramTextDialogServices : public CTextDialogServices {
public:
    int GetCurrentUnit() override;
    int GetCurrentUnitTwips() override;
    CString GetCurrentUnitName() override;
    ParaFormat GetDefaultParaFormat() override;
    CharFormat GetDefaultCharFormat() override;
    ListPreset GetListPreset(ListKind kind, int nIndex) override;
    void SetListPreset(ListKind kind, int nIndex, const ListPreset& preset) override;
    int GetCurrentListPreset(ListKind kind) override;
    void SetCurrentListPreset(ListKind kind, int nIndex) override;
    void PlaceBesideSelection(CWnd* pDialog) override;
};
