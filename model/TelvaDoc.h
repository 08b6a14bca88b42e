// The document: pages and master pages with their objects, the pasteboard, the registries objects
// share (stories, pictures, paragraph styles, user colours), the page set-up, the undo and redo
// records and the document file.
#pragma once

#include <functional>

#include "model/UndoStack.h"
#include "platform/mfc/Afx.h"
#include "platform/ui/OleDocument.h"
#include "model/MasterSpread.h"
#include "model/PageNumbering.h"
#include "model/DocumentSetupRecord.h"
#include "model/PageThumbnail.h"

#include <vector>

class CDC;
class CDocumentStory;
class CGuideLines;
class CPage;
class CPasteboard;
class CSharedDib;
class CStory;
class CTelvaObj;
class CObjectView;
class CCmdUI;
class CUndoAddPage;
class CUndoInsertPage;
class CUndoDeletePage;
class CUndoDeletePageRecord;
class CUndoNewMaster;
class CView;
struct DocumentSetupValues;
struct InsertPageChoice;
struct ParagraphStyle;

class CTelvaDoc : public COleDocument {
    DECLARE_DYNCREATE(CTelvaDoc)
public:
    // The layouts of the document file.
    static constexpr WORD kVersion150 = 150;
    static constexpr WORD kVersion151 = 151;
    static constexpr WORD kVersion200 = 200;
    static constexpr WORD kMagic150 = 3503;
    static constexpr WORD kMagic = 3502;
    static constexpr LPCSTR kFirstMasterName = "A-Master";

    // The versions Save As offers, in the order of the Save Options dialog's list.
    struct SaveVersionEntry {
        DWORD index;
        char name[32];
        WORD version;
    };
    static const SaveVersionEntry kSaveVersions[3];
    // Asks for the version Save As writes: gets the list entry to preselect and returns the
    // entry chosen, or -1 for Cancel.
    typedef std::function<int(int nInitial)> SaveVersionChooser;
    static void SetSaveVersionChooser(SaveVersionChooser chooser);

    CTelvaDoc();
    ~CTelvaDoc() override;

    // The document an archive was opened for; NULL when it has none.
    static CTelvaDoc* FromArchive(const CArchive& ar);
    void AttachToArchive(CArchive& ar);

    // The main frame's active view, when it shows a document of this class.
    static CObjectView* GetActiveView();

    // ---- Document life (TelvaDoc.cpp) ---------------------------------------------------------
    BOOL OnNewDocument() override;
    void OnCloseDocument() override;
    void DeleteContents() override;
    void NotifyObjectsOpened();
    int CountLockedObjects();
    void UnlockAll();
    void DeleteAllPictures();
    CRect GetMargins() const { return m_rcMargins; }
    COLORREF GetPaperColor() const { return m_crPaper; }
    int GetPictureMemoryMB() const;

    // ---- The document file (TelvaDocFile.cpp) -------------------------------------------------
    void Serialize(CArchive& ar) override;
    static BOOL CheckFileType(LPCSTR lpszPathName);
    BOOL OnOpenDocument(LPCSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCSTR lpszPathName) override;
    // A file holding objects of a class this version lacks names their kind; the rest is the
    // framework's report.
    void ReportSaveLoadException(LPCSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault) override;
    // Moves the pasteboard's objects on top of the current page, as opening a file does.
    void MovePasteboardToCurrentPage();
    void FixUpPagesAfterLoad(CArchive& ar);
    void ReloadVisiblePictures();
    void LoadVisiblePictures();
    // The list entry of the Save Options dialog for a version, and the version of an entry.
    static int GetSaveVersionIndex(WORD nVersion);
    // The kinds of content the version cannot keep, one line each and what becomes of them;
    // empty when it keeps everything (TelvaDocOlderVersions.cpp).
    std::vector<CString> FindOlderVersionLosses(WORD nVersion) const;
    CString DescribeOlderVersionLosses(WORD nVersion) const;
    static WORD GetSaveVersionOf(int nIndex);
    WORD GetFormatVersion() const { return m_nFormatVersion; }
    WORD GetSaveVersion() const { return m_nSaveVersion; }
    WORD GetStyleForm() const { return m_nStyleForm; }
    static BOOL IsLowMemoryPictures() { return s_bLowMemoryPictures; }
    static void SetLowMemoryPictures(BOOL bLow) { s_bLowMemoryPictures = bLow; }

