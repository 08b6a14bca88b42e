#include "core/GradientStop.h"

#include "core/ByteReader.h"
#include "core/ByteWriter.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"

void GradientStop::ToBytes(BYTE* out) const
{
    ByteWriter w(out);
    w.F64(position);
    w.F64(midpoint);
    w.U16(colourModel);
    w.Bytes(colour, sizeof colour);
}

void GradientStop::FromBytes(const BYTE* in)
{
    ByteReader r(in);
    position = r.F64();
    midpoint = r.F64();
    colourModel = r.U16();
    r.Bytes(colour, sizeof colour);
}

void GradientStop::Write(CArchive& ar) const
{
    BYTE bytes[kByteSize];
    ToBytes(bytes);
    ar.Write(bytes, kByteSize);
}

void GradientStop::Read(CArchive& ar)
{
    BYTE bytes[kByteSize];
    if (ar.Read(bytes, kByteSize) != kByteSize)
        AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    FromBytes(bytes);
}
