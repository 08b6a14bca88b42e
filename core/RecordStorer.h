// Stores a fixed-size file record into its image, field after field in the order the record's
// VisitFields names them.
#pragma once

#include <cstddef>

#include "core/ByteWriter.h"
#include "core/FieldWalk.h"

class RecordStorer {
public:
    explicit RecordStorer(BYTE* out) : m_writer(out) {}

    // Fields in their stored order.
    template <class... T>
    void operator()(const T&... fields) { (WalkField(*this, fields), ...); }
    // A text inside its field, stored whole: what stands behind its terminator too.
    template <class Char, size_t N>
    void Text(const Char (&field)[N]) { WalkField(*this, field); }
    // A value that loading holds to 0..max; stored as it is.
    template <class T>
    void Bounded(const T& field, T /*max*/) { WalkField(*this, field); }
    // Lengths that loading holds to the stored coordinate range; stored as they are.
    template <class... T>
    void Distances(const T&... fields) { (WalkField(*this, fields), ...); }
    // Bytes of the image the record does not carry: zeros.
    void Gap(size_t count) { m_writer.Zeros(count); }

    // The parts WalkField hands back.
    template <class T>
    void Number(T value) { m_writer.Value(value); }
    void Raw(const void* data, size_t count) { m_writer.Bytes(data, count); }

private:
    ByteWriter m_writer;
};
