// The readers of outside bytes, each as one entry that takes the bytes and returns 0. A reader
// may refuse its input (the entry catches the error it raises) but must never crash, leak or
// misbehave; the fuzzers and the corpus replay run the same entries.
#pragma once

#include <cstddef>
#include <cstdint>

// The object archive: one object read with CArchive::ReadObject, with a document attached.
int FuzzArchive(const uint8_t* data, size_t size);
// The document: the bytes as its "Contents" stream, loaded through its Serialize and, when
// they load, saved, reopened and saved again in each layout, to the same bytes.
int FuzzDocument(const uint8_t* data, size_t size);
// The document opened and looked at: loaded, drawn by a view at two zooms, selected and clicked;
// then saved, reopened, looked at again and saved again, to the same bytes.
int FuzzDrawing(const uint8_t* data, size_t size);
// The compound file: loaded, saved and loaded again with the same tree.
int FuzzCompoundFile(const uint8_t* data, size_t size);
// The picture reader: a picture file loaded into the shared picture, then scaled and painted.
int FuzzDib(const uint8_t* data, size_t size);
// The OLE item's cached picture: a packed DIB given to the item and drawn.
int FuzzOlePicture(const uint8_t* data, size_t size);
// The start-up picture: a BMP file read as the start-up window reads it, then drawn.
int FuzzStartupPicture(const uint8_t* data, size_t size);
// The program folder's gradient presets file.
int FuzzGradientPresets(const uint8_t* data, size_t size);
// The program folder's word list.
int FuzzWordList(const uint8_t* data, size_t size);
// The tips file.
int FuzzTips(const uint8_t* data, size_t size);
// The program's clipboard and drag data: read as Paste reads it, added and written again, and
// that copy pasted and copied again to the same bytes; and the same bytes as frame text's
// "Text Object" data, pasted into a frame and copied again.
int FuzzClipboard(const uint8_t* data, size_t size);

// The picture codecs: a file read into a DIB, checked, and written back by the same codec.
int FuzzBmp(const uint8_t* data, size_t size);
int FuzzGif(const uint8_t* data, size_t size);
int FuzzPcx(const uint8_t* data, size_t size);
// The picture files of the library-backed codecs and the Targa codec: read, and when small
// written back.
int FuzzPng(const uint8_t* data, size_t size);
int FuzzJpeg(const uint8_t* data, size_t size);
int FuzzTiff(const uint8_t* data, size_t size);
int FuzzTarga(const uint8_t* data, size_t size);
// The boolean engine: a few objects of closed outlines combined in every mode.
int FuzzBoolean(const uint8_t* data, size_t size);
// A font program read for a PDF export's embedding, and its subset read again.
int FuzzFontProgram(const uint8_t* data, size_t size);
// An installed font file's naming table, read into the font catalogue's entry.
int FuzzFontNames(const uint8_t* data, size_t size);
// Document text written as string literals, names and point text: read back by a tokenizer, it
// gives exactly its bytes and adds no operator (abort otherwise).
int FuzzExportStrings(const uint8_t* data, size_t size);
// An embedded file's record in its OLE item's storage.
int FuzzPackage(const uint8_t* data, size_t size);
// A file manager's file list (drop and clipboard data).
int FuzzUriList(const uint8_t* data, size_t size);
// A text block's "Text Object" data: pasted at the caret of an edited block, undone and redone,
// copied again to the same bytes; and as the whole-text form.
int FuzzTextBlockClipboard(const uint8_t* data, size_t size);
// Artistic text's "Artistic Text Object" data: pasted at the caret of an edited text, its record
// exchanged back and forth, copied again to the same bytes.
int FuzzArtisticClipboard(const uint8_t* data, size_t size);
// A glyph's native outline from a font, counted and converted into an artistic text glyph.
int FuzzGlyphOutline(const uint8_t* data, size_t size);
// A table's "Table Object" block: pasted into a table under each kind of selection, undone and
// redone, and the whole table copied and pasted again to the same cells.
int FuzzTableClipboard(const uint8_t* data, size_t size);
// A symbol library file: read into symbol records, each made a curve of a grid cell and one to
// insert, and a file it takes written back, read again and written again to the same bytes.
int FuzzSymbolFile(const uint8_t* data, size_t size);

struct FuzzTargetEntry {
    const char* name;
    int (*run)(const uint8_t* data, size_t size);
};

// The entry of that name (the names tools/fuzz/run.sh and the corpus folders use); null if none.
const FuzzTargetEntry* FindFuzzTarget(const char* name);
