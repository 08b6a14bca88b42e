/*
 * Converts the Unicode bullet settings to and from their 102-byte image, with reading mirroring
 * writing step for step.
 */
#include "core/BulletFormatUnicode.h"

#include "core/ByteReader.h"
#include "core/ByteWriter.h"
#include "core/RecordFields.h"

void BulletFormatUnicode::ToBytes(BYTE* out) const
{
    ByteWriter w(out);
    w.U32(fontStyle);
    w.I32(size);
    w.U32(colour);
    w.U32(reserved);
    // Lengths here count UTF-16 units, not bytes: 32 units fill 64 bytes.
    w.Units(faceName, 32);
    w.U8(charSet);
    w.U8(pitchAndFamily);
    w.U16(symbol);
    w.U16(startNumber);
    w.Units(prefix, 4);
    w.Units(suffix, 4);
}

BOOL BulletFormatUnicode::FromBytes(const BYTE* in)
{
    ByteReader r(in);
    fontStyle = r.U32();
    size = r.I32();
    colour = r.U32();
    reserved = r.U32();
    r.Units(faceName, 32);
    charSet = r.U8();
    pitchAndFamily = r.U8();
    symbol = r.U16();
    startNumber = r.U16();
    r.Units(prefix, 4);
    r.Units(suffix, 4);
    const BOOL ok = IsFieldTerminated(faceName, 32) && IsFieldTerminated(prefix, 4) && IsFieldTerminated(suffix, 4);
    // The result is already taken, so cutting an overlong text here still reports FALSE.
    faceName[31] = 0;
    prefix[3] = 0;
    suffix[3] = 0;
    return ok;
}
