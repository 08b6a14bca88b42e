/*
 * Converts between GIF files and packed DIBs, with LZW in both directions. ReadFile walks the file
 * block by block; for an image it creates a DIB and DecodeImage turns the sub-blocks into codes
 * through CodeReader, expands the codes to pixels and hands them to RowWriter. WriteFile emits the
 * headers in file order, and EncodeImage then matches pixel strings in a hash table and packs the
 * codes through OutputCode and FlushBlock. The steps share the open file through m_pFile, while
 * the encoder steps also share the tables, the code width and the partly filled block.
 */
#include "imaging/codecs/GifCodec.h"

#include <cstring>
#include <new>
#include <vector>

#include "imaging/codecs/DibLock.h"
#include "platform/mfc/File.h"
#include "platform/win/GlobalMemory.h"

namespace {

const int kImageSeparator = 0x2C;
const int kExtensionIntroducer = 0x21;
const int kTrailer = 0x3B;
const int kGraphicControlLabel = 0xF9;
const int kPlainTextLabel = 0x01;
const int kApplicationLabel = 0xFF;
const BYTE kColorTableFlag = 0x80;
const BYTE kInterlaceFlag = 0x40;
// Some files carry a 128-byte header of another program before the GIF data.
const LONGLONG kForeignHeaderSize = 128;
// Codes of 1 to 12 bits, taken least significant bit first from the data sub-blocks.
const int kMaxCodeSize = 12;

// Tests the first three bytes only, so the version that follows them is not checked.
bool HasGifSignature(const BYTE* screen)
{
    return screen[0] == 'G' && screen[1] == 'I' && screen[2] == 'F';
}

// The colours of a picture whose file has no colour table: a grey ramp.
void SetGreyPalette(int bits, BYTE* palette)
{
    // `bits` has to be at least 1, or the division below would be by zero. With 2 bits there are 4
    // entries: 0, 85, 170 and 255.
    const int entries = 1 << bits;
    for (int i = 0; i < entries; ++i) {
        const BYTE grey = static_cast<BYTE>(i * 255 / (entries - 1));
        palette[3 * i] = palette[3 * i + 1] = palette[3 * i + 2] = grey;
    }
}

// Codes from the data sub-blocks, each sub-block read whole.
class CodeReader {
public:
    explicit CodeReader(CFile& file) : m_file(file) {}

    // The next code of `size` bits; false when the data end (a 0-length block or a short one)
    // before it is complete.
    bool Next(int size, int* code)
    {
        // Fewer than 12 bits are held whenever a byte is added, so at most 11 + 8 = 19 bits are in
        // use and the 32-bit accumulator cannot overflow. The new byte goes above the bits already
        // held, which keeps the earliest bits lowest.
        while (m_nBits < size) {
            if (m_nPos == m_nLength && !ReadBlock())
                return false;
            m_accumulator |= static_cast<uint32_t>(m_block[m_nPos++]) << m_nBits;
            m_nBits += 8;
        }
        *code = static_cast<int>(m_accumulator & ((1u << size) - 1));
        m_accumulator >>= size;
        m_nBits -= size;
        return true;
    }
    // Whether the block terminator (a 0 length) has been read.
    bool EndReached() const { return m_bEnd; }

private:
    // Both position and length start at 0, so the first call of Next loads a block. Taking the
    // block whole leaves the file at the next length byte, which lets SkipSubBlocks carry on from
    // there wherever decoding stops.
    bool ReadBlock()
    {
        BYTE length = 0;
        if (m_file.Read(&length, 1) != 1) {
            m_bEnd = true;
            return false;
        }
        if (length == 0) {
            m_bEnd = true;
            return false;
        }
        const UINT read = m_file.Read(m_block, length);
        // A block cut short is dropped entirely: length and position stay as they were and the end
        // is flagged, just as for the terminator.
        if (read < length) {
            m_bEnd = true;
            return false;
        }
        m_nLength = length;
        m_nPos = 0;
        return true;
    }

