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
    side(para.paragraphCount, para.alignment, para.leftIndent, para.rightIndent, para.firstLineIndent);
    side(para.spaceBefore, para.spaceAfter, para.lineSpacing, para.listKind);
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

enum class RunForm { compact, unicodeCompact, unicodeFull, narrowFull };
enum class ParaForm { compact, unicodeCompact, unicodeStream, narrowStream };

UINT RunFormSize(RunForm form)
{
    switch (form) {
    case RunForm::compact: return CharFormatCompact::kByteSize;
    case RunForm::unicodeCompact: return CharFormatUnicodeCompact::kByteSize;
    case RunForm::unicodeFull: return CharFormatUnicode::kByteSize;
    case RunForm::narrowFull: break;
    }
    return CharFormat::kByteSize;
}

ULONGLONG ParaFormSize(ParaForm form)
{
    switch (form) {
    case ParaForm::compact: return ParaFormatCompact::kByteSize;
    case ParaForm::unicodeCompact: return ParaFormatUnicodeCompact::kByteSize;
    case ParaForm::unicodeStream:
    case ParaForm::narrowStream: break;
    }
    return kMinStreamParagraph;
}

// Stores the record through its file form Form, or loads it from that form; to and from are the
// conversions between the two.
template <class Form, class Record>
void ExchangeThrough(CArchive& ar, Record& record, void (*to)(Form&, const Record&),
                     void (*from)(Record&, const Form&))
{
    Form form;
    if (ar.IsStoring()) {
        to(form, record);
        form.Write(ar);
    } else {
        form.Read(ar);
        from(record, form);
    }
}

void ExchangeRun(CArchive& ar, RunForm form, CharFormat& run)
{
    switch (form) {
    case RunForm::compact:
        ExchangeThrough<CharFormatCompact>(ar, run, &CDrawUtils::CharFormatToCompact,
                                           &CDrawUtils::CharFormatFromCompact);
        return;
    case RunForm::unicodeCompact:
        ExchangeThrough<CharFormatUnicodeCompact>(ar, run, &CDrawUtils::CharFormatToUnicodeCompact,
                                                  &CDrawUtils::CharFormatFromUnicodeCompact);
        return;
    case RunForm::unicodeFull:
        ExchangeThrough<CharFormatUnicode>(ar, run, &CDrawUtils::CharFormatToUnicode,
                                           &CDrawUtils::CharFormatFromUnicode);
        return;
    case RunForm::narrowFull:
        break;
    }
    if (ar.IsStoring())
        run.Write(ar);
    else
        run.Read(ar);
}

void ExchangeParagraph(CArchive& ar, ParaForm form, ParaFormat& para)
{
    switch (form) {
    case ParaForm::compact:
        ExchangeThrough<ParaFormatCompact>(ar, para, &CDrawUtils::ParaFormatToCompact,
                                           &CDrawUtils::ParaFormatFromCompact);
        return;
    case ParaForm::unicodeCompact:
        ExchangeThrough<ParaFormatUnicodeCompact>(ar, para, &CDrawUtils::ParaFormatToUnicodeCompact,
                                                  &CDrawUtils::ParaFormatFromUnicodeCompact);
        return;
    case ParaForm::unicodeStream: {
        ParaFormatUnicode wide;
        if (ar.IsStoring()) {
            CDrawUtils::ParaFormatToUnicode(wide, para);
            WriteStream(ar, wide);
        } else {
            ReadStream(ar, wide);
            CDrawUtils::ParaFormatFromUnicode(para, wide);
        }
        return;
    }
    case ParaForm::narrowStream:
        break;
    }
    if (ar.IsStoring())
        WriteStream(ar, para);
    else
        ReadStream(ar, para);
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
    RunForm runForm = RunForm::narrowFull;
    ParaForm paraForm = ParaForm::narrowStream;
    BOOL wordCounts = FALSE;
    if (formatVersion <= 150) {
        runForm = RunForm::compact;
        paraForm = ParaForm::compact;
        wordCounts = shortCounts;
    } else if (formatVersion == 151) {
        runForm = unicode ? RunForm::unicodeCompact : RunForm::compact;
        paraForm = unicode ? ParaForm::unicodeCompact : ParaForm::compact;
    } else if (unicode) {
        runForm = RunForm::unicodeFull;
        paraForm = ParaForm::unicodeStream;
    }

    if (ar.IsStoring()) {
        // An empty entry is stored as an empty record.
        StoreCount(ar, wordCounts, charFormats.GetSize());
        for (INT_PTR i = 0; i < charFormats.GetSize(); ++i) {
            const auto* stored = static_cast<const CharFormat*>(charFormats[i]);
            CharFormat run = stored ? *stored : CharFormat();
            ExchangeRun(ar, runForm, run);
        }
        StoreCount(ar, wordCounts, paraFormats.GetSize());
        for (INT_PTR i = 0; i < paraFormats.GetSize(); ++i) {
            const auto* stored = static_cast<const ParaFormat*>(paraFormats[i]);
            ParaFormat para = stored ? *stored : ParaFormat();
            ExchangeParagraph(ar, paraForm, para);
        }
        return;
    }

    const DWORD runs = LoadCount(ar, wordCounts, RunFormSize(runForm));
    for (DWORD i = 0; i < runs; ++i) {
        auto run = std::make_unique<CharFormat>();
        ExchangeRun(ar, runForm, *run);
        charFormats.SetAtGrow(static_cast<INT_PTR>(i), run.release());
    }
    const DWORD paras = LoadCount(ar, wordCounts, ParaFormSize(paraForm));
    for (DWORD i = 0; i < paras; ++i) {
        auto para = std::make_unique<ParaFormat>();
        ExchangeParagraph(ar, paraForm, *para);
        paraFormats.SetAtGrow(static_cast<INT_PTR>(i), para.release());
    }
}
