// A list of the standard point sizes whose text is read and written in twips: the size and
// leading boxes of the font dialogs.
#pragma once

#include "dialogs/DataComboBox.h"
#include "platform/mfc/String.h"

class CDC;

class CFontSizeCombo : public CDataComboBox {
public:
    // Every caller limits a typed size or leading to this many characters.
    static constexpr int kSizeLimit = 6;
    static constexpr int kStandardSizeCount = 18;
    // Points; shared by every size and leading list of the program.
    static const int kStandardSizes[kStandardSizeCount];
    // What GetSize reads from an empty text and from one that is not a number.
    static constexpr int kEmpty = -1;
    static constexpr int kNotANumber = -2;

    // The sizes text may have: 1 to 720 points, the largest the view applies.
    static constexpr int kMinSizeTwips = 20;
    static constexpr int kMaxSizeTwips = 14400;

    CFontSizeCombo() = default;

    static BOOL IsSizeInRange(int nTwips) { return nTwips >= kMinSizeTwips && nTwips <= kMaxSizeTwips; }
    // The message of a size outside that range.
    static void ReportSizeRange();

    // Empties any list and adds the standard sizes.
    static void FillStandardSizes(CComboBox& box);
    // The standard sizes when the DC knows the face; an empty list when it does not. Nothing
    // happens for an empty face.
    void FillSizes(CDC* pDC, const CString& face);

    // "12" for 240 twips, "12.5" for 250; empty below 0.
    static CString FormatSize(int nTwips);
    // Twips of a size text in points; kEmpty, or kNotANumber when more than a number is there.
    static int ParseSize(const CString& text);
    // The size the field shows.
    int GetSize() const;
    // Shows the size unless the text already reads as it; remembers it as the size last shown.
    void SetSize(int nTwips);
    int GetLastSize() const { return m_nLastSize; }
    // The size last shown while the text still shows it (264 twips shown as 13 stay 264), else
    // what the text reads.
    int GetShownSize() const;

private:
    static int StopAtFirstFace(const LOGFONT*, const TEXTMETRIC*, DWORD, LPARAM data);

    int m_nLastSize = 0;
};
