// The range rules of formatted text held as a string with two run lists: character runs
// (CharFormat*, each counting characters) and paragraph records (ParaFormat*, each counting
// paragraphs). Copying a range out, taking a range's formats out and putting detached text in
// keep the lists whole: the run lengths add up to the text length and the paragraph counts to
// its paragraph ends. The editor works on lists it does not own; the records in them belong to
// the text's holder, and new ones are made with new (std::bad_alloc when memory runs out).
#pragma once

#include "platform/mfc/Afx.h"

class CTextSnapshot;
struct CharFormat;
struct ParaFormat;

class CTextRangeEditor {
public:
    static constexpr char kParagraphEnd = '\r';

    CTextRangeEditor(CString& text, CPtrArray& runs, CPtrArray& paragraphs);

    int GetLength() const { return m_text.GetLength(); }
    CharFormat* GetRun(int nIndex) const;
    ParaFormat* GetParagraph(int nIndex) const;

    // The run holding pos (the first whose cumulative count exceeds pos) and pos's offset in
    // it; the last run, offset at its end, for pos at or past the end of the counted text.
    int RunAt(int pos, int* pOffset) const;
    // The paragraph ends before pos: the number of the paragraph pos lies in.
    int ParagraphNumber(int pos) const;
    // The record whose paragraphs hold the paragraph of pos, and that paragraph's place in it;
    // the last record for a paragraph past the counted ones.
    int ParagraphRecordAt(int pos, int* pOffset) const;
    static int CountParagraphEnds(const CString& text);
    static int CountParagraphEnds(LPCSTR text, int length);

    // Appends to the snapshot the characters first .. last (inclusive) and copies of the runs
    // and paragraph records they touch, each counting what lies inside the range; no paragraph
    // record for a piece of one paragraph that stops before its end.
    void CopyRange(int first, int last, CTextSnapshot& snapshot) const;
    // Every run and record loses its share of the characters first .. last; one left empty
    // goes. The joined paragraph takes the format of the paragraph after the range's last end.
    // Lists left empty get one record made from the defaults. The text itself is not touched.
    void CutRangeFormats(int first, int last, const CharFormat& defaultRun, const ParaFormat& defaultParagraph);
    // The characters first .. last cut from the text; a range reaching the text's end leaves
    // a single paragraph end in its place.
    void CutRangeText(int first, int last);
    // The snapshot's text at pos with copies of its records: its runs in front of the run that
    // begins at pos, its paragraph records in front of pos's paragraph, the last one joining
    // the paragraph it lands in when the text does not end with a paragraph end.
    void Insert(int pos, const CTextSnapshot& snapshot);
    // Text at pos in the format of the run holding pos and of pos's paragraph.
    void InsertInPlace(int pos, const CString& text);
    // The index of the run that begins at pos, splitting the run that holds pos inside it; the
    // run count when pos is the end of the counted text.
    int SplitRunAt(int pos);
    // Runs covering every character, paragraph counts adding up to the paragraph ends, and no
    // record counting 0 or less.
    BOOL IsWhole() const;

private:
    CString& m_text;
    CPtrArray& m_runs;
    CPtrArray& m_paragraphs;
};
