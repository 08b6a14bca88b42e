// The version-200 stream forms of paragraphs and the storing and loading of a text's two
// format lists.
#include <algorithm>
#include <memory>
#include <type_traits>

#include "core/CharFormat.h"
#include "core/CharFormatCompact.h"
#include "core/CharFormatUnicode.h"
#include "core/CharFormatUnicodeCompact.h"
#include "core/DrawUtils.h"
#include "core/ParaFormat.h"
#include "core/ParaFormatCompact.h"
#include "core/ParaFormatUnicode.h"
#include "core/ParaFormatUnicodeCompact.h"
#include "core/RecordFields.h"
#include "core/StoredCoordinates.h"

namespace {

// A text of the stream is a 16-bit count, then the characters without terminator: bytes in the
// narrow form, 16-bit units in the Unicode form.
template <class Char>
using StreamUnit = std::conditional_t<sizeof(Char) == 1, BYTE, WORD>;

// Stores a paragraph's stream form.
class StreamStorer {
public:
    explicit StreamStorer(CArchive& ar) : m_ar(ar) {}

    template <class... T>
    void operator()(const T&... fields) { ((m_ar << fields), ...); }
    template <class... T>
    void Distances(const T&... fields) { ((m_ar << fields), ...); }
    template <class Char, size_t N>
    void Text(const Char (&field)[N])
    {
        const WORD n = static_cast<WORD>(FieldTextLength(field, N));
        m_ar << n;
        for (WORD i = 0; i < n; ++i)
            m_ar << static_cast<StreamUnit<Char>>(field[i]);
    }
    // The counted tab stops: the count, 0 to 32, as a 16-bit word; returns it.
    int TabCount(SHORT tabCount)
    {
        const int tabs = tabCount < 0 ? 0 : std::min<int>(tabCount, ParaFormat::kMaxTabs);
        m_ar << static_cast<WORD>(tabs);
        return tabs;
    }

private:
    CArchive& m_ar;
};

// Loads a paragraph's stream form; a text longer than its field or more than 32 tab stops are
// a damaged file.
class StreamLoader {
public:
    explicit StreamLoader(CArchive& ar) : m_ar(ar) {}

