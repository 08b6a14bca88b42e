// The program-wide default paragraph and character formats that a new document's "Normal"
// paragraph style is made from. The application object registers its own records when it is
// constructed, so later changes to them are seen; without it (documents made in tests) empty
// formats answer.
#pragma once

struct CharFormat;
struct ParaFormat;

class TextDefaults {
public:
    // Both records stay owned by the caller; null pointers go back to the empty formats.
    static void Register(const ParaFormat* pParagraph, const CharFormat* pCharacter);
    // Forgets the records when they are the ones registered (an application being destroyed).
    static void Unregister(const ParaFormat* pParagraph, const CharFormat* pCharacter);
    static const ParaFormat& ParagraphFormat();
    static const CharFormat& CharacterFormat();
};
