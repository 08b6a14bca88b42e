// The fields every file form of a paragraph shares, from the alignment to the drop capital, in
// their stored order; the forms differ only in what comes before them and in the bullet's form.
#pragma once

#include <type_traits>

#include "core/ByteReader.h"
#include "core/ByteWriter.h"

template <typename Record>
void WriteParagraphLayout(ByteWriter& w, const Record& record)
{
    w.U16(record.alignment);
    w.I32(record.leftIndent);
    w.I32(record.rightIndent);
    w.I32(record.firstLineIndent);
    w.I32(record.spaceBefore);
    w.I32(record.spaceAfter);
    w.I32(record.lineSpacing);
    w.I16(record.tabCount);
    w.U16(record.listKind);
    record.bullet.ToBytes(w.p);
    w.p += std::decay_t<decltype(record.bullet)>::kByteSize;
    for (LONG stop : record.tabStops)
        w.I32(stop);
    for (WORD kind : record.tabKinds)
        w.U16(kind);
    w.U16(record.dropCapLines);
}

// FALSE when the bullet's texts are damaged or the tab count is not 0 to 32 (it is then 0).
template <typename Record>
BOOL ReadParagraphLayout(ByteReader& r, Record& record)
{
    record.alignment = r.U16();
    record.leftIndent = r.I32();
    record.rightIndent = r.I32();
    record.firstLineIndent = r.I32();
    record.spaceBefore = r.I32();
    record.spaceAfter = r.I32();
    record.lineSpacing = r.I32();
    record.tabCount = r.I16();
    record.listKind = r.U16();
    BOOL ok = record.bullet.FromBytes(r.p);
    r.Skip(std::decay_t<decltype(record.bullet)>::kByteSize);
    for (LONG& stop : record.tabStops)
        stop = r.I32();
    for (WORD& kind : record.tabKinds)
        kind = r.U16();
    record.dropCapLines = r.U16();
    if (record.tabCount < 0 || record.tabCount > 32) {
        record.tabCount = 0;
        ok = FALSE;
    }
    return ok;
}