    CFile& m_file;
    BYTE m_block[255] = {};
    int m_nLength = 0;
    int m_nPos = 0;
    uint32_t m_accumulator = 0;
    int m_nBits = 0;
    bool m_bEnd = false;
};

// The decoded pixels into rows of the DIB, in the file's row order; storing stops after the
// last row, whatever the data still hold.
class RowWriter {
public:
    // `dib` must stay locked while the writer lives, because finished rows go straight into it.
    // The order of rows is worked out once here, so that Put and StoreRow need not know about
    // interlacing.
    RowWriter(BITMAPINFOHEADER* dib, bool interlaced)
        : m_dib(dib), m_width(dib->biWidth), m_rows(static_cast<size_t>(dib->biHeight)),
          m_pixels(static_cast<size_t>(m_width)),
          m_packed(static_cast<size_t>(CImageCodec::RowSize(dib->biWidth, dib->biBitCount)))
    {
        CGifCodec::RowOrder(dib->biHeight, interlaced, m_rows.data());
    }

    bool Full() const { return m_nRow >= m_rows.size(); }

    // Collects one pixel per byte until a row is complete. The caller must check Full first: after
    // the last row StoreRow would index past m_rows.
    void Put(BYTE pixel)
    {
        m_pixels[static_cast<size_t>(m_x++)] = pixel;
        if (m_x == m_width)
            StoreRow();
    }

private:
    void StoreRow()
    {
        Pack();
        // This call moves the packed row into the DIB; the row number counts from the top of the
        // picture and comes from the arrival order, not from the number of rows stored so far.
        CImageCodec::GetRowTopDown(m_dib, m_packed.data(), m_rows[m_nRow]);
        ++m_nRow;
        m_x = 0;
    }

    // Turns one byte per pixel into the DIB's bit depth, leftmost pixel in the highest bits. The
    // 1- and 4-bit cases OR into the buffer, so it must be zeroed first or the previous row would
    // show through. At 4 bits the pixels 3, 10 become the byte 0x3A; at 1 bit a nonzero pixel sets
    // its bit.
    void Pack()
    {
        switch (m_dib->biBitCount) {
        case 1:
            std::memset(m_packed.data(), 0, m_packed.size());
            for (LONG x = 0; x < m_width; ++x)
                if (m_pixels[static_cast<size_t>(x)])
                    m_packed[static_cast<size_t>(x / 8)] |= static_cast<BYTE>(0x80 >> (x % 8));
            break;
        case 4:
            std::memset(m_packed.data(), 0, m_packed.size());
            for (LONG x = 0; x < m_width; ++x) {
                const BYTE nibble = m_pixels[static_cast<size_t>(x)] & 0x0F;
                m_packed[static_cast<size_t>(x / 2)] |= static_cast<BYTE>((x & 1) ? nibble : nibble << 4);
            }
            break;
        default: std::memcpy(m_packed.data(), m_pixels.data(), m_pixels.size()); break;
        }
    }

    BITMAPINFOHEADER* m_dib;
    // Must be declared before m_pixels, whose size is initialised from it.
    LONG m_width;
    std::vector<int> m_rows;
    std::vector<BYTE> m_pixels;
    std::vector<BYTE> m_packed;
    LONG m_x = 0;
    size_t m_nRow = 0;
};

}  // namespace

CGifCodec::CGifCodec() = default;

CGifCodec::~CGifCodec()
{
    FreeEncoderTables();
}

// `rows` needs room for `height` entries. The four passes together name each row once; for 10
// interlaced rows the order is 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
void CGifCodec::RowOrder(int height, bool interlaced, int* rows)
{
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows[y] = y;
        return;
    }
    static const int kStart[4] = {0, 4, 2, 1};
    static const int kStep[4] = {8, 8, 4, 2};
    int n = 0;
    for (int pass = 0; pass < 4; ++pass)
        for (int y = kStart[pass]; y < height; y += kStep[pass])
            rows[n++] = y;
}

BOOL CGifCodec::ReadColorTable(int bits, BYTE* palette)
{
    // Three bytes for each of 2^bits colours: 6 bytes for 1 bit, 768 for 8 bits, the largest table
    // the format allows.
    const UINT bytes = 3u << bits;
    return m_pFile->Read(palette, bytes) == bytes;
}

// Expects the file to stand on a length byte, and stops after the 0 length that closes the chain
// or at the end of the file.
void CGifCodec::SkipSubBlocks()
{
    for (;;) {
        const int length = ReadByteDirect();
        if (length == kEndOfFile || length == 0)
            return;
        m_pFile->Seek(length, CFile::current);
    }
}