    template <class... T>
    void operator()(T&... fields) { ((m_ar >> fields), ...); }
    // Lengths in twips beyond the stored coordinate range are a damaged file: a frame's width
    // less such indents would leave the 32-bit range.
    template <class... T>
    void Distances(T&... fields)
    {
        ((m_ar >> fields), ...);
        if (!(IsStoredCoordinate(fields) && ...))
            ThrowBadRecord(m_ar);
    }
    // The field is cleared first and always ends inside itself.
    template <class Char, size_t N>
    void Text(Char (&field)[N])
    {
        WORD n = 0;
        m_ar >> n;
        if (n >= N)
            ThrowBadRecord(m_ar);
        std::fill(field, field + N, Char(0));
        for (WORD i = 0; i < n; ++i) {
            StreamUnit<Char> unit = 0;
            m_ar >> unit;
            field[i] = static_cast<Char>(unit);
        }
    }
    int TabCount(SHORT& tabCount)
    {
        WORD tabs = 0;
        m_ar >> tabs;
        if (tabs > ParaFormat::kMaxTabs)
            ThrowBadRecord(m_ar);
        tabCount = static_cast<SHORT>(tabs);
        return tabs;
    }

private:
    CArchive& m_ar;
};

// The stream form's fields in their order, for storing or loading (Side); both forms share it,
// only the texts differ. The bullet is there only for a list paragraph, and only the counted
// tab stops are.
template <class Para, class Side>
void VisitStreamParagraph(Para& para, Side& side)
{
    side(para.mask, para.overrideMask);
    side.Text(para.styleName);
    side(para.paragraphCount, para.alignment);
    side.Distances(para.leftIndent, para.rightIndent, para.firstLineIndent, para.spaceBefore, para.spaceAfter);
    side(para.lineSpacing, para.listKind);
    // The bullet's fields in the order of its image, its texts counted.
    if (para.listKind != 0)
        std::remove_const_t<decltype(para.bullet)>::VisitFields(para.bullet, side);
    const int tabs = side.TabCount(para.tabCount);
    for (int i = 0; i < tabs; ++i)
        side(para.tabStops[i], para.tabKinds[i]);
    side(para.dropCapLines);
}

template <class Para>
void WriteStream(CArchive& ar, const Para& para)
{
    StreamStorer storer(ar);
    VisitStreamParagraph(para, storer);
}

template <class Para>
void ReadStream(CArchive& ar, Para& para)
{
    para = Para();
    StreamLoader loader(ar);
    VisitStreamParagraph(para, loader);
}

// The smallest stream paragraph: empty texts, no bullet, no tab stops.
constexpr ULONGLONG kMinStreamParagraph = 4 + 4 + 2 + 4 + 2 + 6 * 4 + 2 + 2 + 2;

// How the records of one format list go to and from the file in one of its forms: exchange
// stores or loads one record, minSize is the fewest bytes one takes in the file.
template <class Record>
struct ListForm {
    void (*exchange)(CArchive& ar, Record& record);
    ULONGLONG minSize;
};

template <class Record>
void ExchangeImage(CArchive& ar, Record& record)
{
    if (ar.IsStoring())
        record.Write(ar);
    else
        record.Read(ar);
}

template <class Para>
void ExchangeStream(CArchive& ar, Para& para)
{
    ar.IsStoring() ? WriteStream(ar, para) : ReadStream(ar, para);
}

// The record through its file form Form, To and From being the conversions between the two.
template <class Form, class Record, void (*To)(Form&, const Record&), void (*From)(Record&, const Form&)>
void ExchangeThrough(CArchive& ar, Record& record)
{
    Form form;
    if (ar.IsStoring()) {
        To(form, record);
        ExchangeImage(ar, form);
    } else {
        ExchangeImage(ar, form);
        From(record, form);
    }
}

void ExchangeUnicodeStream(CArchive& ar, ParaFormat& para)
{
    ParaFormatUnicode wide;
    if (ar.IsStoring())
        CDrawUtils::ParaFormatToUnicode(wide, para);
    ExchangeStream(ar, wide);
    if (!ar.IsStoring())
        CDrawUtils::ParaFormatFromUnicode(para, wide);
}

// The forms of the lists, by the document's format version and style form.
const ListForm<CharFormat> kNarrowRuns = {&ExchangeImage<CharFormat>, CharFormat::kByteSize};
const ListForm<CharFormat> kUnicodeRuns = {
    &ExchangeThrough<CharFormatUnicode, CharFormat, &CDrawUtils::CharFormatToUnicode,
                     &CDrawUtils::CharFormatFromUnicode>,
    CharFormatUnicode::kByteSize};
const ListForm<CharFormat> kCompactRuns = {
    &ExchangeThrough<CharFormatCompact, CharFormat, &CDrawUtils::CharFormatToCompact,
                     &CDrawUtils::CharFormatFromCompact>,
    CharFormatCompact::kByteSize};
const ListForm<CharFormat> kUnicodeCompactRuns = {
    &ExchangeThrough<CharFormatUnicodeCompact, CharFormat, &CDrawUtils::CharFormatToUnicodeCompact,
                     &CDrawUtils::CharFormatFromUnicodeCompact>,
    CharFormatUnicodeCompact::kByteSize};
const ListForm<ParaFormat> kNarrowParagraphs = {&ExchangeStream<ParaFormat>, kMinStreamParagraph};
const ListForm<ParaFormat> kUnicodeParagraphs = {&ExchangeUnicodeStream, kMinStreamParagraph};
const ListForm<ParaFormat> kCompactParagraphs = {
    &ExchangeThrough<ParaFormatCompact, ParaFormat, &CDrawUtils::ParaFormatToCompact,
                     &CDrawUtils::ParaFormatFromCompact>,
    ParaFormatCompact::kByteSize};
const ListForm<ParaFormat> kUnicodeCompactParagraphs = {
    &ExchangeThrough<ParaFormatUnicodeCompact, ParaFormat, &CDrawUtils::ParaFormatToUnicodeCompact,
                     &CDrawUtils::ParaFormatFromUnicodeCompact>,
    ParaFormatUnicodeCompact::kByteSize};

// The stored form of a run list, by the document's format version and style form.
const ListForm<CharFormat>& RunListForm(int formatVersion, bool unicode)
{
    if (formatVersion <= 150)
        return kCompactRuns;
    if (formatVersion == 151)
        return unicode ? kUnicodeCompactRuns : kCompactRuns;
    return unicode ? kUnicodeRuns : kNarrowRuns;
}

void StoreCount(CArchive& ar, BOOL wordCount, INT_PTR count)
{
    if (wordCount) {
        // A larger list cannot be told in this count; writing it would corrupt the file.
        if (count > 0xFFFF)
            AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
        ar << static_cast<WORD>(count);
    } else {
        ar << static_cast<DWORD>(count);
    }
}

// A count is refused when its records cannot fit in the bytes left.
DWORD LoadCount(CArchive& ar, BOOL wordCount, ULONGLONG minRecordSize)
{
    DWORD count = 0;
    if (wordCount) {
        WORD n = 0;
        ar >> n;
        count = n;
    } else {
        ar >> count;
    }
    ar.CheckAvailable(static_cast<ULONGLONG>(count) * minRecordSize);
    return count;
}

// An empty entry is stored as an empty record.
template <class Record>
void StoreList(CArchive& ar, BOOL wordCounts, CPtrArray& list, const ListForm<Record>& form)
{
    StoreCount(ar, wordCounts, list.GetSize());
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        const auto* stored = static_cast<const Record*>(list[i]);
        Record record = stored ? *stored : Record();
        form.exchange(ar, record);
    }
}

