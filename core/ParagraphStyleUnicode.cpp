/*
 * Stores and loads the Unicode style through a stack buffer of kByteSize bytes, with text lengths
 * given in WCHAR units instead of bytes.
 */
#include "core/ParagraphStyleUnicode.h"

#include "core/ByteReader.h"
#include "core/ByteWriter.h"
#include "core/RecordFields.h"
#include "platform/mfc/Archive.h"

void ParagraphStyleUnicode::ToBytes(BYTE* out) const
{
    ByteWriter w(out);
    w.Units(name, 100);
    w.Units(secondName, 100);
    w.U32(styleValue);
    paragraph.ToBytes(w.p);
    w.p += ParaFormatUnicode::kByteSize;
    character.ToBytes(w.p);
}

BOOL ParagraphStyleUnicode::FromBytes(const BYTE* in)
{
    ByteReader r(in);
    r.Units(name, 100);
    r.Units(secondName, 100);
    styleValue = r.U32();
    BOOL ok = paragraph.FromBytes(r.p);
    // Steps the reader over the paragraph image just loaded, so that the character format starts
    // at its own first byte.
    r.Skip(ParaFormatUnicode::kByteSize);
    ok = character.FromBytes(r.p) && ok;
    ok = ok && IsFieldTerminated(name, 100) && IsFieldTerminated(secondName, 100);
    name[99] = 0;
    secondName[99] = 0;
    // A FALSE result still leaves both names terminated inside their fields.
    return ok;
}

void ParagraphStyleUnicode::Write(CArchive& ar) const
{
    BYTE bytes[kByteSize];
    ToBytes(bytes);
    ar.Write(bytes, kByteSize);
}

void ParagraphStyleUnicode::Read(CArchive& ar)
{
    BYTE bytes[kByteSize];
    ReadRecordBytes(ar, bytes, kByteSize);
    if (!FromBytes(bytes))
        ThrowBadRecord(ar);
}