void CGifCodec::ReadExtension()
{
    const int label = ReadByteDirect();
    // Sized for the largest fixed part, that of the plain text extension: a length byte and 12
    // bytes of data. The application extension has a length byte and 11 bytes.
    BYTE bytes[13];
    switch (label) {
    case kGraphicControlLabel:
        // Block size, flags, delay (2), transparent index, terminator.
        if (m_pFile->Read(bytes, 6) == 6 && (bytes[1] & 1)) {
            m_bTransparent = TRUE;
            m_nTransparentIndex = bytes[4];
        }
        break;
    case kPlainTextLabel:
        if (m_pFile->Read(bytes, 13) == 13)
            SkipSubBlocks();
        break;
    case kApplicationLabel:
        if (m_pFile->Read(bytes, 12) == 12)
            SkipSubBlocks();
        break;
    case kEndOfFile: break;
    default: SkipSubBlocks(); break;
    }
}

HGLOBAL CGifCodec::ReadFile(LPCTSTR path)
{
    Reset();
    m_bTransparent = FALSE;
    m_nTransparentIndex = 0;
    CFile file(path, CFile::modeRead | CFile::shareDenyWrite);
    m_pFile = &file;

    BYTE screen[13];
    // When the signature is not at the start, a second try is made behind the foreign header; the
    // screen bytes are then read afresh from there.
    if (file.Read(screen, sizeof screen) != sizeof screen || !HasGifSignature(screen)) {
        file.Seek(kForeignHeaderSize, CFile::begin);
        if (file.Read(screen, sizeof screen) != sizeof screen || !HasGifSignature(screen))
            return nullptr;
    }
    BYTE globalPalette[kPaletteBytes] = {};
    // The low three bits hold the table size less one, giving 1 to 8 bits. The size is used even
    // without a table, to choose the length of the grey ramp.
    int globalBits = (screen[10] & 7) + 1;
    const bool hasGlobalTable = (screen[10] & kColorTableFlag) != 0;
    if (hasGlobalTable) {
        if (!ReadColorTable(globalBits, globalPalette))
            return nullptr;
    } else {
        SetGreyPalette(globalBits, globalPalette);
    }

    // The colours of the last image read, for its transparent index.
    int tableEntries = 0;
    for (;;) {
        const int block = ReadByteDirect();
        if (block == kEndOfFile || block == kTrailer)
            break;
        if (block == kExtensionIntroducer) {
            ReadExtension();
            continue;
        }
        // Bytes that start no known block are passed over one at a time until a separator, an
        // introducer or the trailer turns up.
        if (block != kImageSeparator)
            continue;
        // A damaged image header ends the file: the images before it stand.
        BYTE descriptor[9];
        if (file.Read(descriptor, sizeof descriptor) != sizeof descriptor)
            break;
        // The first four descriptor bytes, the position on the screen, are not used: the DIB gets
        // the size of the image, not of the screen.
        const LONG width = LittleWord(descriptor + 4);
        const LONG height = LittleWord(descriptor + 6);
        const BYTE flags = descriptor[8];
        BYTE palette[kPaletteBytes];
        std::memcpy(palette, globalPalette, sizeof palette);
        int bits = globalBits;
        // An image's own table replaces the global one completely, so the copied colours are
        // cleared and the bit count is taken from the image's flags.
        if (flags & kColorTableFlag) {
            bits = (flags & 7) + 1;
            std::memset(palette, 0, sizeof palette);
            if (!ReadColorTable(bits, palette))
                break;
        }
        // The previous image is released only now, after the new header and colour table have been
        // read in full; a break above therefore still leaves it as the result.
        if (m_hDIB) {
            GlobalFree(m_hDIB);
            m_hDIB = nullptr;
        }
        if (!CreateDIB(width, height, palette, static_cast<WORD>(bits)))
            return nullptr;
        tableEntries = 1 << bits;
        // The lock ends with each turn of the loop, so the block is unlocked before a later image
        // frees it.
        CDibLock lock(m_hDIB);
        if (!lock.Header())
            return nullptr;
        int codeSize = ReadByteDirect();
        // An extension may stand between the descriptor and the data. Its introducer, 33, cannot
        // be mistaken for a minimum code size, since DecodeImage accepts only 2 to 8.
        if (codeSize == kExtensionIntroducer) {
            ReadExtension();
            codeSize = ReadByteDirect();
        }
        // A damaged image keeps the rows decoded before the damage.
        DecodeImage(codeSize, lock.Header(), flags);
        // Decoding usually stops at the end code or the last row, before the terminator is read.
        // The remaining sub-blocks must then be skipped, or their bytes would be taken for block
        // markers; once the terminator has been read, skipping would eat the next block.
        if (!m_bDataEnded)
            SkipSubBlocks();
    }
    if (!m_hDIB)
        return nullptr;
    file.Close();
    m_pFile = nullptr;
    // A transparent index outside the image's colours marks nothing.
    if (m_bTransparent && m_nTransparentIndex >= tableEntries)
        m_bTransparent = FALSE;
    if (m_bTransparent) {
        CDibLock lock(m_hDIB);
        if (const BITMAPINFOHEADER* dib = lock.Header()) {
            // The colour table follows the header directly, at the distance the header's own size
            // gives.
            const auto* table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(dib) + dib->biSize);
            const RGBQUAD& entry = table[m_nTransparentIndex];
            m_crTransparent = RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
        }
    }
    m_bKeep = TRUE;
    return m_hDIB;
}

