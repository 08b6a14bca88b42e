// What the paragraph, bullet and numbering dialogs ask of the running program: the current
// measurement unit, the default formats, the application's list presets and the place beside the
// selection. The application registers one when it starts; without it (tests, tools) the answers
// are those of a fresh program in inches with no view.
#pragma once

#include "core/CharFormat.h"
#include "core/ListPreset.h"
#include "core/ParaFormat.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/mfc/String.h"

class CWnd;

class CTextDialogServices {
public:
    static constexpr int kPresetCount = 4;
    enum ListKind { kBullets = 1, kNumbers = 2 };

    virtual ~CTextDialogServices() = default;

    // The services registered before, or null.
    static CTextDialogServices* Register(CTextDialogServices* pServices);
    // The registered services, else the built-in defaults.
    static CTextDialogServices& Get();

    // Index into the unit table: 0 is inches.
    virtual int GetCurrentUnit();
    virtual int GetCurrentUnitTwips();
    virtual CString GetCurrentUnitName();

    virtual ParaFormat GetDefaultParaFormat();
    virtual CharFormat GetDefaultCharFormat();

    virtual ListPreset GetListPreset(ListKind kind, int nIndex);
    virtual void SetListPreset(ListKind kind, int nIndex, const ListPreset& preset);
    virtual int GetCurrentListPreset(ListKind kind);
    virtual void SetCurrentListPreset(ListKind kind, int nIndex);

    // Moves the dialog beside the active view's selection when there is one.
    virtual void PlaceBesideSelection(CWnd* pDialog);

    // The character format of a font and a colour, the rest from the default format.
    virtual CharFormat CharFormatFromLogFont(const LOGFONT& font, COLORREF colour);
    // Whether a character format can be chosen in the Select Font dialog here, and the choice:
    // the format is loaded with every value known and the sample text, and changed only when
    // the user pressed OK (TRUE).
    virtual BOOL CanChooseCharFormat();
    virtual BOOL ChooseCharFormat(CWnd* pParent, CharFormat& format, LPCSTR lpszSample);

private:
    ListPreset m_presets[2][kPresetCount];
    int m_currentPreset[2] = {0, 0};
    bool m_bPresetsMade = false;
    void MakeDefaultPresets();
};
