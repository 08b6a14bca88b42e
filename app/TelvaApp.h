// The application object: everything program-wide rather than per document (settings, units,
// text defaults, palettes, drawing defaults, gradient presets, word list), set up at start-up
// and saved at exit.
#pragma once

#include <string>
#include <vector>

#include "curves/ArrowStyle.h"
#include "app/ContourDefaults.h"
#include "core/ListPreset.h"
#include "app/PaletteColor.h"
#include "app/PdfExportSettings.h"
#include "core/BulletFormat.h"
#include "core/CharFormat.h"
#include "core/OutlineRenderer.h"
#include "core/ParaFormat.h"
#include "fills/DibFillRenderer.h"
#include "fills/FillRenderer.h"
#include "model/PageNumbering.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/mfc/PtrArray.h"
#include "platform/mfc/PtrList.h"
#include "platform/mfc/String.h"
#include "platform/mfc/StringArray.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowMessages.h"
#include "text/services/Btree.h"
#include "text/services/TrueTypeFontEntry.h"

class CComboBox;
class CDocument;
class CMenu;
class CSharedDib;
class CSplashDlg;
class CObjectView;
class CTelvaView;
struct FillPointList;
struct FillRecord;
struct FindReplaceState;
struct OutlineRecord;

// The message a window in the printer-change list gets when the application's printer changes.
UINT GetPrinterChangedMessage();

class CTelvaApp : public CWinApp {
public:
    static constexpr UINT kTextUpdateMessage = WM_USER + 40;
    static constexpr int kTextBufferSize = 1024;
    static constexpr int kNamedColorCount = 42;
    static constexpr int kPaletteColorCount = 252;
    static constexpr int kDashPatternCount = 8;
    static constexpr int kArrowStyleCount = 8;
    static constexpr int kListPresetCount = 4;

    CTelvaApp();
    ~CTelvaApp() override;
    CTelvaApp(const CTelvaApp&) = delete;
    CTelvaApp& operator=(const CTelvaApp&) = delete;

    BOOL InitInstance() override;
    BOOL OnIdle(LONG lCount) override;
    BOOL IsIdleMessage(MSG* pMsg) override;
    int ExitInstance() override;

    // --- Start-up (TelvaAppStartUp.cpp) ---
    // Adds "Sen&d..." and a separator ahead of the last item of the menu's first submenu,
    // unless an item of exactly that text is there already.
    static void AddSendMailItem(CMenu* pMenu);

    // --- Application commands (TelvaAppCommands.cpp) ---
    void OnAppAbout();
    void OnContextHelp();
    void OnHelp();
    void OnHelpIndex();
    void OnFileOpen();
    void OnFileNewFromTemplate();
    // Opens a copy of the template as a new untitled document; NULL when it cannot be opened.
    CDocument* OpenTemplateCopy(LPCSTR templatePath);
    // The main frame's modeless tip window, made the first time; also Help > Tips of the Day.
    void ShowTipWindow();
    // File > Print Setup: the framework's dialog; a new choice is broadcast to the printer-change list.
    void OnFilePrintSetup();

    // --- Platform and program folder (TelvaApp.cpp) ---
    static int GetWindowsPlatform();
    int GetMaxBitmapBytes() const;
    // The running executable's folder with a trailing separator; buffer holds MAX_PATH bytes.
    // The running application object when it is the program's own, else null (tests may run
    // with a plain CWinApp).
    static CTelvaApp* GetProgramApp();
    static BOOL GetProgramFolder(char* buffer);
    // A data file of the program folder, named as the program names it ("\wlb.dat").
    static CString GetProgramFilePath(LPCSTR name);
    void BroadcastPrinterChanged(BOOL bUpdatePrinter);
    // The windows BroadcastPrinterChanged tells, each once, in the order they joined.
    void AddPrinterChangeWindow(HWND hWnd);
    void RemovePrinterChangeWindow(HWND hWnd);
    void InitFindState();
    void FreeFindState();
    void InitPdfDefaults();

    // --- Option settings (TelvaAppOptions.cpp) ---
    void LoadOptions(UINT nMaxMRU);
    void SaveOptions();

    // --- Measurement units (TelvaAppUnits.cpp) ---
    void LoadUnitNames();
    int GetCurrentUnit() const { return m_measurementUnit; }
    void SetCurrentUnit(int index) { m_measurementUnit = index; }
    static int GetUnitTwips(int index);
    int GetCurrentUnitTwips() const;
    static const char* GetUnitName(int index);
    const char* GetCurrentUnitName() const;
    BOOL ParseMeasurement(const char* text, int* twips) const;
    void FormatMeasurement(char* buffer, int twips, int precision) const;
    static BOOL IsNumericText(CString text);
    static BOOL IsRectInRange(const RECT& r);

