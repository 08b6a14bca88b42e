// Loads a fixed-size file record from its image, field after field in the order the record's
// VisitFields names them. A damaged image (a text without its terminator inside its field, a
// value outside its range) is still read whole; the loader remembers the damage.
#pragma once

#include <cstddef>
#include <type_traits>

#include "core/ByteReader.h"
#include "core/FieldWalk.h"
#include "core/RecordFields.h"
#include "core/StoredCoordinates.h"

class RecordLoader {
public:
    explicit RecordLoader(const BYTE* in) : m_reader(in) {}

    // Fields in their stored order.
    template <class... T>
    void operator()(T&... fields) { (WalkField(*this, fields), ...); }
    // The text must end inside its field; it is ended at the field's last place in any case,
    // so that even a refused image leaves a bounded text.
    template <class Char, size_t N>
    void Text(Char (&field)[N])
    {
        WalkField(*this, field);
        if (!IsFieldTerminated(field, N))
            m_damaged = true;
        field[N - 1] = 0;
    }
    // A value outside 0..max damages the image and reads as 0.
    template <class T>
    void Bounded(T& field, T max)
    {
        WalkField(*this, field);
        bool outside = field > max;
        if constexpr (std::is_signed_v<T>)
            outside = outside || field < 0;
        if (outside) {
            field = 0;
            m_damaged = true;
        }
    }
    // Lengths in twips: one beyond the stored coordinate range damages the image and reads as
    // 0, since sums of such lengths with a frame's width would leave the 32-bit range.
    template <class... T>
    void Distances(T&... fields) { (Distance(fields), ...); }
    void Gap(size_t count) { m_reader.Skip(count); }

    // FALSE when a field was damaged.
    BOOL IsIntact() const { return m_damaged ? FALSE : TRUE; }

    // The parts WalkField hands back.
    template <class T>
    void Number(T& value) { m_reader.Value(value); }
    void Raw(void* data, size_t count) { m_reader.Bytes(data, count); }

private:
    void Distance(LONG& field)
    {
        WalkField(*this, field);
        if (!IsStoredCoordinate(field)) {
            field = 0;
            m_damaged = true;
        }
    }

    ByteReader m_reader;
    bool m_damaged = false;
};
