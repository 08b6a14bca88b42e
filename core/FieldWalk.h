// How the record visitors take one field apart: an array element by element (one of bytes or
// characters of one byte whole), a nested record through its own VisitFields, anything else as
// a number. The visitor does the rest with Number(value) and Raw(bytes, count).
#pragma once

#include <cstddef>
#include <type_traits>

template <class Visitor, class T>
constexpr void WalkField(Visitor& visitor, T& field)
{
    using Plain = std::remove_const_t<T>;
    if constexpr (std::is_array_v<Plain>) {
        if constexpr (sizeof field[0] == 1) {
            visitor.Raw(field, sizeof field);
        } else {
            for (auto& element : field)
                WalkField(visitor, element);
        }
    } else if constexpr (std::is_class_v<Plain>) {
        Plain::VisitFields(field, visitor);
    } else {
        static_assert(std::is_arithmetic_v<Plain>, "a stored field is a number, an array or a record");
        visitor.Number(field);
    }
}
