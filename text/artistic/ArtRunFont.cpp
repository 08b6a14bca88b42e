/*
 * Builds a font from a character format, selects it into a device context and puts the earlier
 * font back on destruction, so the context must outlive the object. Each Select replaces the font
 * and reads its outline metrics again; without any, GetMetrics returns a zeroed structure.
 */
#include "text/artistic/ArtRunFont.h"

#include "core/CharFormat.h"
#include "model/TextFontServices.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"

CArtRunFont::CArtRunFont(CDC* pDC, const CharFormat& run, LONG nGlyphScale) : m_pDC(pDC), m_nGlyphScale(nGlyphScale)
{
    Select(run);
}

CArtRunFont::~CArtRunFont()
{
    if (m_pDC != nullptr && m_bSelectedOnce && m_pOldFont != nullptr)
        m_pDC->SelectObject(m_pOldFont);
}

void CArtRunFont::Select(const CharFormat& run)
{
    if (m_pDC == nullptr)
        return;
    CharFormat scaled = run;
    scaled.size *= m_nGlyphScale;
    const LOGFONT logFont = CTextFontServices::Get().MakeLogFont(scaled);
    auto pFont = std::make_unique<CFont>();
    m_bHasMetrics = FALSE;
    m_metrics.clear();
    if (!pFont->CreateFontIndirect(&logFont))
        return;
    CFont* pPrevious = m_pDC->SelectObject(pFont.get());
    // Only the first call gets the caller's font back; later ones get this object's own, which
    // must not be restored.
    if (!m_bSelectedOnce) {
        m_pOldFont = pPrevious;
        m_bSelectedOnce = TRUE;
    }
    // Frees the former font only now that it is no longer selected.
    m_pFont = std::move(pFont);
    ReadMetrics();
}

void CArtRunFont::ReadMetrics()
{
    const UINT size = m_pDC->GetOutlineTextMetrics(0, nullptr);
    if (size < sizeof(OUTLINETEXTMETRIC))
        return;
    m_metrics.assign(size, 0);
    m_bHasMetrics =
        m_pDC->GetOutlineTextMetrics(size, reinterpret_cast<OUTLINETEXTMETRIC*>(m_metrics.data())) != 0;
}

const OUTLINETEXTMETRIC& CArtRunFont::GetMetrics() const
{
    static const OUTLINETEXTMETRIC kNoMetrics = {};
    if (!m_bHasMetrics)
        return kNoMetrics;
    return *reinterpret_cast<const OUTLINETEXTMETRIC*>(m_metrics.data());
}

const MAT2& CArtRunFont::GetIdentityMatrix()
{
    // FIXED lists the fraction first, so {0, 1} is 1.0.
    static const MAT2 kIdentity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    return kIdentity;
}
