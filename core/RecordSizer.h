// Counts the bytes of a record's image from the fields its VisitFields names, at compile time,
// so that a field list and the record's declared size cannot drift apart.
#pragma once

#include <cstddef>

#include "core/FieldWalk.h"

class RecordSizer {
public:
    // The image size of Record as its fields make it.
    template <class Record>
    static constexpr size_t ImageSize()
    {
        const Record probe{};
        RecordSizer sizer;
        Record::VisitFields(probe, sizer);
        return sizer.m_size;
    }

    template <class... T>
    constexpr void operator()(const T&... fields) { (WalkField(*this, fields), ...); }
    template <class Char, size_t N>
    constexpr void Text(const Char (&field)[N]) { WalkField(*this, field); }
    template <class T>
    constexpr void Bounded(const T& field, T /*max*/) { WalkField(*this, field); }
    template <class... T>
    constexpr void Distances(const T&... fields) { (WalkField(*this, fields), ...); }
    constexpr void Gap(size_t count) { m_size += count; }

    template <class T>
    constexpr void Number(const T& /*value*/) { m_size += sizeof(T); }
    constexpr void Raw(const void* /*data*/, size_t count) { m_size += count; }

private:
    size_t m_size = 0;
};
