#include "core/CharFormatUnicode.h"

#include "core/ByteReader.h"
#include "core/ByteWriter.h"
#include "core/RecordFields.h"
#include "platform/mfc/Archive.h"

// Bytes 8 to 211 stand where the narrow run keeps its style value and name; this form does not
// carry them.
static constexpr size_t kUncarriedBytes = 204;

void CharFormatUnicode::ToBytes(BYTE* out) const
{
    ByteWriter w(out);
    w.I32(length);
    w.U32(mask);
    w.Zeros(kUncarriedBytes);
    w.U32(effects);
    w.I32(size);
    w.I32(leading);
    w.I32(spacing);
    w.I32(baselineShift);
    w.U32(colour);
    w.U8(charSet);
    w.U8(pitchAndFamily);
    w.U8(kerning);
    w.U8(auxByte);
    w.I32(auxValue1);
    w.I32(auxValue2);
    w.I32(auxValue3);
    w.Units(faceName, 32);
}

BOOL CharFormatUnicode::FromBytes(const BYTE* in)
{
    ByteReader r(in);
    length = r.I32();
    mask = r.U32();
    r.Skip(kUncarriedBytes);
    effects = r.U32();
    size = r.I32();
    leading = r.I32();
    spacing = r.I32();
    baselineShift = r.I32();
    colour = r.U32();
    charSet = r.U8();
    pitchAndFamily = r.U8();
    kerning = r.U8();
    auxByte = r.U8();
    auxValue1 = r.I32();
    auxValue2 = r.I32();
    auxValue3 = r.I32();
    r.Units(faceName, 32);
    const BOOL ok = IsFieldTerminated(faceName, 32);
    faceName[31] = 0;
    return ok;
}

void CharFormatUnicode::Write(CArchive& ar) const
{
    BYTE bytes[kByteSize];
    ToBytes(bytes);
    ar.Write(bytes, kByteSize);
}

void CharFormatUnicode::Read(CArchive& ar)
{
    BYTE bytes[kByteSize];
    ReadRecordBytes(ar, bytes, kByteSize);
    if (!FromBytes(bytes))
        ThrowBadRecord(ar);
}
