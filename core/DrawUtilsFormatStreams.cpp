// The version-200 stream forms of paragraphs and the storing and loading of a text's two
// format lists.
#include <algorithm>
#include <memory>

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

// A text of the stream: a 16-bit count, then the characters without terminator.
template <size_t N>
void WriteStreamText(CArchive& ar, const char (&field)[N])
{
    const WORD n = static_cast<WORD>(FieldTextLength(field, N));
    ar << n;
    if (n > 0)
        ar.Write(field, n);
}

template <size_t N>
void WriteStreamText(CArchive& ar, const WCHAR (&field)[N])
{
    const WORD n = static_cast<WORD>(FieldTextLength(field, N));
    ar << n;
    for (WORD i = 0; i < n; ++i)
        ar << static_cast<WORD>(field[i]);
}

// The field is cleared first and always ends inside itself; a longer text is a damaged file.
template <size_t N>
void ReadStreamText(CArchive& ar, char (&field)[N])
{
    WORD n = 0;
    ar >> n;
    if (n >= N)
        ThrowBadRecord(ar);
    for (char& ch : field)
        ch = 0;
    if (n > 0)
        ReadRecordBytes(ar, field, n);
}

template <size_t N>
void ReadStreamText(CArchive& ar, WCHAR (&field)[N])
{
    WORD n = 0;
    ar >> n;
    if (n >= N)
        ThrowBadRecord(ar);
    for (WCHAR& ch : field)
        ch = 0;
    for (WORD i = 0; i < n; ++i) {
        WORD unit = 0;
        ar >> unit;
        field[i] = static_cast<WCHAR>(unit);
    }
}

// Both variants share the layout; only the texts differ.
template <class Para>
void WriteStream(CArchive& ar, const Para& para)
{
    ar << static_cast<DWORD>(para.mask);
    ar << static_cast<LONG>(para.overrideMask);
    WriteStreamText(ar, para.styleName);
    ar << static_cast<DWORD>(para.paragraphCount);
    ar << para.alignment;
    ar << para.leftIndent << para.rightIndent << para.firstLineIndent;
    ar << para.spaceBefore << para.spaceAfter << para.lineSpacing;
    ar << para.listKind;
    if (para.listKind != 0) {
        ar << static_cast<DWORD>(para.bullet.fontStyle);
        ar << para.bullet.size;
        ar << static_cast<DWORD>(para.bullet.colour);
        ar << static_cast<LONG>(para.bullet.reserved);
        WriteStreamText(ar, para.bullet.faceName);
        ar << para.bullet.charSet << para.bullet.pitchAndFamily;
        ar << para.bullet.symbol << para.bullet.startNumber;
        WriteStreamText(ar, para.bullet.prefix);
        WriteStreamText(ar, para.bullet.suffix);
    }
    const int tabs = para.tabCount < 0 ? 0 : std::min<int>(para.tabCount, ParaFormat::kMaxTabs);
    ar << static_cast<WORD>(tabs);
    for (int i = 0; i < tabs; ++i)
        ar << para.tabStops[i] << para.tabKinds[i];
    ar << para.dropCapLines;
}

