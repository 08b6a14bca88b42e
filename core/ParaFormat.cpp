#include "core/ParaFormat.h"

#include "core/ByteReader.h"
#include "core/ByteWriter.h"
#include "core/ParagraphLayoutFields.h"
#include "core/RecordFields.h"
#include "platform/mfc/Archive.h"

void ParaFormat::ToBytes(BYTE* out) const
{
    ByteWriter w(out);
    w.U32(mask);
    w.U32(overrideMask);
    w.Bytes(styleName, sizeof styleName);
    w.I32(paragraphCount);
    WriteParagraphLayout(w, *this);
}

BOOL ParaFormat::FromBytes(const BYTE* in)
{
    ByteReader r(in);
    mask = r.U32();
    overrideMask = r.U32();
    r.Bytes(styleName, sizeof styleName);
    paragraphCount = r.I32();
    BOOL ok = ReadParagraphLayout(r, *this);
    ok = ok && IsFieldTerminated(styleName, sizeof styleName);
    styleName[sizeof styleName - 1] = 0;
    return ok;
}

void ParaFormat::Write(CArchive& ar) const
{
    BYTE bytes[kByteSize];
    ToBytes(bytes);
    ar.Write(bytes, kByteSize);
}

void ParaFormat::Read(CArchive& ar)
{
    BYTE bytes[kByteSize];
    ReadRecordBytes(ar, bytes, kByteSize);
    if (!FromBytes(bytes))
        ThrowBadRecord(ar);
}