    // --- Text defaults and font records (TelvaAppText.cpp) ---
    // FALSE when the default font cannot be made on the screen.
    BOOL InitTextDefaults();
    // The default LOGFONT: 12-point Arial.
    void InitDefaultLogFont();
    LOGFONT* MakeLogFont(LOGFONT* out, const CharFormat& cf) const;
    LOGFONT* MakeLogFontAngle(LOGFONT* out, const CharFormat& cf, int escapement) const;
    LOGFONT* MakeBulletLogFont(LOGFONT* out, const BulletFormat& bf) const;
    LOGFONT* MakeBulletLogFontAngle(LOGFONT* out, const BulletFormat& bf, int escapement) const;
    void CharFormatFromLogFont(CharFormat* out, LOGFONT lf, COLORREF colour) const;
    static BOOL FillComboFromString(CComboBox* box, UINT id);
    static BOOL SplitStringResource(CString* out, UINT id);

    // --- Palettes and drawing defaults (TelvaAppDrawing.cpp) ---
    void InitDrawingDefaults();
    void InitPalettes();
    // TRUE when the screen has 8 bits per pixel or fewer, so palettes must be realised; the
    // screen itself answers without the program's application object.
    static BOOL IsPaletteDevice();
    // The program's 256 logical palette entries (all black without the application object).
    static const PALETTEENTRY* GetAppLogicalPalette();
    // The entries of the 42 palette colours and the 252 swatch colours as start-up makes them;
    // black outside the tables.
    static COLORREF GetStandardPaletteColor(int index);
    static COLORREF GetStandardSwatchColor(int index);
    int FindPaletteIndex(COLORREF c) const;
    int FindPaletteIndexRgb(BYTE r, BYTE g, BYTE b) const;
    BYTE* CopyDefaultPalette(BYTE* buffer) const;
    // The program-wide records live in DrawingDefaults, where the model reads them.
    static FillRecord& CurrentFill();
    static OutlineRecord& CurrentOutline();
    static FillRecord& DefaultFill();
    static OutlineRecord& DefaultOutline();

    // --- Fill renderer choice (TelvaAppFill.cpp) ---
    // Special fills of polygons in device pixels: the compositing renderer for printers, for
    // rendering into pictures and for prepared fill pictures, the screen renderer otherwise.
    // The result is the renderer's; the poly-polygon entries give 0 for empty bounds.
    int DrawFillPolygon(CObjectView* pView, CDC* pDC, const FillPointList* pPoints, const FillRecord* pFill,
                        int nFillMode, int dx, int dy, CRect bounds, CSharedDib* pPicture);
    int DrawFillPolygonDC(CObjectView* pView, CDC* pDC, CDC* pRefDC, const FillPointList* pPoints,
                          const FillRecord* pFill, int nFillMode, int dx, int dy, CRect bounds, CSharedDib* pPicture);
    int DrawFillPolyPolygon(CObjectView* pView, CDC* pDC, const FillPointList* pPoints, const INT* pCounts,
                            int nPolygons, const FillRecord* pFill, int nFillMode, int dx, int dy, CRect bounds,
                            CSharedDib* pPicture);
    int DrawFillPolyPolygonDC(CObjectView* pView, CDC* pDC, CDC* pRefDC, const FillPointList* pPoints,
                              const INT* pCounts, int nPolygons, const FillRecord* pFill, int nFillMode, int dx,
                              int dy, CRect bounds, CSharedDib* pPicture);

    // --- Gradient presets and word list (TelvaAppPresets.cpp) ---
    void LoadGradientPresets();
    void SaveGradientPresets();
    void LoadWordList();
    void LoadGradientPresetsFrom(LPCSTR path);
    void SaveGradientPresetsTo(LPCSTR path);
    void LoadWordListFrom(LPCSTR path);
    void FreeGradientPresets();
    BOOL IsDictionaryWord(LPCSTR word) const;
    int GetDictionarySize() const { return m_dictionary.GetWordCount(); }