    // ---- Pages, spreads and page geometry (TelvaDocPages.cpp) ---------------------------------
    CPage* GetCurrentPage() const;
    CPage* GetPage(int nIndex) const;
    CPage* GetPageOfKind(int nIndex, int bMaster) const;
    void GetCurrentPagePos(int& nPage, int& bMaster) const;
    int ValidateCurrentPage();
    void SetCurrentPage(int nIndex);
    CGuideLines* GetCurrentGuideLines() const;
    void DrawGuideLines(CDC* pDC, CObjectView* pView);
    void ShowPage(int nPage, int bMaster);
    int GetPageIndex(const CPage* pPage) const;
    int GetMasterIndex(const CPage* pPage) const;
    int GetLeftPageIndex(int nIndex) const;
    int GetRightPageIndex(int nIndex) const;
    int GetShownPageCount(int nIndex) const;
    int GetSpreadCount() const;
    void GetSpreadOf(const CPage* pPage, MasterSpread& spread) const;
    int GetSpreadLeftPage(int n, BOOL bBooklet) const;
    int GetSpreadRightPage(int n, BOOL bBooklet) const;
    CPage* FindMaster(const CString& name, int nPageIndex) const;
    CString GetNewMasterLetter() const;
    void GetCurrentPageObjects(CObList& list) const;
    void GetPageObjectsAt(CObList& list, int nIndex) const;
    void GetObjectsOfKind(CObList& list, int nIndex, int bMaster) const;
    void GetPageObjects(CObList& list, int nIndex, int bMaster) const;
    void GetVisibleObjects(CObList& list);
    void GetInDrawingOrder(CObList& list, const CObList& selection) const;
    CSize GetPageSize() const { return m_sizePage; }
    CSize GetSpreadSize() const;
    CRect GetPageFrameAt(int nIndex) const;
    CRect GetCurrentPageFrame() const { return GetPageFrameAt(m_nCurrentPage); }
    CRect GetCurrentPageRect() const;
    CRect GetMasterSideFrame(const CPage* pMaster) const;
    CRect GetSpreadRect(int nIndex) const;
    CRect GetLeftFrame() const { return CRect(0, 0, m_sizePage.cx, m_sizePage.cy); }
    CRect GetSingleFrame() const { return GetLeftFrame(); }
    CRect GetRightFrame() const { return CRect(m_sizePage.cx, 0, 2 * m_sizePage.cx, m_sizePage.cy); }
    CPoint GetPageOriginMember() const { return m_ptPageOrigin; }
    CPoint GetStoredPageOrigin() const { return m_ptPageOrigin; }
    CRect GetShownRectOnPasteboard() const;
    void SetAllPageRects(int cx, int cy);
    CRect GetPasteboardRect() const { return m_rcPasteboard; }
    BOOL IsFacingPages() const { return m_bFacingPages; }

    // ---- Drawing for a view (TelvaDocDrawing.cpp) ---------------------------------------------
    // The clip rectangle is in document twips; a printing DC draws the view's print page.
    void DrawDocument(CDC* pDC, CObjectView* pView, const CRect& clip);
    void DrawMargins(CObjectView* pView, CDC* pDC);
    void DrawPageBorder(CObjectView* pView, CDC* pDC);
    void DrawGuides(CDC* pDC, CObjectView* pView);

