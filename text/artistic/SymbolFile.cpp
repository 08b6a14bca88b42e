/*
 * Parses symbol group files into records and writes records back in the same layout. A file is
 * loaded whole into memory, then a cursor walks the bytes once, and each read checks the remaining
 * length first. Any damage is thrown as SymbolFileDamage from deep inside the parser and turned
 * into FALSE plus a reason at the public methods. Reader and writer must keep the same field
 * order, because nothing in the file marks where a field begins.
 */
#include "text/artistic/SymbolFile.h"

#include <cstring>
#include <new>
#include <string>

#include "core/BezierSegment.h"
#include "curves/CurveSubpath.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/File.h"
#include "text/artistic/SymbolRecord.h"

namespace {

// The smallest stored symbol (empty name and face, no subpath), subpath (no segment) and
// straight segment: counts are held against them before anything is made.
constexpr size_t kSymbolFileMinSymbol = 4 + 4 + 1 + 4 + 4;
// Closed flag, segment count and start point. The segment every accepted subpath also needs is not
// included, so this is a lower bound used only to reject impossible counts early.
constexpr size_t kSymbolFileMinSubpath = 4 + 4 + 8;
constexpr size_t kSymbolFileMinSegment = 2 + 8;

// Why a file is refused; raised inside the reader only.
struct SymbolFileDamage {
    CString reason;
};

CString SymbolFileNumber(unsigned long value) { return CString(std::to_string(value)); }

// The noreturn mark lets callers go on as if the check had passed, without a return value to test.
// Only code running under a handler for SymbolFileDamage may call this.
[[noreturn]] void SymbolFileRefuse(const CString& reason) { throw SymbolFileDamage{reason}; }

// Reads the stored values in order, refusing to run past the end.
class SymbolFileCursor {
public:
    SymbolFileCursor(const BYTE* pData, size_t size) : m_pData(pData), m_size(size) {}

    // Cannot wrap around, because m_at advances only after Need has accepted the bytes and so
    // never passes m_size.
    size_t Left() const { return m_size - m_at; }
    DWORD U32()
    {
        Need(4);
        DWORD v = 0;
        // The highest byte comes last in the file, so the loop runs backwards: the bytes 40 0B 00
        // 00 give 0x0B40, which is 2880.
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | m_pData[m_at + static_cast<size_t>(i)];
        m_at += 4;
        return v;
    }
    // Negative values come back from their two's complement form: FF FF FF FE reads as -2.
    LONG I32() { return static_cast<LONG>(U32()); }
    WORD U16()
    {
        Need(2);
        const WORD v = static_cast<WORD>(m_pData[m_at] | (m_pData[m_at + 1] << 8));
        m_at += 2;
        return v;
    }
    BYTE U8()
    {
        Need(1);
        return m_pData[m_at++];
    }
    // A stored text of at most nMax bytes into the buffer, NUL-terminated.
    void Text(char* pBuffer, size_t nMax, const char* what)
    {
        // The buffer must have room for nMax + 1 bytes. The length is tested against nMax before
        // the copy, so a long text is refused rather than cut.
        const DWORD length = U32();
        if (length > nMax)
            SymbolFileRefuse(CString("a ") + what + " longer than the " + SymbolFileNumber(nMax) +
                             " characters it may have");
        Need(length);
        std::memcpy(pBuffer, m_pData + m_at, length);
        pBuffer[length] = '\0';
        m_at += length;
    }
    // A stored text of any length, keeping at most nKeep bytes of it.
    CString LongText(size_t nKeep)
    {
        const DWORD length = U32();
        Need(length);
        const size_t kept = length < nKeep ? length : nKeep;
        CString text(reinterpret_cast<const char*>(m_pData + m_at), static_cast<int>(kept));
        // Skips the whole stored text, not just the part kept; otherwise the next read would start
        // in the middle of the name.
        m_at += length;
        return text;
    }
    // A count of things of at least nEach bytes each, refused when the rest cannot hold them.
    DWORD Count(size_t nEach, const char* what)
    {
        const DWORD count = U32();
        // Dividing avoids the overflow that count * nEach could have. With 40 bytes left and 17
        // per symbol, 2 symbols pass and 3 are refused.
        if (count > Left() / nEach)
            SymbolFileRefuse(CString("it counts ") + SymbolFileNumber(count) + " " + what +
                             " where its remaining bytes cannot hold them");
        return count;
    }

private:
    void Need(size_t count)
    {
        // Compares with what is left instead of adding count to m_at, so a huge length from the
        // file cannot overflow the test.
        if (count > Left())
            SymbolFileRefuse("it ends before its contents do");
    }