// Rebuilds the encoder's string table while reading. An entry is an earlier code plus one pixel,
// so a string comes out backwards by following the prefixes and is reversed on the stack. With
// minimum size 2, clear is 4, end is 5 and the first free code is 6; the codes 4, 1, 6, 5 give the
// pixels 1, 1, 1.
WORD CGifCodec::DecodeImage(int minimumCodeSize, BITMAPINFOHEADER* dib, BYTE imageFlags)
{
    m_bDataEnded = FALSE;
    if (minimumCodeSize < 2 || minimumCodeSize > 8)
        return kErrorCorrupt;
    std::vector<BYTE> stack;
    std::vector<BYTE> suffix;
    std::vector<WORD> prefix;
    try {
        stack.resize(kMaxCodes + 1);
        suffix.resize(kMaxCodes);
        prefix.resize(kMaxCodes);
    } catch (const std::bad_alloc&) {
        return kErrorMemory;
    }
    RowWriter rows(dib, (imageFlags & kInterlaceFlag) != 0);
    CodeReader reader(*m_pFile);

    const int clear = 1 << minimumCodeSize;
    const int end = clear + 1;
    int next = clear + 2;
    int codeSize = minimumCodeSize + 1;
    int limit = 1 << codeSize;
    int previous = -1;
    int first = 0;
    WORD result = kErrorNone;
    for (;;) {
        int code = 0;
        if (!reader.Next(codeSize, &code)) {
            result = kErrorCorrupt;
            break;
        }
        if (code == end)
            break;
        // A code may be at most one ahead of the table. A larger one would index entries not
        // filled since the last clear.
        if (code > next) {
            result = kErrorCorrupt;
            break;
        }
        if (code == clear) {
            next = clear + 2;
            codeSize = minimumCodeSize + 1;
            limit = 1 << codeSize;
            previous = -1;
            continue;
        }
        const int read = code;
        int depth = 0;
        // The code about to be defined is used at once. Its string must be the previous string
        // followed by that string's own first pixel, so `first` is stacked as the last pixel and
        // the walk goes on from the previous code. Straight after a clear there is no previous
        // string, and such a code is damage.
        if (code == next) {
            if (previous < 0) {
                result = kErrorCorrupt;
                break;
            }
            stack[static_cast<size_t>(depth++)] = static_cast<BYTE>(first);
            code = previous;
        }
        // Every entry's prefix is an earlier code, so the chain ends within the table.
        while (code > end) {
            stack[static_cast<size_t>(depth++)] = suffix[static_cast<size_t>(code)];
            code = prefix[static_cast<size_t>(code)];
        }
        // The walk has ended on a plain pixel value, which is both the first pixel of this string
        // and the last pixel of the entry added below.
        first = code;
        rows.Put(static_cast<BYTE>(first));
        while (depth > 0 && !rows.Full())
            rows.Put(stack[static_cast<size_t>(--depth)]);
        if (rows.Full())
            break;
        // The first code after a clear adds nothing, as it has no predecessor. Once all 4096 codes
        // are taken the table stays frozen until the next clear.
        if (next < kMaxCodes && previous >= 0) {
            prefix[static_cast<size_t>(next)] = static_cast<WORD>(previous);
            suffix[static_cast<size_t>(next)] = static_cast<BYTE>(first);
            ++next;
            // The width grows as soon as the next free code no longer fits: with 3-bit codes,
            // adding entry 7 makes `next` 8, and reading goes on with 4 bits. At 12 bits the width
            // stays.
            if (next == limit && codeSize < kMaxCodeSize) {
                ++codeSize;
                limit <<= 1;
            }
        }
        // `code` was overwritten while following the prefixes, so the value as read is kept in
        // `read`.
        previous = read;
    }
    m_bDataEnded = reader.EndReached() ? TRUE : FALSE;
    return result;
}

