/*
 * Holds one pair of pointers to the default formats and hands out references to the records
 * themselves, not copies, so a registered record must outlive its use.
 */
#include "model/TextDefaults.h"

#include "core/CharFormat.h"
#include "core/ParaFormat.h"

namespace {

struct Registered {
    const ParaFormat* pParagraph = nullptr;
    const CharFormat* pCharacter = nullptr;
};

Registered& Current()
{
    // Built on first use, so registering works even from a global object's constructor.
    static Registered registered;
    return registered;
}

}  // namespace

void TextDefaults::Register(const ParaFormat* pParagraph, const CharFormat* pCharacter)
{
    Current().pParagraph = pParagraph;
    Current().pCharacter = pCharacter;
}

void TextDefaults::Unregister(const ParaFormat* pParagraph, const CharFormat* pCharacter)
{
    // If A registers, then B, A's later Unregister leaves B's records in place.
    if (Current().pParagraph == pParagraph && Current().pCharacter == pCharacter)
        Register(nullptr, nullptr);
}

const ParaFormat& TextDefaults::ParagraphFormat()
{
    static const ParaFormat empty;
    return Current().pParagraph != nullptr ? *Current().pParagraph : empty;
}

const CharFormat& TextDefaults::CharacterFormat()
{
    static const CharFormat empty;
    return Current().pCharacter != nullptr ? *Current().pCharacter : empty;
}