    // --- Members ---
    // The two fill renderers, made in this order and destroyed in the reverse order.
    CFillRenderer m_fillRenderer;
    CDibFillRenderer m_dibFillRenderer;
    int m_platform = 1;                 // 1 the Windows 95 family, 2 NT
    CDC m_screenDC;
    int m_screenDpiX = 96;
    int m_guiFontId = 12;
    int m_paletteDevice = 0;            // the screen has 8 bits per pixel or fewer
    int m_newShell = 0;
    int m_showTipAtStartUp = 1;
    int m_showTextFrameOutline = 1;
    int m_useGrid = 0;
    int m_snapToGrid = 0;
    int m_printGrid = 0;
    int m_lowMemoryPictures = 0;        // documents unloaded their pictures to save memory
    CPtrList m_printerChangeList{10};   // HWNDs told when the printer changes
    FindReplaceState* m_findState = nullptr;
    // The spelling dictionary, filled from the word list at start-up and kept for the run.
    CBtree m_dictionary;
    CStringArray m_ignoredWords;
    char m_findText[kTextBufferSize] = {};
    char m_replaceText[kTextBufferSize] = {};
    int m_textUpdatePending = 0;        // a text frame waits to be laid out again
    int m_textUpdateCode = 1;
    int m_jpegQuality = 100;

    PALETTEENTRY m_logicalPalette[256] = {};
    PaletteColor m_namedColors[kNamedColorCount];
    PaletteColor m_paletteColors[kPaletteColorCount];
    COLORREF m_greyRamp[256] = {};
    BYTE m_rgbPalette[256][3] = {};

    int m_fontCount = 0;
    void* m_fontRecords = nullptr;      // the font catalogue's records, once it is built
    CPtrArray m_gradientPresets;        // FillRecord*, each owning its stop block

    ParaFormat m_baseParaFormat;
    ParaFormat m_defaultParaFormat;
    CharFormat m_baseCharFormat;
    CharFormat m_largeCharFormat;
    CharFormat m_defaultCharFormat;
    BulletFormat m_defaultBullet;
    PageNumbering m_defaultPageNumbering;
    int m_defaultFontHeight = 0;
    RECT m_defaultTextInsets = {72, 72, 72, 72};
    SIZE m_defaultCellMargins = {180, 180};
    int m_defaultTabInterval = 720;
    ListPreset m_bulletPresets[kListPresetCount];
    int m_selectedBulletPreset = 0;
    int m_selectedNumberPreset = 0;
    ListPreset m_numberPresets[kListPresetCount];

    CString m_unitName;
    CString m_openFolder;
    CString m_saveAsFolder;
    CString m_importFolder;
    CString m_exportFolder;
    LOGFONT m_defaultLogFont;
    int m_scriptSizeDivisor = 2;

    int m_currentBeginArrow = 0;
    int m_currentEndArrow = 0;
    COLORREF m_textFrameOutlineColor = 0xCCCCCC;
    COutlineRenderer::DashPattern m_dashPatterns[kDashPatternCount] = {};

    PdfExportSettings m_pdfSettings;

    int m_fitError = 80;
    int m_objectNudgeSize = 4;
    int m_gridSize = 360;
    SHORT m_gridLineType = 1;
    int m_shadowOffset = 72;
    int m_extrudeRotationStep = 5;
    int m_bitmapExportPad = 80;
    int m_undoLevels = 100;
    int m_untitledCounter = 0;

    POINT m_rectangleRoundness = {320, 320};
    ArrowStyle m_arrowStyles[kArrowStyleCount];
    int m_hitTolerance = 40;
    int m_transformPage = 2;
    ContourDefaults m_contourDefaults;
    LONG m_blendDefaults[5] = {10, 0, 0, 1, 1};   // the step count first

    int m_colorModel = 0;
    int m_measurementUnit = 0;

    // The installed TrueType and OpenType font files with their names, catalogued once at
    // start-up (fonts installed later are not in it); the count is the table's size.
    std::vector<TrueTypeFontEntry> m_trueTypeFonts;
    int m_nTrueTypeFonts = 0;

protected:
    // Catalogues the installed fonts into the table (a start-up step of its own, which the
    // start-up benchmark leaves out for its reference run).
    virtual void BuildFontCatalog();

    DECLARE_MESSAGE_MAP()

private:
    void CreateSplash();
    void DestroySplash();
    // The start-up gives up: the message, the start-up window goes, FALSE.
    BOOL FailStartUp(LPCSTR message);
    BOOL CreateDocumentTemplate();
    BOOL CreateMainFrame();
    void ShowMainFrameMaximized();

    CSplashDlg* m_pSplash = nullptr;    // the start-up window while it is up

    BOOL MeasureDefaultFont();
    void InitDefaultBullet();
    void InitPageNumberingDefaults();
    void InitParagraphDefaults();
    void InitListPresets();
    // The default LOGFONT with a record's height, bold and italic bits, character set and face.
    LOGFONT* MakeFontFrom(LOGFONT* out, LONG height, DWORD style, BYTE charSet, BYTE pitchAndFamily,
                          const char* face) const;
    void InitDashPatterns();
    void FreeDashPatterns();
    void InitShapeDefaults();
    void InitColorTables();
    void InitRgbPalette();
    void InitGreyRamp();
    void SendTextUpdateToActiveView();
};
