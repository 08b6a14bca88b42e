#include "core/CharFormat.h"

#include "core/ByteReader.h"
#include "core/ByteWriter.h"
#include "core/RecordFields.h"
#include "platform/mfc/Archive.h"

void CharFormat::ToBytes(BYTE* out) const
{
    ByteWriter w(out);
    w.I32(length);
    w.U32(mask);
    w.U32(overrideMask);
    w.Bytes(styleName, sizeof styleName);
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
    w.Bytes(faceName, sizeof faceName);
}

BOOL CharFormat::FromBytes(const BYTE* in)
{
    ByteReader r(in);
    length = r.I32();
    mask = r.U32();
    overrideMask = r.U32();
    r.Bytes(styleName, sizeof styleName);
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
    r.Bytes(faceName, sizeof faceName);
    const BOOL ok = IsFieldTerminated(styleName, sizeof styleName) && IsFieldTerminated(faceName, sizeof faceName);
    // A refused image still leaves texts that end inside their fields.
    styleName[sizeof styleName - 1] = 0;
    faceName[sizeof faceName - 1] = 0;
    return ok;
}

void CharFormat::Write(CArchive& ar) const
{
    BYTE bytes[kByteSize];
    ToBytes(bytes);
    ar.Write(bytes, kByteSize);
}

void CharFormat::Read(CArchive& ar)
{
    BYTE bytes[kByteSize];
    ReadRecordBytes(ar, bytes, kByteSize);
    if (!FromBytes(bytes))
        ThrowBadRecord(ar);
}