template <class Para>
void ReadStream(CArchive& ar, Para& para)
{
    para = Para();
    DWORD dword = 0;
    LONG value = 0;
    ar >> dword;
    para.mask = dword;
    ar >> value;
    para.overrideMask = static_cast<DWORD>(value);
    ReadStreamText(ar, para.styleName);
    ar >> dword;
    para.paragraphCount = static_cast<LONG>(dword);
    ar >> para.alignment;
    ar >> para.leftIndent >> para.rightIndent >> para.firstLineIndent;
    ar >> para.spaceBefore >> para.spaceAfter >> para.lineSpacing;
    ar >> para.listKind;
    if (para.listKind != 0) {
        ar >> dword;
        para.bullet.fontStyle = dword;
        ar >> para.bullet.size;
        ar >> dword;
        para.bullet.colour = dword;
        ar >> value;
        para.bullet.reserved = static_cast<DWORD>(value);
        ReadStreamText(ar, para.bullet.faceName);
        ar >> para.bullet.charSet >> para.bullet.pitchAndFamily;
        ar >> para.bullet.symbol >> para.bullet.startNumber;
        ReadStreamText(ar, para.bullet.prefix);
        ReadStreamText(ar, para.bullet.suffix);
    }
    WORD tabs = 0;
    ar >> tabs;
    if (tabs > ParaFormat::kMaxTabs)
        ThrowBadRecord(ar);
    para.tabCount = static_cast<SHORT>(tabs);
    for (int i = 0; i < tabs; ++i)
        ar >> para.tabStops[i] >> para.tabKinds[i];
    ar >> para.dropCapLines;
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

void StoreRun(CArchive& ar, RunForm form, const CharFormat& run)
{
    switch (form) {
    case RunForm::compact: {
        CharFormatCompact out;
        CDrawUtils::CharFormatToCompact(out, run);
        out.Write(ar);
        break;
    }
    case RunForm::unicodeCompact: {
        CharFormatUnicodeCompact out;
        CDrawUtils::CharFormatToUnicodeCompact(out, run);
        out.Write(ar);
        break;
    }
    case RunForm::unicodeFull: {
        CharFormatUnicode out;
        CDrawUtils::CharFormatToUnicode(out, run);
        out.Write(ar);
        break;
    }
    case RunForm::narrowFull:
        run.Write(ar);
        break;
    }
}

void LoadRun(CArchive& ar, RunForm form, CharFormat& run)
{
    switch (form) {
    case RunForm::compact: {
        CharFormatCompact in;
        in.Read(ar);
        CDrawUtils::CharFormatFromCompact(run, in);
        break;
    }
    case RunForm::unicodeCompact: {
        CharFormatUnicodeCompact in;
        in.Read(ar);
        CDrawUtils::CharFormatFromUnicodeCompact(run, in);
        break;
    }
    case RunForm::unicodeFull: {
        CharFormatUnicode in;
        in.Read(ar);
        CDrawUtils::CharFormatFromUnicode(run, in);
        break;
    }
    case RunForm::narrowFull:
        run.Read(ar);
        break;
    }
}

void StoreParagraph(CArchive& ar, ParaForm form, const ParaFormat& para)
{
    switch (form) {
    case ParaForm::compact: {
        ParaFormatCompact out;
        CDrawUtils::ParaFormatToCompact(out, para);
        out.Write(ar);
        break;
    }
    case ParaForm::unicodeCompact: {
        ParaFormatUnicodeCompact out;
        CDrawUtils::ParaFormatToUnicodeCompact(out, para);
        out.Write(ar);
        break;
    }
    case ParaForm::unicodeStream: {
        ParaFormatUnicode out;
        CDrawUtils::ParaFormatToUnicode(out, para);
        CDrawUtils::WriteParaFormatUnicode(ar, out);
        break;
    }
    case ParaForm::narrowStream:
        CDrawUtils::WriteParaFormat(ar, para);
        break;
    }
}

void LoadParagraph(CArchive& ar, ParaForm form, ParaFormat& para)
{
    switch (form) {
    case ParaForm::compact: {
        ParaFormatCompact in;
        in.Read(ar);
        CDrawUtils::ParaFormatFromCompact(para, in);
        break;
    }
    case ParaForm::unicodeCompact: {
        ParaFormatUnicodeCompact in;
        in.Read(ar);
        CDrawUtils::ParaFormatFromUnicodeCompact(para, in);
        break;
    }
    case ParaForm::unicodeStream: {
        ParaFormatUnicode in;
        CDrawUtils::ReadParaFormatUnicode(ar, in);
        CDrawUtils::ParaFormatFromUnicode(para, in);
        break;
    }
    case ParaForm::narrowStream:
        CDrawUtils::ReadParaFormat(ar, para);
        break;
    }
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
        const CharFormat emptyRun;
        const ParaFormat emptyPara;
        StoreCount(ar, wordCounts, charFormats.GetSize());
        for (INT_PTR i = 0; i < charFormats.GetSize(); ++i) {
            const auto* run = static_cast<const CharFormat*>(charFormats[i]);
            StoreRun(ar, runForm, run ? *run : emptyRun);
        }
        StoreCount(ar, wordCounts, paraFormats.GetSize());
        for (INT_PTR i = 0; i < paraFormats.GetSize(); ++i) {
            const auto* para = static_cast<const ParaFormat*>(paraFormats[i]);
            StoreParagraph(ar, paraForm, para ? *para : emptyPara);
        }
        return;
    }

    const DWORD runs = LoadCount(ar, wordCounts, RunFormSize(runForm));
    for (DWORD i = 0; i < runs; ++i) {
        auto run = std::make_unique<CharFormat>();
        LoadRun(ar, runForm, *run);
        charFormats.SetAtGrow(static_cast<INT_PTR>(i), run.release());
    }
    const DWORD paras = LoadCount(ar, wordCounts, ParaFormSize(paraForm));
    for (DWORD i = 0; i < paras; ++i) {
        auto para = std::make_unique<ParaFormat>();
        LoadParagraph(ar, paraForm, *para);
        paraFormats.SetAtGrow(static_cast<INT_PTR>(i), para.release());
    }
}
