#include "core/ParaFormatCompactForm.h"

#include "core/BulletFormat.h"
#include "core/BulletFormatUnicode.h"

#include "core/ByteReader.h"
#include "core/ByteWriter.h"
#include "core/RecordFields.h"
#include "platform/mfc/Archive.h"

template <typename Bullet>
void ParaFormatCompactForm<Bullet>::ToBytes(BYTE* out) const
{
    ByteWriter w(out);
    w.U32(mask);
    w.I32(paragraphCount);
    w.U16(alignment);
    w.I32(leftIndent);
    w.I32(rightIndent);
    w.I32(firstLineIndent);
    w.I32(spaceBefore);
    w.I32(spaceAfter);
    w.I32(lineSpacing);
    w.I16(tabCount);
    w.U16(listKind);
    bullet.ToBytes(w.p);
    w.p += Bullet::kByteSize;
    for (LONG stop : tabStops)
        w.I32(stop);
    for (WORD kind : tabKinds)
        w.U16(kind);
    w.U16(dropCapLines);
}

template <typename Bullet>
BOOL ParaFormatCompactForm<Bullet>::FromBytes(const BYTE* in)
{
    ByteReader r(in);
    mask = r.U32();
    paragraphCount = r.I32();
    alignment = r.U16();
    leftIndent = r.I32();
    rightIndent = r.I32();
    firstLineIndent = r.I32();
    spaceBefore = r.I32();
    spaceAfter = r.I32();
    lineSpacing = r.I32();
    tabCount = r.I16();
    listKind = r.U16();
    BOOL ok = bullet.FromBytes(r.p);
    r.Skip(Bullet::kByteSize);
    for (LONG& stop : tabStops)
        stop = r.I32();
    for (WORD& kind : tabKinds)
        kind = r.U16();
    dropCapLines = r.U16();
    ok = ok && tabCount >= 0 && tabCount <= 32;
    if (tabCount < 0 || tabCount > 32)
        tabCount = 0;
    return ok;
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