// Frees earlier tables first, so a repeated call leaks nothing. If one allocation fails the others
// are released too: afterwards either all three tables exist or none.
bool CGifCodec::AllocateEncoderTables()
{
    FreeEncoderTables();
    m_pHashPrefix = new (std::nothrow) int[kHashSize];
    m_pHashCode = new (std::nothrow) int[kHashSize];
    m_pHashPixel = new (std::nothrow) BYTE[kHashSize];
    if (!m_pHashPrefix || !m_pHashCode || !m_pHashPixel) {
        FreeEncoderTables();
        return false;
    }
    return true;
}

// May be called repeatedly, since the pointers are nulled after the delete. The destructor relies
// on this, and it also releases the tables when a write leaves EncodeImage by an exception.
void CGifCodec::FreeEncoderTables()
{
    delete[] m_pHashPrefix;
    delete[] m_pHashCode;
    delete[] m_pHashPixel;
    m_pHashPrefix = nullptr;
    m_pHashCode = nullptr;
    m_pHashPixel = nullptr;
}

BOOL CGifCodec::WriteFile(LPCTSTR path, HGLOBAL hDIB)
{
    Reset();
    CFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
    m_pFile = &file;
    CDibLock lock(hDIB);
    const BITMAPINFOHEADER* dib = lock.Header();
    // The screen and the image descriptor hold 16-bit sizes.
    const LONG rows = dib ? (dib->biHeight < 0 ? -dib->biHeight : dib->biHeight) : 0;
    if (!dib || !IsUsableDIB(dib, lock.Size()) || dib->biBitCount > 8 || dib->biWidth > 0xFFFF || rows > 0xFFFF) {
        file.Close();
        m_pFile = nullptr;
        return FALSE;
    }
    if (!AllocateEncoderTables()) {
        file.Close();
        m_pFile = nullptr;
        return FALSE;
    }
    WriteScreenHeader(dib, "GIF89a");
    if (m_bTransparent)
        WriteGraphicControl(m_nTransparentIndex);
    WriteImageDescriptor(dib);
    const WORD result = EncodeImage(dib);
    FreeEncoderTables();
    if (result != kErrorNone) {
        file.Close();
        m_pFile = nullptr;
        return FALSE;
    }
    PutByteDirect(kTrailer);
    file.Close();
    m_pFile = nullptr;
    m_bKeep = TRUE;
    return TRUE;
}

void CGifCodec::WriteScreenHeader(const BITMAPINFOHEADER* dib, LPCSTR signature)
{
    m_pFile->Write(signature, 6);
    const int bits = dib->biBitCount;
    const LONG rows = dib->biHeight < 0 ? -dib->biHeight : dib->biHeight;
    BYTE screen[7];
    screen[0] = static_cast<BYTE>(dib->biWidth);
    screen[1] = static_cast<BYTE>(dib->biWidth >> 8);
    screen[2] = static_cast<BYTE>(rows);
    screen[3] = static_cast<BYTE>(rows >> 8);
    // Flags a global table and stores the bits less one twice, as colour resolution and as table
    // size: 0xF7 for 8 bits, 0xB3 for 4, 0x80 for 1. The palette written below must have exactly
    // the length this announces.
    screen[4] = static_cast<BYTE>(kColorTableFlag | ((bits - 1) << 4) | (bits - 1));
    screen[5] = 0;
    screen[6] = 0;
    m_pFile->Write(screen, sizeof screen);
    // The buffer starts zeroed, so entries that GetPaletteRGB leaves alone are written as black.
    BYTE palette[kPaletteBytes] = {};
    GetPaletteRGB(dib, palette);
    m_pFile->Write(palette, 3u << bits);
}

