// What the pickers, sample windows, the Color Mixer and the Options dialog ask of the running
// program: its active view, the colour model and unit settings, its fonts and list presets, its
// fill renderer and its string lists. The application registers one when it starts; without it
// (tests, tools) the answers are those of a fresh program in inches and RGB, with no view.
#pragma once

#include "core/BulletFormat.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/mfc/Afx.h"
#include "platform/mfc/Rect.h"
#include "platform/mfc/String.h"

class CComboBox;
class CDC;
class CWnd;
struct CharFormat;
struct FillPointList;
struct FillRecord;

class CPickerServices {
public:
    virtual ~CPickerServices() = default;

    static void Register(CPickerServices* pServices);
    // The registered services, else the built-in defaults.
    static CPickerServices& Get();

    // The view of the active document window, where colour messages go; null without one.
    virtual CWnd* GetActiveView();
    // The active view's selection fill (the single object's, or the first that takes a fill)
    // into the record the caller filled with the default fill; FALSE, untouched, without a view.
    virtual BOOL GetSelectionFill(FillRecord* pFill);
    // 0 RGB, 1 CMYK: the setting every colour readout follows.
    virtual int GetColorModel();
    virtual void SetColorModel(int nModel);
    // Refreshes the readouts of the open colour panels after the model changed.
    virtual void UpdateColorPanels();

    virtual int GetCurrentUnitTwips();
    virtual CString GetUnitName(int nUnit);

    virtual LOGFONT GetDefaultLogFont();
    virtual LOGFONT MakeBulletLogFont(const BulletFormat& format);
    virtual LOGFONT MakeLogFont(const CharFormat& format);
    // The four bullet and the four numbering presets of the Bullet and Numbering dialogs.
    virtual BulletFormat GetBulletPreset(int nIndex);
    virtual BulletFormat GetNumberingPreset(int nIndex);
    // The bullet format new paragraphs start from, whose font the Symbol dialog opens on.
    virtual BulletFormat GetDefaultBullet();

    // Paints any fill kind into the polygon (device pixels); the renderer's result.
    virtual int DrawFillPolygon(CDC* pDC, const FillPointList* pPoints, const FillRecord* pFill, CRect bounds);

    // The pieces of a string resource between semicolons; FALSE, with the program's message,
    // when it cannot be loaded.
    BOOL SplitStringResource(CString* out, int nMax, UINT nId);
    BOOL FillComboFromString(CComboBox* pBox, UINT nId);

private:
    int m_nColorModel = 0;
};
