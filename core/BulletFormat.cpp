/*
 * Converts the narrow bullet settings to and from their 62-byte image, field by field. Both
 * directions must keep the same order and widths, since the image carries no tags.
 */
#include "core/BulletFormat.h"

#include "core/ByteReader.h"
#include "core/ByteWriter.h"
#include "core/RecordFields.h"

void BulletFormat::ToBytes(BYTE* out) const
{
    ByteWriter w(out);
    w.U32(fontStyle);
    w.I32(size);
    w.U32(colour);
    w.U32(reserved);
    w.Bytes(faceName, sizeof faceName);
    w.U8(charSet);
    w.U8(pitchAndFamily);
    w.U16(symbol);
    w.U16(startNumber);
    w.Bytes(prefix, sizeof prefix);
    w.Bytes(suffix, sizeof suffix);
}

BOOL BulletFormat::FromBytes(const BYTE* in)
{
    ByteReader r(in);
    fontStyle = r.U32();
    size = r.I32();
    colour = r.U32();
    reserved = r.U32();
    r.Bytes(faceName, sizeof faceName);
    charSet = r.U8();
    pitchAndFamily = r.U8();
    symbol = r.U16();
    startNumber = r.U16();
    r.Bytes(prefix, sizeof prefix);
    r.Bytes(suffix, sizeof suffix);
    // Test before the forced zeros below, which would hide an unterminated text. A prefix filled
    // with "abcd" returns FALSE yet stays loaded as "abc".
    const BOOL ok = IsFieldTerminated(faceName, sizeof faceName) && IsFieldTerminated(prefix, sizeof prefix) &&
                    IsFieldTerminated(suffix, sizeof suffix);
    faceName[sizeof faceName - 1] = 0;
    prefix[sizeof prefix - 1] = 0;
    suffix[sizeof suffix - 1] = 0;
    return ok;
}