void CGifCodec::WriteGraphicControl(int transparentIndex)
{
    const BYTE block[8] = {kExtensionIntroducer, kGraphicControlLabel, 4, 0x01, 0, 0,
                           static_cast<BYTE>(transparentIndex), 0};
    m_pFile->Write(block, sizeof block);
}

void CGifCodec::WriteImageDescriptor(const BITMAPINFOHEADER* dib)
{
    const LONG rows = dib->biHeight < 0 ? -dib->biHeight : dib->biHeight;
    // Position 0, 0 and the full size. For 1 to 8 bits the last byte is 0 to 7, so the flags for a
    // local table and for interlacing are clear: the global table applies and rows follow from top
    // to bottom.
    const BYTE descriptor[10] = {kImageSeparator,
                                 0,
                                 0,
                                 0,
                                 0,
                                 static_cast<BYTE>(dib->biWidth),
                                 static_cast<BYTE>(dib->biWidth >> 8),
                                 static_cast<BYTE>(rows),
                                 static_cast<BYTE>(rows >> 8),
                                 static_cast<BYTE>(dib->biBitCount - 1)};
    m_pFile->Write(descriptor, sizeof descriptor);
}

// Starts an empty table; `codeSize` is the minimum code size, not the width of the codes. For 8 it
// gives clear 256, end 257, first free code 258, 9-bit codes and limit 512.
void CGifCodec::ResetTable(int codeSize)
{
    m_nCodeSize = codeSize + 1;
    m_nClearCode = 1 << codeSize;
    m_nEndCode = m_nClearCode + 1;
    m_nNextCode = m_nClearCode + 2;
    m_nCodeLimit = 1 << (codeSize + 1);
    // Clearing the codes alone empties the table: real entries are numbered from 6 up, so 0 marks
    // a free slot, and the old prefixes and pixels are not looked at.
    std::memset(m_pHashCode, 0, sizeof(int) * kHashSize);
}

// Writes the length byte and then the data. A count of 0 writes the length alone, which is the
// terminator of the image data.
void CGifCodec::FlushBlock(int count)
{
    PutByteDirect(static_cast<WORD>(count));
    if (count > 0)
        m_pFile->Write(m_block, static_cast<UINT>(count));
}

// Appends a code of m_nCodeSize bits at bit position m_nBits, lowest bit first. With 3-bit codes,
// 4 and then 1 make the byte 4 | 1 << 3 = 12.
void CGifCodec::OutputCode(int code)
{
    int byteIndex = m_nBits / 8;
    const int bitOffset = m_nBits % 8;
    // Flushing from byte 251 keeps a block within the 255 bytes its length can state, since a code
    // adds at most 12 bits. The partly filled byte moves to the front: at bit 2013, 251 bytes go
    // out and byte 251 becomes byte 0 with 5 bits in use.
    if (byteIndex >= 251) {
        FlushBlock(byteIndex);
        m_block[0] = m_block[byteIndex];
        m_nBits = bitOffset;
        byteIndex = 0;
    }
    // A 12-bit code that starts inside a byte can reach into a third one, hence three stores. The
    // bytes are overwritten rather than ORed, which clears what an earlier block left there.
    if (bitOffset > 0) {
        const uint32_t value = (static_cast<uint32_t>(code) << bitOffset) | m_block[byteIndex];
        m_block[byteIndex] = static_cast<BYTE>(value);
        m_block[byteIndex + 1] = static_cast<BYTE>(value >> 8);
        m_block[byteIndex + 2] = static_cast<BYTE>(value >> 16);
    } else {
        m_block[byteIndex] = static_cast<BYTE>(code);
        m_block[byteIndex + 1] = static_cast<BYTE>(code >> 8);
    }
    m_nBits += m_nCodeSize;
}