    const BYTE* m_pData;
    size_t m_size;
    size_t m_at = 0;
};

POINT SymbolFileReadPoint(SymbolFileCursor& in)
{
    POINT p;
    p.x = in.I32();
    p.y = in.I32();
    return p;
}

bool SymbolFileKnownKind(WORD kind)
{
    return kind == SEG_LINE_CUSP || kind == SEG_LINE_SMOOTH || kind == SEG_CURVE_CUSP || kind == SEG_CURVE_SMOOTH ||
           kind == SEG_CURVE_SYMMETRICAL;
}

// Rebuilds full four-point segments from the shortened stored form. Only the first start point is
// stored; each later segment starts where the one before it ended, so the subpath read is
// continuous. A straight segment has one stored point, which becomes both control2 and end, while
// control1 repeats the start.
void SymbolFileReadSubpath(SymbolFileCursor& in, CCurveSubpath& subpath)
{
    subpath.closed = in.I32();
    const DWORD count = in.Count(kSymbolFileMinSegment, "segments");
    if (count == 0)
        SymbolFileRefuse("an outline part has no segments");
    POINT current = SymbolFileReadPoint(in);
    // The count is given as the growth step, not the size: the array stays empty and each added
    // segment is appended from index 0.
    subpath.segments.SetSize(0, static_cast<INT_PTR>(count));
    for (DWORD i = 0; i < count; ++i) {
        CBezierSegment segment;
        segment.kind = in.U16();
        if (!SymbolFileKnownKind(segment.kind))
            SymbolFileRefuse(CString("an outline segment is of the unknown kind ") + SymbolFileNumber(segment.kind));
        segment.start = current;
        if (segment.kind == SEG_LINE_CUSP || segment.kind == SEG_LINE_SMOOTH) {
            segment.control1 = current;
            segment.control2 = SymbolFileReadPoint(in);
            segment.end = segment.control2;
        } else {
            segment.control1 = SymbolFileReadPoint(in);
            segment.control2 = SymbolFileReadPoint(in);
            segment.end = SymbolFileReadPoint(in);
        }
        subpath.AddSegmentCopy(segment);
        current = segment.end;
    }
}

void SymbolFileReadSymbol(SymbolFileCursor& in, CSymbolRecord& record)
{
    in.Text(record.m_szName, CSymbolRecord::kNameSize - 1, "symbol name");
    in.Text(record.m_szFace, CSymbolRecord::kFaceSize - 1, "face name");
    record.m_nCharSet = in.U8();
    record.m_nCode = in.I32();
    const DWORD count = in.Count(kSymbolFileMinSubpath, "outline parts");
    if (count == 0)
        SymbolFileRefuse(CString("the symbol \"") + record.m_szName + "\" has no outline");
    record.m_nSubpathCount = static_cast<LONG>(count);
    record.m_subpaths.SetSize(0, static_cast<INT_PTR>(count));
    for (DWORD i = 0; i < count; ++i) {
        auto* pSubpath = new CCurveSubpath;
        // The record takes the subpath before it is filled, so if reading refuses the file
        // halfway, deleting the record frees this subpath too.
        record.m_subpaths.Add(pSubpath);
        SymbolFileReadSubpath(in, *pSubpath);
    }
    CString reason;
    // Runs last because it needs all the points: a symbol can be well formed byte by byte and
    // still have an outline that is refused.
    if (!CSymbolFile::CheckOutline(record, reason))
        SymbolFileRefuse(reason);
}

void SymbolFileWriteText(CArchive& ar, LPCSTR text)
{
    const DWORD length = static_cast<DWORD>(std::strlen(text));
    ar << length;
    ar.Write(text, length);
}

void SymbolFileWritePoint(CArchive& ar, const POINT& p) { ar << static_cast<LONG>(p.x) << static_cast<LONG>(p.y); }

// The subpath must have a segment, as the first one supplies the start point. Later start points
// are not written, so only segments that join end to end come back unchanged. For straight kinds
// control2 stands for the end as well.
void SymbolFileWriteSubpath(CArchive& ar, const CCurveSubpath& subpath)
{
    ar << static_cast<DWORD>(subpath.closed) << static_cast<DWORD>(subpath.GetSegmentCount());
    SymbolFileWritePoint(ar, subpath.GetFirstSegment()->start);
    for (int i = 0; i < subpath.GetSegmentCount(); ++i) {
        const CBezierSegment& segment = *subpath.GetSegment(i);
        ar << segment.kind;
        if (segment.kind == SEG_LINE_CUSP || segment.kind == SEG_LINE_SMOOTH) {
            SymbolFileWritePoint(ar, segment.control2);
            continue;
        }
        SymbolFileWritePoint(ar, segment.control1);
        SymbolFileWritePoint(ar, segment.control2);
        SymbolFileWritePoint(ar, segment.end);
    }
}

void SymbolFileWriteSymbol(CArchive& ar, const CSymbolRecord& record)
{
    SymbolFileWriteText(ar, record.m_szName);
    SymbolFileWriteText(ar, record.m_szFace);
    ar << record.m_nCharSet << static_cast<LONG>(record.m_nCode);
    // The count precedes the subpaths in the file, so a first pass finds how many will be written.
    // Both loops must use the same test, or the reader would lose its place.
    DWORD stored = 0;
    for (INT_PTR i = 0; i < record.m_subpaths.GetSize(); ++i)
        if (static_cast<const CCurveSubpath*>(record.m_subpaths[i])->GetSegmentCount() > 0)
            ++stored;
    ar << stored;
    for (INT_PTR i = 0; i < record.m_subpaths.GetSize(); ++i) {
        const auto* pSubpath = static_cast<const CCurveSubpath*>(record.m_subpaths[i]);
        if (pSubpath->GetSegmentCount() > 0)
            SymbolFileWriteSubpath(ar, *pSubpath);
    }
}

}  // namespace

