/*
 * Converts the run to and from its 94-byte image: seven 4-byte values, two single bytes and 32
 * UTF-16 units. Write and Read pass that image through a stack buffer, and ToBytes and FromBytes
 * must keep the same field order.
 */
#include "core/CharFormatUnicodeCompact.h"

#include "core/ByteReader.h"
#include "core/ByteWriter.h"
#include "core/RecordFields.h"
#include "platform/mfc/Archive.h"

void CharFormatUnicodeCompact::ToBytes(BYTE* out) const
{
    ByteWriter w(out);
    w.I32(length);
    w.U32(mask);
    w.U32(effects);
    w.I32(size);
    w.I32(spacing);
    w.I32(baselineShift);
    w.U32(colour);
    w.U8(charSet);
    w.U8(pitchAndFamily);
    w.Units(faceName, 32);
}

BOOL CharFormatUnicodeCompact::FromBytes(const BYTE* in)
{
    ByteReader r(in);
    length = r.I32();
    mask = r.U32();
    effects = r.U32();
    size = r.I32();
    spacing = r.I32();
    baselineShift = r.I32();
    colour = r.U32();
    charSet = r.U8();
    pitchAndFamily = r.U8();
    r.Units(faceName, 32);
    // Tested before the last unit is overwritten; afterwards a terminator would always be found.
    const BOOL ok = IsFieldTerminated(faceName, 32);
    faceName[31] = 0;
    return ok;
}

void CharFormatUnicodeCompact::Write(CArchive& ar) const
{
    BYTE bytes[kByteSize];
    ToBytes(bytes);
    ar.Write(bytes, kByteSize);
}

void CharFormatUnicodeCompact::Read(CArchive& ar)
{
    BYTE bytes[kByteSize];
    ReadRecordBytes(ar, bytes, kByteSize);
    if (!FromBytes(bytes))
        ThrowBadRecord(ar);
}
