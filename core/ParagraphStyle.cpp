/*
 * Converts a style to and from a flat byte image, and moves that image whole through an archive,
 * raising the archive's error when the loaded bytes fail the checks.
 */
#include "core/ParagraphStyle.h"

#include "core/ByteReader.h"
#include "core/ByteWriter.h"
#include "core/RecordFields.h"
#include "platform/mfc/Archive.h"

void ParagraphStyle::ToBytes(BYTE* out) const
{
    ByteWriter w(out);
    w.Bytes(name, sizeof name);
    w.Bytes(secondName, sizeof secondName);
    w.U32(styleValue);
    paragraph.ToBytes(w.p);
    w.p += ParaFormat::kByteSize;
    character.ToBytes(w.p);
}

BOOL ParagraphStyle::FromBytes(const BYTE* in)
{
    ByteReader r(in);
    r.Bytes(name, sizeof name);
    r.Bytes(secondName, sizeof secondName);
    styleValue = r.U32();
    BOOL ok = paragraph.FromBytes(r.p);
    r.Skip(ParaFormat::kByteSize);
    // The call stands left of && so that the character format is loaded even after a bad paragraph
    // format.
    ok = character.FromBytes(r.p) && ok;
    ok = ok && IsFieldTerminated(name, sizeof name) && IsFieldTerminated(secondName, sizeof secondName);
    // Set only after the check above, which it would otherwise always satisfy.
    name[sizeof name - 1] = 0;
    secondName[sizeof secondName - 1] = 0;
    return ok;
}

void ParagraphStyle::Write(CArchive& ar) const
{
    BYTE bytes[kByteSize];
    ToBytes(bytes);
    ar.Write(bytes, kByteSize);
}

void ParagraphStyle::Read(CArchive& ar)
{
    BYTE bytes[kByteSize];
    ReadRecordBytes(ar, bytes, kByteSize);
    if (!FromBytes(bytes))
        ThrowBadRecord(ar);
}
