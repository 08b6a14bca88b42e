#include "core/ExtrudeParameterBlock.h"

#include "core/ByteReader.h"
#include "core/ByteWriter.h"
#include "core/RecordFields.h"
#include "platform/mfc/Archive.h"

void ExtrudeParameterBlock::ToBytes(BYTE* out) const
{
    ByteWriter w(out);
    w.I32(extrusionType);
    w.I32(depth);
    w.F64(lightDirection.x);
    w.F64(lightDirection.y);
    w.F64(lightDirection.z);
    w.I32(turn);
    w.I32(tilt);
    w.U32(sideColour);
    for (DWORD v : outlinePart)
        w.U32(v);
    for (DWORD v : fillPart)
        w.U32(v);
    w.Bytes(text, sizeof text);
    for (WORD v : fillTail)
        w.U16(v);
}

BOOL ExtrudeParameterBlock::FromBytes(const BYTE* in)
{
    ByteReader r(in);
    extrusionType = r.I32();
    depth = r.I32();
    lightDirection.x = r.F64();
    lightDirection.y = r.F64();
    lightDirection.z = r.F64();
    turn = r.I32();
    tilt = r.I32();
    sideColour = r.U32();
    for (DWORD& v : outlinePart)
        v = r.U32();
    for (DWORD& v : fillPart)
        v = r.U32();
    r.Bytes(text, sizeof text);
    for (WORD& v : fillTail)
        v = r.U16();
    const BOOL ok = IsFieldTerminated(text, 256);
    text[255] = 0;
    return ok;
}

void ExtrudeParameterBlock::Write(CArchive& ar) const
{
    BYTE bytes[kByteSize];
    ToBytes(bytes);
    ar.Write(bytes, kByteSize);
}

void ExtrudeParameterBlock::Read(CArchive& ar)
{
    BYTE bytes[kByteSize];
    ReadRecordBytes(ar, bytes, kByteSize);
    if (!FromBytes(bytes))
        ThrowBadRecord(ar);
}
