// A format change of a story run on copies of its records: Begin hands the story deep copies
// and keeps the records it had aside; the change then works on the copies. Abandon (also what
// the destructor does while the change is open) gives the story its own records back, so a
// failed or empty change leaves every pointer into them valid; HandTo gives the records of
// before to an undo record, which owns them from then on.
#pragma once

#include "platform/mfc/Afx.h"

class CStory;

class CStoryFormatChange {
public:
    CStoryFormatChange(CStory& story, BOOL bWithRuns);
    ~CStoryFormatChange();
    CStoryFormatChange(const CStoryFormatChange&) = delete;
    CStoryFormatChange& operator=(const CStoryFormatChange&) = delete;

    // FALSE, the story untouched, when memory runs out.
    BOOL Begin();
    void Abandon();
    // Some record differs from before, byte for byte, or the number of records does.
    BOOL ChangedAnything() const;
    // The records of before become held and owned; in use names the story's.
    void HandParagraphsTo(CPtrArray& held, CPtrArray& owned, CPtrArray& inUse);
    void HandRunsTo(CPtrArray& held, CPtrArray& owned, CPtrArray& inUse);

private:
    CStory& m_story;
    BOOL m_bWithRuns;
    BOOL m_bParagraphsHeld = FALSE;  // the story works on copies of its paragraph records
    BOOL m_bRunsHeld = FALSE;        // and of its runs
    CPtrArray m_paragraphsBefore;   // ParaFormat*, owned while the change is open
    CPtrArray m_runsBefore;         // CharFormat*, owned while the change is open
};