// Takes the extent over all four points of each segment, so control points count even where the
// curve itself does not reach them. The limit is tested before a point enters the extent, which
// keeps the later differences and products small: at most 2,000,000 a side, and 40,000,000 after
// multiplying by kMaxAspect.
BOOL CSymbolFile::CheckOutline(const CSymbolRecord& record, CString& reason)
{
    long left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    for (INT_PTR i = 0; i < record.m_subpaths.GetSize(); ++i) {
        const auto* pSubpath = static_cast<const CCurveSubpath*>(record.m_subpaths[i]);
        for (int j = 0; j < pSubpath->GetSegmentCount(); ++j) {
            const CBezierSegment& segment = *pSubpath->GetSegment(j);
            for (const POINT* p : {&segment.start, &segment.control1, &segment.control2, &segment.end}) {
                if (p->x < -kMaxCoordinate || p->x > kMaxCoordinate || p->y < -kMaxCoordinate || p->y > kMaxCoordinate) {
                    reason = CString("an outline point of \"") + record.m_szName + "\" lies outside the drawing";
                    return FALSE;
                }
                // Until any is set the four sides hold no real values, so the first point replaces
                // them all instead of being compared with zero.
                left = any && left < p->x ? left : p->x;
                right = any && right > p->x ? right : p->x;
                top = any && top < p->y ? top : p->y;
                bottom = any && bottom > p->y ? bottom : p->y;
                any = true;
            }
        }
    }
    // The library sizes a symbol by its height to insert it, and by both sides in a cell.
    const long width = right - left;
    const long height = bottom - top;
    if (!any || width <= 0 || height <= 0) {
        reason = CString("the outline of \"") + record.m_szName + "\" is flat";
        return FALSE;
    }
    // Multiplying avoids the rounding of an integer division: at height 100 a width of 2000 passes
    // and 2001 is refused.
    if (width > kMaxAspect * height || height > kMaxAspect * width) {
        reason = CString("the outline of \"") + record.m_szName + "\" is too narrow for its size";
        return FALSE;
    }
    return TRUE;
}

