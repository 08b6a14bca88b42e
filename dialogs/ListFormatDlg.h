// What the Bullet and Numbering dialogs share: a copy of a paragraph format, the four presets in
// a grid, a sample, and two indents in the current unit (where the marker stands and where the
// text begins), each an edit box with a spin. OK or None hand the copy back to the caller, who
// then stores the grid's presets in the application with SavePresets.
#pragma once

#include "core/ParaFormat.h"
#include "platform/gdi/GdiTypes.h"
#include "dialogs/TextDialogServices.h"
#include "platform/ui/Dialog.h"

class CBulletGridWnd;
class CBulletSampleWnd;

class CListFormatDlg : public CDialog {
public:
    // The controls of a kind of list in its template.
    struct Controls {
        int grid;
        int sample;
        int listEdit;
        int listSpin;
        int listUnit;
        int textEdit;
        int textSpin;
        int textUnit;
        const char* listMessage;   // the limit message of the list indent
        int fontButton;
        const char* fontSample;    // the Select Font dialog's sample text
    };

    // The field a check refused.
    enum Field { kNoField = 0, kListIndentField, kTextIndentField };

    // Copies the format and picks the preset and the indents it opens with.
    void SetParagraphFormat(const ParaFormat& format);
    // The grid's presets become the application's, all with the indents of the result.
    void SavePresets();

    // The position of an indent on its spin, and back.
    int IndentToSpinPos(double value) const;
    double SpinPosToIndent(int nPos) const;
    // 0 when both indents pass; the result then is in m_format.
    int ValidateIndents();

    ParaFormat m_format;
    double m_dListIndent = 0.0;   // the bullet or number, in the current unit
    double m_dTextIndent;
    double m_dLowest;
    double m_dHighest;
    double m_dScale;              // spin positions per unit

protected:

    CListFormatDlg(UINT nTemplateId, CTextDialogServices::ListKind kind, CBulletGridWnd& grid,
                   CBulletSampleWnd& sample, const Controls& controls, CWnd* pParent);

    // The grid takes the application's presets; the kinds call it once their grid is built.
    void LoadGridPresets();

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnNone();
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnIndentTextChange(UINT nId);
    LRESULT OnPresetPicked(WPARAM wParam, LPARAM lParam);

    // What a kind of list reads from its own controls into the result, before and after the
    // indents are checked.
    virtual void TakeListControls() {}
    virtual void TakeStartNumber() {}
    // The number or bullet controls follow a newly picked preset.
    virtual void ShowPresetControls() {}
    // A spin other than the two indents'.
    virtual void OnOtherSpin(int /*nId*/, int /*nPos*/) {}
    // The selected preset takes what its kind takes of a font chosen with Font....
    virtual void TakeChosenFont(const LOGFONT& font, COLORREF colour) = 0;

    // Font...: the selected preset's font in the Select Font dialog.
    void OnFont();
    // The marker's style bits of a font: 1 bold (weight 700 exactly), 2 italic, 4 underline,
    // 8 strike-out.
    static DWORD StyleFlagsOfFont(const LOGFONT& font);

    void UpdateSample();
    BulletFormat& CurrentFormat();
    void ShowLimitMessage(int nField);

    CTextDialogServices::ListKind m_kind;
    CBulletGridWnd& m_grid;
    CBulletSampleWnd& m_sample;
    Controls m_controls;

    DECLARE_MESSAGE_MAP()

private:
    int FindMatchingPreset(const ParaFormat& format) const;
    void SetIndentsFromParagraph(const ParaFormat& format);
    void CreateOver(CWnd& window, int nPlace);
    void ShowIndent(int nEdit, int nSpin, double value);
    // 0 passed, 1 holds a letter (already reported), 2 outside the limits; shown is the value
    // the box was last given.
    int ReadIndent(int nEdit, double shown, LONG& twips) const;
};
