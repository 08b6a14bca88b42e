// What a text frame keeps only while it is edited: caret, selection, the typed character that
// waits for the next redraw, the off-screen cache and the spell-check position. The frame
// creates it when editing begins and deletes it (after releasing the cache) when editing ends.
#pragma once

#include "platform/gdi/GdiTypes.h"
#include "platform/mfc/Afx.h"

class CDC;
class CFont;
class CObjectView;
struct CharFormat;
struct ParaFormat;

struct CTextEditState {
    // Puts the bitmap that was there before back into the cache DC, deletes the cache bitmap
    // that comes out and then the DC. The frame calls it before it deletes the state; the
    // state's own destructor leaves the cache alone.
    void ReleaseCache();

    // ---- The off-screen cache of an edited text (TextEditStateCache.cpp) ----
    // Makes the cache for the document rectangle: a memory DC mapped as the view's, its origin on
    // the rectangle's top-left client pixel, clipped to the rectangle, a bitmap of the
    // rectangle's client size selected into it, transparent text over a white fill. FALSE, and
    // no cache, when the DC or the bitmap cannot be made.
    BOOL CreateCache(CDC* pDC, CObjectView* pView, const CRect& bounds);
    // The cache copied onto the DC at cacheRect, pixel for pixel, both DCs as they were after.
    void CopyCacheTo(CDC* pDC);

    LONG caretColumn = 0;            // characters before the caret in its line (band with a flow region)
    LONG caretLine = 0;
    LONG previousCaretHeight = 0;
    LONG caretWidth = 0;
    LONG caretHeight = 0;
    LONG charMode = 1;               // 1 selection by characters, 0 by whole lines
    LONG anchorLine = 0;
    LONG currentLine = 0;
    LONG selectionStart = 0;         // first selected character
    LONG selectionEnd = 0;           // last selected character, inclusive
    LONG anchorChar = 0;
    LONG currentChar = 0;            // equal to anchorChar: nothing selected
    CharFormat* typingRun = nullptr;
    ParaFormat* caretParagraph = nullptr;
    char pendingChar = 13;
    RECT cacheRect = {};
    CDC* cacheDC = nullptr;
    LONG cacheBitmap = 0;            // non-zero while a cache bitmap is selected into cacheDC
    HBITMAP cacheOldBitmap = nullptr;
    LONG caretIndex = 0;
    LONG spellPosition = 0;
    CString wordUnderCheck;
    CString secondWord;
    CStringArray ignoredWords;

    // ---- A text block's: the selection's rectangle and the DC it measures in while edited ----
    RECT selectionRect = {};
    CDC* editDC = nullptr;           // owned while the block is edited
    LONG editFontSelected = 0;       // a font of the block's is selected into editDC
    CFont* editSavedFont = nullptr;  // the font editDC held before it

    // ---- The selection as the text edits of frames and blocks set it ----
    // The selection becomes [position, position + length) by characters.
    void SelectRange(LONG position, LONG length);
    // Nothing selected, everything at position, by characters.
    void CollapseAt(LONG position);
    // The selection collapses onto its start and its anchor, by characters.
    void CollapseToStart();
    // The selection made a range to delete from a text of length characters: the final
    // paragraph end is never part of it (the end is written back, the start kept at 0 or
    // more). FALSE when nothing is left to delete.
    BOOL PrepareDeletion(LONG length);
};