    // ---- Object placement and lookups (TelvaDocObjects.cpp) -----------------------------------
    void Add(CTelvaObj* pObj);
    void AddList(CObList* pList);
    void Remove(CTelvaObj* pObj);
    void RemoveList(CObList* pList);
    void RemoveVisibleFromList(CObList* pList);
    CTelvaObj* ObjectAt(const CPoint& point, CObjectView* pView);
    void LocateObject(const CTelvaObj* pObj, int& nIndex, int& bMaster) const;
    CPage* GetObjectPage(const CTelvaObj* pObj) const;
    BOOL IsOnCurrentPage(const CTelvaObj* pObj) const;
    BOOL IsInCurrentSpread(const CTelvaObj* pObj) const;
    BOOL IsOnPage(const CTelvaObj* pObj, int nIndex) const;
    BOOL IsOffPage(const CTelvaObj* pObj) const;
    BOOL IsOffRightPage(const CTelvaObj* pObj) const;
    void GetOnPageObjects(CObList& list) const;
    static BOOL IsLeftPage(int nIndex) { return (nIndex & 1) != 0; }
    BOOL IsLeftMaster(const CPage* pMaster) const;
    CRect GetCurrentPageContentRect() const;
    CRect GetPageContentRect(const CPage* pPage) const;
    CPoint GetPageOrigin(int cx, int cy, BOOL bFacing) const;
    static CRect MakePageRect(const CPoint& origin, const CSize& size);
    static CRect MakeRightPageRect(const CPoint& origin, const CSize& size);
    // The stacking moves of ReorderInList and ReorderSelection; the list's tail is drawn on top.
    static constexpr int kForwardOne = 0;
    static constexpr int kBackOne = 1;
    static constexpr int kToFront = 2;
    static constexpr int kToBack = 3;
    void ReorderInList(int nOperation, CObList& list, CTelvaObj* pObj, CObjectView* pView);
    void ReorderSelection(int nOperation, CObjectView* pView);
    void AssignSpreadObjects();
    void AssignSpreadObjectsForExport() { AssignSpreadObjects(); }
    void ResplitSpreadObjects(int nPageIndex);
    void MoveOffPageObjectsToPasteboard(int nPageIndex);
    // Whether a story frame on the given page is among what is shown.
    BOOL IsFrameVisible(const CPage* pFramePage) const;
    // Moves a pasted object off any other embedded object whose drawing object has the same bounds.
    void OffsetPastedOleObject(CTelvaObj* pObj);
    // Whether an object lies on a rectangle: its bounds meet it, or, for empty bounds, their
    // top-left corner is inside it.
    static BOOL LiesOn(const CTelvaObj* pObj, const CRect& rect);

    // ---- Registries (TelvaDocRegistries.cpp) ---------------------------------------------------
    // Stories are found by id; RemoveStory hands the story back to the caller.
    CStory* FindStory(DWORD nStoryId) const;
    CDocumentStory* FindDocumentStory(DWORD nStoryId) const;
    void AddStory(CDocumentStory* pStory);
    void RemoveStory(CDocumentStory* pStory);
    void DeleteStory(CDocumentStory* pStory);
    // Story ids are stored in 16 bits.
    static constexpr DWORD kMaxStoryId = 0xFFFF;
    // 0, after telling the user, when every id the file can store is held by a story or named
    // by an undo record.
    DWORD GetNewStoryId();
    DWORD RecomputeLastStoryId();
    // The lowest id that no story holds and no undo record names; kMaxStoryId + 1 when none.
    DWORD LowestFreeStoryId() const;
    BOOL IsStoryIdTaken(DWORD nStoryId) const;
    BOOL IsStoryIdNamedByUndo(DWORD nStoryId) const;
    static LPCSTR GetStoryLimitMessage();
    CSharedDib* FindPicture(LPCSTR lpszPath) const;
    void AddPicture(CSharedDib* pPicture);
    CSharedDib* LockPicture(LPCSTR lpszPath);
    void ReleasePicture(LPCSTR lpszPath);
    void RemovePicture(CSharedDib* pPicture);
    void PurgeUnnamedPictures();
    void ReloadPagePictures(int nPageIndex);
    ParagraphStyle* FindParagraphStyle(LPCSTR lpszName) const;
    void ResetParagraphStyles();
    void AddParagraphStyle(ParagraphStyle* pStyle);
    BOOL IsParagraphStyleUsed(ParagraphStyle* pStyle) const;
    int ModifyParagraphStyle(ParagraphStyle* pNew, ParagraphStyle* pOld);
    // Carries a style change into every master's and page's objects, without recording it.
    void ApplyParagraphStyleChange(ParagraphStyle* pNew, ParagraphStyle* pOld);
    // What follows any change of the style list: the document is modified and repainted.
    void RefreshParagraphStyles();
    void DeleteParagraphStyle(ParagraphStyle* pStyle);
    void DeleteParagraphStyleByName(LPCSTR lpszName);
    void ResetUserColors();
    void AddUserColor(COLORREF colour);