WORD CGifCodec::EncodeImage(const BITMAPINFOHEADER* dib)
{
    const int bits = dib->biBitCount;
    const LONG width = dib->biWidth;
    const LONG rows = dib->biHeight < 0 ? -dib->biHeight : dib->biHeight;
    std::vector<BYTE> row;
    try {
        row.resize(static_cast<size_t>(RowSize(width, static_cast<WORD>(bits))));
    } catch (const std::bad_alloc&) {
        return kErrorMemory;
    }
    // GIF has no minimum code size below 2, so a 1-bit picture is coded with 2; DecodeImage
    // refuses less.
    const int minimumCodeSize = bits == 1 ? 2 : bits;
    PutByteDirect(static_cast<WORD>(minimumCodeSize));
    m_nBits = 0;
    std::memset(m_block, 0, sizeof m_block);
    // The table has to be reset before the first clear code goes out, because this sets both that
    // code's value and its width.
    ResetTable(minimumCodeSize);
    OutputCode(m_nClearCode);

    auto pixelAt = [&](LONG x) -> int {
        switch (bits) {
        case 1: return (row[static_cast<size_t>(x / 8)] >> (7 - x % 8)) & 1;
        case 4: return (x & 1) ? row[static_cast<size_t>(x / 2)] & 0x0F : row[static_cast<size_t>(x / 2)] >> 4;
        default: return row[static_cast<size_t>(x)];
        }
    };
    // `prefix` is the code of the longest string matched so far, with -1 before the first pixel.
    // Strings run on across row ends, so it is not reset for each row.
    int prefix = -1;
    for (LONG y = 0; y < rows; ++y) {
        // Fetches row y, counted from the top, into `row`, which pixelAt reads; it must therefore
        // come before the scan of the line.
        PutRowTopDown(dib, row.data(), y);
        for (LONG x = 0; x < width; ++x) {
            const int pixel = pixelAt(x);
            if (prefix < 0) {
                prefix = pixel;
                continue;
            }
            // The XOR can reach 8191, so it is reduced to the table size. Prefix 300 with pixel 7
            // gives 300 ^ 224 = 460; collisions then try 461, 464, 469, the step growing by 2.
            int slot = (prefix ^ (pixel << 5)) % kHashSize;
            int step = 1;
            bool found = false;
            // Quadratic probing reaches only part of the table; past as many probes as there
            // are slots the string simply gets no slot (its code is still counted).
            for (int probes = 0; m_pHashCode[slot] != 0 && probes < kHashSize; ++probes) {
                if (m_pHashPrefix[slot] == prefix && m_pHashPixel[slot] == pixel) {
                    found = true;
                    break;
                }
                slot = (slot + step) % kHashSize;
                step += 2;
            }
            if (found) {
                prefix = m_pHashCode[slot];
                continue;
            }
            OutputCode(prefix);
            const int code = m_nNextCode;
            // Codes up to 4095 are assigned. When 4096 would be next nothing is stored, and the
            // test below sends a clear instead.
            if (code <= kMaxCodes - 1) {
                if (m_pHashCode[slot] == 0) {
                    m_pHashPrefix[slot] = prefix;
                    m_pHashPixel[slot] = static_cast<BYTE>(pixel);
                    m_pHashCode[slot] = code;
                }
                m_nNextCode = code + 1;
            }
            // The width grows after the entry numbered m_nCodeLimit is made, not the one before
            // it. The decoder's table is one entry behind, so both sides change width at the same
            // code; moving this test would garble all that follows.
            if (code == m_nCodeLimit) {
                if (m_nCodeSize < kMaxCodeSize) {
                    ++m_nCodeSize;
                    m_nCodeLimit <<= 1;
                } else {
                    // The clear code must go out at the old 12-bit width, which ResetTable then
                    // lowers. The current pixel has not been written yet and begins the first
                    // string of the new table.
                    OutputCode(m_nClearCode);
                    ResetTable(minimumCodeSize);
                }
            }
            prefix = pixel;
        }
    }
    OutputCode(prefix);
    OutputCode(m_nEndCode);
    // Rounds up so that the last partial byte is written too; its unused high bits are 0.
    if (m_nBits > 0)
        FlushBlock((m_nBits + 7) / 8);
    FlushBlock(0);
    return kErrorNone;
}
