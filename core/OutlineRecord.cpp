#include "core/OutlineRecord.h"

#include "core/ByteReader.h"
#include "core/ByteWriter.h"

void OutlineRecord::ToBytes(BYTE* out) const
{
    ByteWriter w(out);
    w.U32(style);
    w.I32(width);
    w.U32(colour);
    w.I32(dashPattern);
    w.I32(miterLimit);
}

void OutlineRecord::FromBytes(const BYTE* in)
{
    ByteReader r(in);
    style = r.U32();
    width = r.I32();
    colour = r.U32();
    dashPattern = r.I32();
    miterLimit = r.I32();
}
