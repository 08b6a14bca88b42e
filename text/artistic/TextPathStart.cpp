/*
 * Instantiates the path start's record code and carries its 12-byte image in three 4-byte
 * integers, copied whole, so Unpack reverses Pack.
 */
#include "text/artistic/TextPathStart.h"

#include <cstring>

#include "core/FixedRecordImage.h"

template struct FixedRecord<TextPathStart>;

void TextPathStart::Pack(int values[kPackedValues]) const
{
    BYTE image[kByteSize];
    ToBytes(image);
    std::memcpy(values, image, kByteSize);
}

TextPathStart TextPathStart::Unpack(int a, int b, int c)
{
    const int values[kPackedValues] = {a, b, c};
    BYTE image[kByteSize];
    std::memcpy(image, values, kByteSize);
    TextPathStart start;
    start.FromBytes(image);
    return start;
}
