// The text shared by a chain of linked text frames: the characters, the paragraph records and
// runs that format them, and the frames that show it, first frame first. The document owns
// its stories and finds them by id.
#pragma once

#include "model/DocumentStory.h"
#include "platform/mfc/Afx.h"
#include "text/frame/StoryFrameEntry.h"

class CPage;
class CTelvaDoc;
class CTelvaObj;
class CObjectView;
class CTextFrame;
class CTextLayoutContext;
class CTextSnapshot;
class CUndoCharFormat;
class CUndoDeleteParaStyle;
struct CharFormat;
struct CTextEditState;
struct FormatRepeatRecord;
struct ParaFormat;
struct ParagraphStyle;
struct SavedRunRange;
struct StoryFormatRecord;

// Invariants every operation keeps: the run lengths add up to the text length, the paragraph
// counts to the number of paragraph ends, and the text ends with a paragraph end.
class CStory : public CDocumentStory {
    DECLARE_SERIAL(CStory)
public:
    static constexpr char kParagraphEnd = 13;

    // Empty, as loading wants it; the tab width comes from the application.
    CStory();
    // A new story: one paragraph end in the application's default formats.
    explicit CStory(DWORD id);
    ~CStory() override;
    CStory* AsStory() override { return this; }
    CStory(const CStory&) = delete;
    CStory& operator=(const CStory&) = delete;

    // ---- Content (Story.cpp) ---------------------------------------------------------------
    void Clear();
    // The callers have already deleted or taken over the records the arrays held.
    void ResetToDefault();
    // After the story was given a whole imported text: run 0 and paragraph record 0 cover it.
    void FitDefaultFormats();
    int GetTextLength() const { return text.GetLength(); }
    int CountParagraphs() const;
    void MoveContentTo(CTextSnapshot& snapshot);
    void TakeContentFrom(CTextSnapshot& snapshot);
    void CopyFormatsTo(StoryFormatRecord& record) const;
    void SaveFormats(StoryFormatRecord& record) const { CopyFormatsTo(record); }
    void WritePlainText(CArchive& ar) const override;
    void Serialize(CArchive& ar) override;

    // ---- Position lookups (Story.cpp) -------------------------------------------------------
    // Positions index the text from 0; a run's start is the sum of the runs before it.
    int GetRunIndex(int pos) const;
    int GetRunStart(int pos) const;
    int GetRunOffset(int pos) const { return pos - GetRunStart(pos); }
    // The run text typed at pos joins: the one ending there, except at a paragraph's start,
    // where it is the run that begins there.
    int GetTypingRunIndex(int pos) const;
    int GetRunsLength(int count) const;
    int CountParagraphsBefore(int count) const;
    // After the nearest paragraph end before pos; 0 when there is none.
    int GetParagraphStart(int pos) const;
    // The first paragraph end at or after pos; 0 when there is none.
    int FindParagraphEnd(int pos) const;
    // After the nearest paragraph end at or before n; 0 when there is none.
    int GetParagraphStartOf(int n) const;
    // The first paragraph end at or after n; the last position when there is none.
    int GetParagraphEndOf(int n) const;
    void SelectAll(CTextEditState& edit) const;
    int GetKernAmount(int first, int second, const CTextLayoutContext& context) const;

    // ---- The frame chain (StoryFrames.cpp) --------------------------------------------------
    int GetFrameCount() const { return static_cast<int>(frames.GetSize()); }
    StoryFrameEntry* GetFrameEntry(int index) const;
    void AddFrame(StoryFrameEntry* pEntry);
    void InsertFrame(int index, StoryFrameEntry* pEntry);
    // Fills entry index of a list the story's record has sized; FALSE when it is out of range
    // or another frame holds it already.
    BOOL SetFrameEntry(int index, CPage* pPage, CTextFrame* pFrame);
    // The entry of this very frame, when it names the given page; FALSE (nothing changes)
    // otherwise.
    BOOL RemoveFrame(const CTelvaObj* pFrame, const CPage* pPage);
    BOOL RemoveFrameEntry(const CTelvaObj* pFrame, const CPage* pPage) override { return RemoveFrame(pFrame, pPage); }
    // The entry that holds this very frame; -1 when there is none.
    int GetFrameIndex(const CTelvaObj* pFrame) const;
    BOOL HoldsFrame(const CTelvaObj* pFrame) const override { return FindFrame(pFrame) >= 0; }
    void SetFramePage(const CTelvaObj* pFrame, CPage* pPage) override;
    void SortFramesByPage(const CTelvaDoc* pDoc);
    void RemoveEmptyFrameEntries() override;
    void DeleteFrameEntries();
    // Recomposes and redraws frames first to last of the chain, and every frame of it.
    void ReflowFrames(CObjectView* pView, int first, int last);
    void RecomposeAll(CObjectView* pView);
    // Composes frames first to last on the view's measuring DC without drawing them.
    void PrepareFrames(CObjectView* pView, int first, int last);