    // ---- Save and Save As (TelvaDocFile.cpp) -------------------------------------------------
    void OnFileSave();
    void OnFileSaveAs();
    void OnUpdateFileSave(CCmdUI* pCmdUI);
    // The folder the last Save As of any document ended in; empty until then.
    static const CString& GetSaveAsFolder();

    // ---- Page and master operations and document settings (TelvaDocPageCommands.cpp) -------
    // The commands reach the document through the view's message map; the view asks the user
    // what a dialog asks, and each change here pushes its own undo record.
    void ChangePaperColor(COLORREF colour);
    // Delete All, once the user has agreed.
    void DeleteAll();
    void OnUpdateEditDeleteAll(CCmdUI* pCmdUI);
    void OnPageAdd();
    void OnUpdatePageAdd(CCmdUI* pCmdUI);
    void OnPageDelete();
    void OnUpdatePageDelete(CCmdUI* pCmdUI);
    // Insert Page's first steps, before the user chooses: the tool mode ends and the pages are
    // shown; the choice gets the current page number and the page count. FALSE without a view.
    BOOL PrepareInsertPages(InsertPageChoice& choice);
    // Inserts what the user chose; a count below 1 inserts nothing.
    void InsertPages(const InsertPageChoice& choice);
    void OnUpdatePageInsert(CCmdUI* pCmdUI);
    void OnPageFirst();
    void OnUpdatePageFirst(CCmdUI* pCmdUI);
    void OnPageLast();
    void OnUpdatePageLast(CCmdUI* pCmdUI);
    void OnPageNext();
    void OnUpdatePageNext(CCmdUI* pCmdUI);
    void OnPagePrevious();
    void OnUpdatePagePrevious(CCmdUI* pCmdUI);
    // Shows the page of that 1-based number, the last page for a higher one.
    void GoToPageNumber(int nNumber);
    void OnUpdatePageGoto(CCmdUI* pCmdUI);
    void OnUpdatePagesDeletePage(CCmdUI* pCmdUI);
    // A new master (a pair for nPages of 2 or more) named "prefix-name", the free letter for an
    // empty prefix; FALSE, and nothing added, when that name is in use.
    BOOL AddNewMaster(const CString& prefix, const CString& name, int nPages);
    // The pages of the range text ("1, 3-4") get the master of that entry of the master
    // thumbnails (GetPageThumbnails with bMaster 1); an entry outside them changes nothing.
    void ApplyMasterToPageRange(const CString& pages, int nEntry);
    // The page set-up in inches, as Document Setup shows it, and the change to what it returned.
    DocumentSetupValues GetDocumentSetupValues() const;
    void ChangeDocumentSetup(const DocumentSetupValues& values);
    // Shows another page or master of the current mode, without centring it.
    void GoToPage(int nIndex);
    // The page or master of a Pages panel entry that was double-clicked.
    void ShowThumbnailEntry(int bMaster, int nIndex, const PageThumbnail& entry, CObjectView* pView);
    // Appends the page entries (bMaster 0) or the master entries, "[None]" first (bMaster 1).
    void GetPageThumbnails(std::vector<PageThumbnail>& list, int bMaster) const;
    BOOL IsMasterNameFree(const CString& name) const;
    // The Pages panel's apply request: the flagged pages get the master at that index of the
    // masters array, or "[None]" with bNone.
    void ApplyMasterToSelectedPages(int nMaster, const CDWordArray& flags, BOOL bNone);
    // Puts a page back into the pages (or masters) array at the index, clamped to the array.
    void InsertPageAt(int nIndex, int bMaster, CPage* pPage);
    // The page set-up now, as Document Setup starts from it.
    DocumentSetupRecord GetDocumentSetup() const;
    void ApplyDocumentSetup(const DocumentSetupRecord& setup);
    void ConvertToFacingPages(const DocumentSetupRecord& setup);
    void ConvertToSinglePages(const DocumentSetupRecord& setup);
    void ResizePages(const DocumentSetupRecord& setup);
    // The commands again from their undo records, without a dialog and without a new record.
    void RedoAddPage(CUndoAddPage* pRecord);
    void RedoInsertPage(CUndoInsertPage* pRecord);
    void RedoDeletePage(CUndoDeletePage* pRecord);
    void RedoDeleteMaster(CUndoDeletePageRecord* pRecord);
    void AddMasterPage(CUndoNewMaster* pRecord);
    // The end of a page record's Undo: modified, redrawn, the page shown and centred and the
    // Pages panel refreshed. bGoTo shows the index in the current mode.
    void ShowAfterPageUndo(CObjectView* pView, int nIndex, int bMaster, BOOL bGoTo);
    // The paper colour a Paper Color record gives back.
    void SetPaperColor(COLORREF colour);
    // Removes the master or pair carrying the name (the last kind masters that carry it) and
    // deletes them with their objects; TRUE when one was found.
    BOOL RemoveNewMaster(const CString& name, int nKind);
    // Undo of Insert Page: the block of pages goes, later pages of a facing document change side.
    void RemoveInsertedPages(int nInsertAt, int nCount, int nKind);
    // The pages from the index on take the rectangle of their place: the single page, or the
    // left or right page of their spread.
    void PlacePagesFrom(int nIndex);

