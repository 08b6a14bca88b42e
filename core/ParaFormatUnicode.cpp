#include "core/ParaFormatUnicode.h"

#include "core/ByteReader.h"
#include "core/ByteWriter.h"
#include "core/ParagraphLayoutFields.h"
#include "core/RecordFields.h"
#include "platform/mfc/Archive.h"

void ParaFormatUnicode::ToBytes(BYTE* out) const
{
    ByteWriter w(out);
    w.U32(mask);
    w.U32(overrideMask);
    w.Units(styleName, 100);
    w.I32(paragraphCount);
    WriteParagraphLayout(w, *this);
}

BOOL ParaFormatUnicode::FromBytes(const BYTE* in)
{
    ByteReader r(in);
    mask = r.U32();
    overrideMask = r.U32();
    r.Units(styleName, 100);
    paragraphCount = r.I32();
    BOOL ok = ReadParagraphLayout(r, *this);
    ok = ok && IsFieldTerminated(styleName, 100);
    styleName[99] = 0;
    return ok;
}

void ParaFormatUnicode::Write(CArchive& ar) const
{
    BYTE bytes[kByteSize];
    ToBytes(bytes);
    ar.Write(bytes, kByteSize);
}

void ParaFormatUnicode::Read(CArchive& ar)
{
    BYTE bytes[kByteSize];
    ReadRecordBytes(ar, bytes, kByteSize);
    if (!FromBytes(bytes))
        ThrowBadRecord(ar);
}
