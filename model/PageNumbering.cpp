#include "model/PageNumbering.h"

#include "core/ByteReader.h"
#include "core/ByteWriter.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"

namespace {

constexpr BYTE kMaxStyle = 4;
constexpr WORD kMaxAlignment = 2;
constexpr UINT kFormatOffset = 8;

}  // namespace

void PageNumbering::ToBytes(BYTE* out) const
{
    ByteWriter w(out);
    w.U16(position);
    w.U16(alignment);
    w.U16(start);
    w.U8(style);
    w.U8(firstPage);
    format.ToBytes(out + kFormatOffset);
}

BOOL PageNumbering::FromBytes(const BYTE* in)
{
    ByteReader r(in);
    PageNumbering read;
    read.position = r.U16();
    read.alignment = r.U16();
    read.start = r.U16();
    read.style = r.U8();
    read.firstPage = r.U8();
    if (read.position > 1 || read.alignment > kMaxAlignment || read.style > kMaxStyle)
        return FALSE;
    if (!read.format.FromBytes(in + kFormatOffset))
        return FALSE;
    *this = read;
    return TRUE;
}

void PageNumbering::Write(CArchive& ar) const
{
    BYTE bytes[kByteSize] = {};
    ToBytes(bytes);
    ar.Write(bytes, kByteSize);
}

void PageNumbering::Read(CArchive& ar)
{
    BYTE bytes[kByteSize];
    if (ar.Read(bytes, kByteSize) != kByteSize)
        AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    if (!FromBytes(bytes))
        AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
}