    // ---- Text export and pictures for export (TelvaDocExport.cpp) ------------------------------
    // The plain text of File > Export: the story of the text frame given, or without one every
    // story in the document's order; a line feed follows each carriage return and nothing lies
    // between two texts. The stories without frames of their own are written too.
    void ExportText(CArchive& ar, const CTelvaObj* pObj) const;
    // The story whose chain shows the frame object; null when none does.
    CDocumentStory* FindStoryOfFrame(const CTelvaObj* pFrame) const;
    // The cached pictures of every linked picture on the page and its master, loaded when they
    // are not cached yet, for a writer that embeds their pixels.
    void CollectPictureFiles(int nPageIndex);

    // ---- Groups and object order (TelvaDocArrange.cpp) -----------------------------------------
    // Where each listed object lies now, one place per object in list order.
    void GetObjectPlaces(const CObList& objects, struct ObjectPlaces& places) const;
    // Puts the listed objects back at their places, the lower indexes first so that each lands
    // at its old depth; an object without a place, or whose page is gone, goes on top of the
    // current page as Add puts it.
    void InsertAtPlaces(const CObList& objects, const struct ObjectPlaces& places);
    // Order Objects (kForwardOne .. kToBack): the first selected object moves within the list of
    // the page that holds it, so no object changes page. FALSE when nothing moved.
    BOOL OrderObject(int nOperation, CObjectView* pView);

    // ---- The undo and redo records --------------------------------------------------------------
    CUndoStack& GetUndoStack() { return m_undoStack; }
    const CUndoStack& GetUndoStack() const { return m_undoStack; }

