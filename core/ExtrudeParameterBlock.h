// The extrude effect's parameter block (340 bytes), copied whole between the Extrude dialog,
// the effect, its undo record and the document file.
#pragma once

#include "core/Vector3D.h"
#include "platform/win/WinTypes.h"

class CArchive;

struct ExtrudeParameterBlock {
    static constexpr UINT kByteSize = 340;

    LONG extrusionType = 0;      // 0 parallel, 1 small back, 2 small front
    LONG depth = 0;              // twips
    CVector3D lightDirection;    // unit vector along the depth, right and up
    LONG turn = 0;               // degrees
    LONG tilt = 0;               // degrees
    COLORREF sideColour = 0;
    DWORD outlinePart[4] = {};   // kept and stored unchanged; nothing reads them
    DWORD fillPart[4] = {};
    char text[256] = {};
    WORD fillTail[4] = {};

    void ToBytes(BYTE* out) const;
    // FALSE when the text has no terminator inside its field.
    BOOL FromBytes(const BYTE* in);
    void Write(CArchive& ar) const;
    // Raises the archive's error for a short or damaged block.
    void Read(CArchive& ar);
};