// A record joins the list once it is loaded: one whose load fails is freed, those before it
// stay owned by the list.
template <class Record>
void LoadList(CArchive& ar, BOOL wordCounts, CPtrArray& list, const ListForm<Record>& form)
{
    const DWORD count = LoadCount(ar, wordCounts, form.minSize);
    for (DWORD i = 0; i < count; ++i) {
        auto record = std::make_unique<Record>();
        form.exchange(ar, *record);
        list.SetAtGrow(static_cast<INT_PTR>(i), record.release());
    }
}

// A run's size, leading, spacing and shift in twips beyond the stored coordinate range are a
// damaged file, as a paragraph's indents are: a line's positions and heights would leave the
// 32-bit range while it is laid out.
bool RunLengthsFit(const CharFormat& run)
{
    return IsStoredCoordinate(run.size) && IsStoredCoordinate(run.leading) && IsStoredCoordinate(run.spacing) &&
           IsStoredCoordinate(run.baselineShift);
}

// A compact run stores no leading: the one it is given follows its size, and a size near the
// edge of the stored range would give a leading beyond it, which the file saved again in a full
// layout could not be read back with. The derived value stays inside the range.
void KeepDerivedLeadingInRange(const CPtrArray& charFormats)
{
    for (INT_PTR i = 0; i < charFormats.GetSize(); ++i) {
        auto& run = *static_cast<CharFormat*>(charFormats[i]);
        run.leading = std::clamp<LONG>(run.leading, -kMaxStoredCoordinate, kMaxStoredCoordinate);
    }
}

void CheckLoadedRuns(CArchive& ar, const CPtrArray& charFormats)
{
    for (INT_PTR i = 0; i < charFormats.GetSize(); ++i)
        if (!RunLengthsFit(*static_cast<const CharFormat*>(charFormats[i])))
            ThrowBadRecord(ar);
}

}  // namespace

void CDrawUtils::WriteParaFormat(CArchive& ar, const ParaFormat& para)
{
    WriteStream(ar, para);
}

void CDrawUtils::ReadParaFormat(CArchive& ar, ParaFormat& para)
{
    ReadStream(ar, para);
}

void CDrawUtils::WriteParaFormatUnicode(CArchive& ar, const ParaFormatUnicode& para)
{
    WriteStream(ar, para);
}

void CDrawUtils::ReadParaFormatUnicode(CArchive& ar, ParaFormatUnicode& para)
{
    ReadStream(ar, para);
}

void CDrawUtils::SerializeFormatLists(int formatVersion, BOOL unicodeForm, CArchive& ar, CPtrArray& charFormats,
                                      CPtrArray& paraFormats, BOOL shortCounts)
{
    const bool unicode = unicodeForm == 1;
    const ListForm<CharFormat>* runForm = &kNarrowRuns;
    const ListForm<ParaFormat>* paraForm = &kNarrowParagraphs;
    BOOL wordCounts = FALSE;
    if (formatVersion <= 150) {
        runForm = &kCompactRuns;
        paraForm = &kCompactParagraphs;
        wordCounts = shortCounts;
    } else if (formatVersion == 151) {
        runForm = unicode ? &kUnicodeCompactRuns : &kCompactRuns;
        paraForm = unicode ? &kUnicodeCompactParagraphs : &kCompactParagraphs;
    } else if (unicode) {
        runForm = &kUnicodeRuns;
        paraForm = &kUnicodeParagraphs;
    }

    if (ar.IsStoring()) {
        StoreList(ar, wordCounts, charFormats, *runForm);
        StoreList(ar, wordCounts, paraFormats, *paraForm);
    } else {
        LoadList(ar, wordCounts, charFormats, *runForm);
        if (formatVersion <= 151)
            KeepDerivedLeadingInRange(charFormats);
        CheckLoadedRuns(ar, charFormats);
        LoadList(ar, wordCounts, paraFormats, *paraForm);
    }
}

// ---- The run list of artistic text ----------------------------------------------------------

void CDrawUtils::SerializeCharFormatList(int formatVersion, BOOL unicodeForm, CArchive& ar, CPtrArray& charFormats)
{
    const ListForm<CharFormat>& runForm = RunListForm(formatVersion, unicodeForm == 1);
    const BOOL wordCounts = formatVersion <= 150;
    if (ar.IsStoring())
        StoreList(ar, wordCounts, charFormats, runForm);
    else
        LoadList(ar, wordCounts, charFormats, runForm);
}