    BOOL m_bUpdateLinks;
    int m_nCurrentPage;
    CPasteboard* m_pPasteboard;   // owned
    COLORREF m_crPaper;
    CObArray m_pages;             // CPage*, owned
    CObArray m_masters;           // CPage*, owned
    CRect m_rcMargins;
    CRect m_rcPasteboard;
    CPoint m_ptPageOrigin;
    CSize m_sizePasteboard;
    LONG m_nReserved;
    CSize m_sizePage;
    LONG m_nColumns;
    LONG m_nGutter;
    BOOL m_bFacingPages;
    BOOL m_bMasterMode;
    MasterSpread m_masterSpread;
    BOOL m_bSaveAs;
    BOOL m_bClipboardTransfer;
    BOOL m_bPageNumbering;
    PageNumbering m_pageNumbering;
    WORD m_nStyleForm;
    WORD m_nFormatVersion;
    WORD m_nSaveVersion;
    CObArray m_stories;           // CDocumentStory*, owned; the text frames' stories fill it
    DWORD m_nLastStoryId;
    CObArray m_pictures;          // CSharedDib*, owned
    CDWordArray m_userColors;
    CPtrArray m_paragraphStyles;  // ParagraphStyle*, owned

private:
    static void DeleteRecords(CObArray& records);
    CPage* GetMasterForAdding() const;
    CPage* GetSpreadPage(int nIndex) const;
    void AssignPairObjects(CPage* pLeft, CPage* pRight);
    // Spread commands end any edit in progress by returning to the select tool.
    void ReturnToSelectTool();
    void DeleteParagraphStyles();
    // The parts of DrawDocument and DrawMargins (TelvaDocDrawing.cpp).
    void DrawShownMasters(CDC* pDC, CObjectView* pView, const CRect& clip);
    void DrawSinglePage(CDC* pDC, CObjectView* pView, const CRect& clip);
    void DrawFacingSpread(CDC* pDC, CObjectView* pView, const CRect& clip);
    void DrawLeftMaster(int nLeft, int nRight, CPage* pLeft, CDC* pDC, CObjectView* pView, const CRect& clip);
    void DrawRightMaster(int nLeft, int nRight, CPage* pRight, CDC* pDC, CObjectView* pView, const CRect& clip);
    void DrawPrintedPage(CDC* pDC, CObjectView* pView, const CRect& clip);
    void DrawMasterFor(int nPageIndex, CPage* pMaster, CDC* pDC, CObjectView* pView, const CRect& clip);
    void DrawShiftedMaster(int nPageIndex, CPage* pMaster, CDC* pDC, CObjectView* pView, const CRect& clip);
    void DrawMarginFrame(CDC* pDC, const CRect& frame) const;
    // The file's parts (TelvaDocFile.cpp).
    void WriteDocument(CArchive& ar, WORD version);
    void ReadDocument(CArchive& ar);
    void WriteParagraphStyles(CArchive& ar);
    void ReadParagraphStyles(CArchive& ar);
    void WritePageSetup(CArchive& ar);
    void ReadPageSetup(CArchive& ar);
    BOOL IsStoredPasteboard() const;
    void WritePasteboard(CArchive& ar);
    void ReadPasteboard(CArchive& ar, WORD version);
    void WritePageNumbering(CArchive& ar);
    void ReadPageNumbering(CArchive& ar);
    void ReadPageArray(CArchive& ar, CObArray& pages, BOOL bMaster);
    void ReadObjectArray(CArchive& ar, CObArray& items, const CRuntimeClass* pClass);
    void ReadStories(CArchive& ar);
    // Entries of a story's chain that no frame of the file filled are dropped.
    void RemoveUnfilledFrameEntries();
    void ResolveLinkedPictures();
    // The version a save writes: the save version, or for Save As the one the user chooses;
    // 0 when the user cancels.
    WORD ChooseVersionToWrite();
    // Before an older version is written the user hears what it cannot keep and may cancel;
    // FALSE when the user cancels.
    BOOL ConfirmOlderVersion(WORD version) const;

    // The version Serialize wrote last; a save that completes makes it the save version.
    WORD m_nWrittenVersion = kVersion200;
    CUndoStack m_undoStack;
    static BOOL s_bLowMemoryPictures;

    DECLARE_MESSAGE_MAP()
};
