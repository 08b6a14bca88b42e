#include "core/ParaFormatCompactForm.h"

#include "core/BulletFormat.h"
#include "core/BulletFormatUnicode.h"

#include "core/ByteReader.h"
#include "core/ByteWriter.h"
#include "core/ParagraphLayoutFields.h"
#include "core/RecordFields.h"
#include "platform/mfc/Archive.h"

template <typename Bullet>
void ParaFormatCompactForm<Bullet>::ToBytes(BYTE* out) const
{
    ByteWriter w(out);
    w.U32(mask);
    w.I32(paragraphCount);
    WriteParagraphLayout(w, *this);
}

template <typename Bullet>
BOOL ParaFormatCompactForm<Bullet>::FromBytes(const BYTE* in)
{
    ByteReader r(in);
    mask = r.U32();
    paragraphCount = r.I32();
    return ReadParagraphLayout(r, *this);
}

template <typename Bullet>
void ParaFormatCompactForm<Bullet>::Write(CArchive& ar) const
{
    BYTE bytes[kByteSize];
    ToBytes(bytes);
    ar.Write(bytes, kByteSize);
}

template <typename Bullet>
void ParaFormatCompactForm<Bullet>::Read(CArchive& ar)
{
    BYTE bytes[kByteSize];
    ReadRecordBytes(ar, bytes, kByteSize);
    if (!FromBytes(bytes))
        ThrowBadRecord(ar);
}

template struct ParaFormatCompactForm<BulletFormat>;
template struct ParaFormatCompactForm<BulletFormatUnicode>;