    // ---- Character formats (StoryFormats.cpp) -----------------------------------------------
    // To the selection, or with bWholeText to every run, recorded as "Character format".
    // FALSE when a record cannot be allocated.
    BOOL ApplyCharFormat(CObjectView* pView, const CharFormat& format, BOOL bWholeText, CTextEditState* pEdit);
    void ApplyCharFormatToAll(const CharFormat& format);
    void ApplyCharFormatToRuns(int first, int last, const CharFormat& format);
    static void ApplyCharFormatToRun(CharFormat& run, const CharFormat& format);
    void MergeRuns(CObjectView* pView);
    void MergeParagraphRecords(CObjectView* pView);
    // Gives the first character of the paragraph at pos a run of its own sized for the drop
    // capital, or with no drop-cap lines gives it back to the run after it.
    BOOL SetDropCapRun(CObjectView* pView, const ParaFormat& format, int pos);
    // Makes a run boundary at pos and returns the index of the run that begins there (the run
    // count at the end of the text); -1 when a record cannot be allocated.
    int SplitRunAt(int pos);
    // A one-character run in the format for a character about to be inserted at pos.
    BOOL InsertFormatRun(const CharFormat& format, int pos);

    // ---- Paragraph styles (StoryStyles.cpp) -------------------------------------------------
    virtual void ApplyStyle(CObjectView* pView, const ParagraphStyle* pStyle);
    void ApplyStyleToParagraphs(int first, int last, const ParagraphStyle& style);
    void ApplyStyleToRuns(int first, int last, const ParagraphStyle& style);
    // A style without a name removes the record's style. Local changes survive.
    static void ApplyStyleToParagraph(ParaFormat& para, const ParagraphStyle& style);
    static void ApplyStyleToRun(CharFormat& run, const ParagraphStyle& style);
    // The fields the mask names (ParaFormat's mask bits), copied from one record to another.
    static void CopyParagraphFields(ParaFormat& to, const ParaFormat& from, DWORD mask);
    BOOL ModifyStyle(const ParagraphStyle& style, LPCSTR lpszOldName) override;
    void DetachStyle(LPCSTR lpszName, CUndoDeleteParaStyle* pRecord) override;
    BOOL UsesParagraphStyle(LPCSTR lpszName) const override;

    // ---- Undo and redo steps (StoryUndo.cpp) ------------------------------------------------
    void SwapRunContents(CObjectView* pView, SavedRunRange& saved);
    // The record's held runs come back; what the story had becomes the record's.
    void SwapRunLists(CObjectView* pView, CUndoCharFormat& record);
    void ExpandRuns(CObjectView* pView, const FormatRepeatRecord& record);
    void SwapContent(CObjectView* pView, CTextSnapshot& snapshot);
    void ExpandParagraphRecords(CObjectView* pView, const FormatRepeatRecord& record);
    // Takes ExpandParagraphRecords back with the same record.
    void CollapseParagraphRecords(CObjectView* pView, const FormatRepeatRecord& record);
    void SwapFormatLists(CObjectView* pView, StoryFormatRecord* pRecord);
    void SwapFormats(CObjectView* pView, StoryFormatRecord* pRecord) override { SwapFormatLists(pView, pRecord); }
    void ReflowAllFrames(CObjectView* pView) override { ReflowFrames(pView, 0, GetFrameCount() - 1); }

    CString text;
    CPtrArray paragraphs;                       // ParaFormat*, owned
    CPtrArray runs;                             // CharFormat*, owned
    LONG defaultTabWidth;
    CArray<CPoint, const CPoint&> charPositions;   // working data of composition, not stored
    CArray<int, int> charKerning;
    CPtrArray frames;                           // StoryFrameEntry*, owned

private:
    CharFormat* Run(int index) const;
    ParaFormat* Paragraph(int index) const;
    int FindFrame(const CTelvaObj* pFrame) const;
    void DeleteRuns();
    void DeleteParagraphs();
    // The records of the loaded story must describe its text.
    void CheckLoadedContent(CArchive& ar) const;
    // The record keeps the runs the story had; the story goes on with copies. FALSE (nothing
    // handed over) when a copy cannot be made.
    BOOL HandRunsToRecord(CUndoCharFormat& record);
};
