// The text block's document-file record: the text, its two format lists, the insets (twice), the
// tab spacing, the vertical alignment, the embedded flag and the background colour.
#include "text/blocks/OTTextBlock.h"

#include "core/CharFormat.h"
#include "core/DrawUtils.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "core/StoredCoordinates.h"
#include "model/TelvaDoc.h"
#include "model/TextBlockDefaults.h"

namespace {

// The record's fields after the text and its format lists, in their stored order.
struct TextBlockStoredTail {
    RECT firstInsets = {};
    WORD tabSpacing = 0;
    RECT insets = {};
    WORD vertAlign = 0;
    WORD embedded = 0;
    DWORD colour = 0;

    template <class Visit>
    void Fields(Visit visit)
    {
        visit(firstInsets);
        visit(tabSpacing);
        visit(insets);
        visit(vertAlign);
        visit(embedded);
        visit(colour);
    }
};

int TextBlockCountParagraphEnds(const CString& text)
{
    int count = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] == '\r')
            ++count;
    return count;
}

[[noreturn]] void TextBlockThrowBadRecord(CArchive& ar)
{
    AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
}

bool TextBlockIsStoredBox(const RECT& bounds, const RECT& insets)
{
    return IsStoredPoint(POINT{bounds.left, bounds.top}) && IsStoredPoint(POINT{bounds.right, bounds.bottom}) &&
           IsStoredPoint(POINT{insets.left, insets.top}) && IsStoredPoint(POINT{insets.right, insets.bottom});
}

// What every operation on the block relies on: the runs cover the text, each at least one
// character, and the paragraph records count its paragraph ends.
void TextBlockCheckLoadedLists(CArchive& ar, const CString& text, const CPtrArray& runs, const CPtrArray& paras)
{
    const LONG length = text.GetLength();
    LONG covered = 0;
    for (INT_PTR i = 0; i < runs.GetSize(); ++i) {
        const LONG count = static_cast<const CharFormat*>(runs[i])->length;
        if (count < 1 || count > length - covered)
            TextBlockThrowBadRecord(ar);
        covered += count;
    }
    const LONG ends = TextBlockCountParagraphEnds(text);
    LONG counted = 0;
    for (INT_PTR i = 0; i < paras.GetSize(); ++i) {
        const LONG count = static_cast<const ParaFormat*>(paras[i])->paragraphCount;
        if (count < 0 || count > ends - counted)
            TextBlockThrowBadRecord(ar);
        counted += count;
    }
    if (covered != length || counted != ends)
        TextBlockThrowBadRecord(ar);
}

}  // namespace

void COTTextBlock::Serialize(CArchive& ar)
{
    CTelvaObj::Serialize(ar);
    const CTelvaDoc* pDoc = CTelvaDoc::FromArchive(ar);
    const int version = pDoc != nullptr ? pDoc->GetFormatVersion() : CTelvaDoc::kVersion200;
    const BOOL unicodeForm = pDoc != nullptr ? pDoc->GetStyleForm() : 0;
    TextBlockStoredTail tail;
    if (ar.IsStoring()) {
        ar << m_strText;
        CDrawUtils::SerializeFormatLists(version, unicodeForm, ar, m_charRuns, m_paraFormats, FALSE);
        tail.firstInsets = m_rcInsets;
        tail.tabSpacing = static_cast<WORD>(m_nTabWidth & 0xFFFF);
        tail.insets = m_rcInsets;
        tail.vertAlign = m_nVertAlign;
        tail.embedded = static_cast<WORD>(m_bEmbedded & 0xFFFF);
        tail.colour = m_crBack;
        tail.Fields([&](auto& field) { ar << field; });
        return;
    }

    DeleteRecordArray<CharFormat>(m_charRuns);
    DeleteRecordArray<ParaFormat>(m_paraFormats);
    ar >> m_strText;
    CDrawUtils::SerializeFormatLists(version, unicodeForm, ar, m_charRuns, m_paraFormats, FALSE);
    tail.Fields([&](auto& field) { ar >> field; });
    // The second copy of the insets is the one that counts; the words widen without sign.
    m_rcInsets = tail.insets;
    m_nTabWidth = tail.tabSpacing;
    m_nVertAlign = tail.vertAlign;
    m_bEmbedded = tail.embedded;
    m_crBack = tail.colour;
    // A tab advances to the next multiple of the tab spacing: a spacing of 0 never advances.
    if (m_nTabWidth == 0)
        TextBlockThrowBadRecord(ar);
    // Bounds or insets beyond any page would overflow the layout width and the line geometry.
    if (!TextBlockIsStoredBox(m_rcBounds, m_rcInsets))
        TextBlockThrowBadRecord(ar);
    UpdateLayoutWidth();
    if (m_paraFormats.GetSize() == 0) {
        ParaFormat* pPara = new ParaFormat(CTextBlockDefaults::Get().GetDefaultBlockParaFormat());
        pPara->paragraphCount = TextBlockCountParagraphEnds(m_strText);
        m_paraFormats.Add(pPara);
    }
    TextBlockCheckLoadedLists(ar, m_strText, m_charRuns, m_paraFormats);
}
