// Storing and loading a record's image through the fields its VisitFields names, and the
// members of FixedRecord made from them. Included by the records' own sources only.
#pragma once

#include "core/FixedRecord.h"
#include "core/RecordFields.h"
#include "core/RecordLoader.h"
#include "core/RecordSizer.h"
#include "core/RecordStorer.h"
#include "platform/mfc/Archive.h"

template <class Record>
void StoreRecordImage(const Record& record, BYTE* out)
{
    static_assert(RecordSizer::ImageSize<Record>() == Record::kByteSize, "the fields fill the image exactly");
    RecordStorer storer(out);
    Record::VisitFields(record, storer);
}

template <class Record>
BOOL LoadRecordImage(Record& record, const BYTE* in)
{
    static_assert(RecordSizer::ImageSize<Record>() == Record::kByteSize, "the fields fill the image exactly");
    RecordLoader loader(in);
    Record::VisitFields(record, loader);
    return loader.IsIntact();
}

template <class Record>
void WriteRecordImage(CArchive& ar, const Record& record)
{
    BYTE bytes[Record::kByteSize];
    record.ToBytes(bytes);
    ar.Write(bytes, Record::kByteSize);
}

// Reads the image whole (a short one raises the end-of-file error) and loads the record from
// it with its own FromBytes; FALSE when that refuses the image.
template <class Record>
BOOL ReadRecordImage(CArchive& ar, Record& record)
{
    BYTE bytes[Record::kByteSize];
    ReadRecordBytes(ar, bytes, Record::kByteSize);
    return record.FromBytes(bytes);
}

template <class Record>
void FixedRecord<Record>::ToBytes(BYTE* out) const
{
    StoreRecordImage(static_cast<const Record&>(*this), out);
}

template <class Record>
BOOL FixedRecord<Record>::FromBytes(const BYTE* in)
{
    return LoadRecordImage(static_cast<Record&>(*this), in);
}

template <class Record>
void FixedRecord<Record>::Write(CArchive& ar) const
{
    WriteRecordImage(ar, static_cast<const Record&>(*this));
}

template <class Record>
void FixedRecord<Record>::Read(CArchive& ar)
{
    if (!ReadRecordImage(ar, static_cast<Record&>(*this)))
        ThrowBadRecord(ar);
}
