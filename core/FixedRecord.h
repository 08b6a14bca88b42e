// What every fixed-size file record offers, made from the one list of fields it visits: the
// record (Record, derived from this) names its fields once, in their stored order, in
//     template <class Self, class Visitor> static constexpr void VisitFields(Self&, Visitor&)
// through the visitor's calls v(fields...), v.Text(text), v.Bounded(value, max) and
// v.Gap(bytes), and declares its image size as kByteSize; storing and loading both walk that
// list. The members are defined in core/FixedRecordImage.h and made in the record's own source.
#pragma once

#include "platform/win/WinTypes.h"

class CArchive;

// The image of any record with a VisitFields list (defined in core/FixedRecordImage.h): for
// records that must stay plain aggregates and so name their members themselves.
template <class Record>
void StoreRecordImage(const Record& record, BYTE* out);
// FALSE when the image is damaged; the record holds what was read all the same.
template <class Record>
BOOL LoadRecordImage(Record& record, const BYTE* in);

template <class Record>
struct FixedRecord {
    // Writes exactly Record::kByteSize bytes.
    void ToBytes(BYTE* out) const;
    // FALSE when the image is damaged: a text without its terminator inside its field or a
    // value outside its range. Every field is read all the same, each text ended in its field.
    BOOL FromBytes(const BYTE* in);
    void Write(CArchive& ar) const;
    // Raises the archive's error for a short or damaged image.
    void Read(CArchive& ar);
};
