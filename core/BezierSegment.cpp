#include "core/BezierSegment.h"

#include <initializer_list>

#include "core/ByteReader.h"
#include "core/ByteWriter.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"

void CBezierSegment::ToBytes(BYTE* out) const
{
    ByteWriter w(out);
    w.U16(kind);
    for (const POINT* p : {&start, &control1, &control2, &end}) {
        w.I32(p->x);
        w.I32(p->y);
    }
}

void CBezierSegment::FromBytes(const BYTE* in)
{
    ByteReader r(in);
    kind = r.U16();
    for (POINT* p : {&start, &control1, &control2, &end}) {
        p->x = r.I32();
        p->y = r.I32();
    }
}

void CBezierSegment::Write(CArchive& ar) const
{
    BYTE bytes[kByteSize];
    ToBytes(bytes);
    ar.Write(bytes, kByteSize);
}

void CBezierSegment::Read(CArchive& ar)
{
    BYTE bytes[kByteSize];
    if (ar.Read(bytes, kByteSize) != kByteSize)
        AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    FromBytes(bytes);
}