BOOL CSymbolFile::ReadFileBytes(LPCSTR path, std::vector<BYTE>& bytes, CString& error)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) {
        error = "the file cannot be opened";
        return FALSE;
    }
    const ULONGLONG length = file.GetLength();
    // Tested before the buffer is allocated, and it also makes the later cast of the length to
    // UINT lossless.
    if (length > kMaxFileBytes) {
        error = "the file is larger than a symbol file can be";
        return FALSE;
    }
    bytes.resize(static_cast<size_t>(length));
    // An empty file skips the read and succeeds here; the parser then refuses it at its first
    // value.
    if (length != 0 && file.Read(bytes.data(), static_cast<UINT>(length)) != length) {
        error = "the file cannot be read";
        return FALSE;
    }
    return TRUE;
}

// The group name is handed out before the symbols are read, so it can be set even when the result
// is FALSE. Records already in the array are kept and new ones are added behind them.
BOOL CSymbolFile::ReadGroupBytes(const BYTE* pData, size_t size, CString* pGroupName, CPtrArray& records,
                                 CString& error)
{
    SymbolFileCursor in(pData, size);
    CSymbolRecord* pRecord = nullptr;
    try {
        in.U32();   // every format version is read alike
        CString name = in.LongText(size);
        if (pGroupName != nullptr)
            *pGroupName = name;
        const DWORD count = in.Count(kSymbolFileMinSymbol, "symbols");
        for (DWORD i = 0; i < count; ++i) {
            pRecord = new CSymbolRecord;
            SymbolFileReadSymbol(in, *pRecord);
            records.Add(pRecord);
            // The array holds the record now. Clearing the pointer keeps the handlers below from
            // deleting it, so they free only a record that was still being read.
            pRecord = nullptr;
        }
    } catch (const SymbolFileDamage& damage) {
        delete pRecord;
        error = damage.reason;
        return FALSE;
    } catch (const std::bad_alloc&) {
        delete pRecord;
        error = "there is not enough memory for its symbols";
        return FALSE;
    }
    return TRUE;
}

BOOL CSymbolFile::ReadGroup(LPCSTR path, CString* pGroupName, CPtrArray& records, CString& error)
{
    std::vector<BYTE> bytes;
    if (!ReadFileBytes(path, bytes, error))
        return FALSE;
    return ReadGroupBytes(bytes.data(), bytes.size(), pGroupName, records, error);
}

// Stops after the name, so a file whose symbols are damaged still gives its name. The file is
// nevertheless loaded whole, under the same size limit.
BOOL CSymbolFile::ReadGroupName(LPCSTR path, CString& name, CString& error)
{
    std::vector<BYTE> bytes;
    if (!ReadFileBytes(path, bytes, error))
        return FALSE;
    SymbolFileCursor in(bytes.data(), bytes.size());
    try {
        in.U32();
        name = in.LongText(kMaxEntryName);
    } catch (const SymbolFileDamage& damage) {
        error = damage.reason;
        return FALSE;
    }
    return TRUE;
}

BOOL CSymbolFile::WriteGroup(LPCSTR path, const CString& groupName, const CPtrArray& records, CString& error)
{
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) {
        error = "the file cannot be created";
        return FALSE;
    }
    try {
        CArchive ar(&file, CArchive::store, 4096);
        ar << kFormatVersion;
        ar << static_cast<DWORD>(groupName.GetLength());
        ar.Write(groupName.GetString(), static_cast<UINT>(groupName.GetLength()));
        ar << static_cast<DWORD>(records.GetSize());
        for (INT_PTR i = 0; i < records.GetSize(); ++i)
            SymbolFileWriteSymbol(ar, *static_cast<const CSymbolRecord*>(records[i]));
        // Closing flushes the archive's buffer, so a failure in this last write is thrown inside
        // the try block and reported to the caller.
        ar.Close();
    } catch (CException* pError) {
        pError->Delete();
        error = "the file cannot be written";
        return FALSE;
    }
    return TRUE;
}
