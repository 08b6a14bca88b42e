// Table > Format Table...: the table's settings before the change, the record that was applied,
// and for every cell the change touched its width, height and shade before it.
#pragma once

#include <vector>

#include "core/TableFormatInfo.h"
#include "model/UndoAction.h"

class CUndoTableFormat : public CUndoAction {
public:
    static constexpr WORD kAction = 71;
    static constexpr int kSettingsSize = 24;

    struct Entry {
        LONG nCell = 0;
        LONG nWidth = 0;
        LONG nHeight = 0;
        COLORREF crShade = 0;
    };

    CUndoTableFormat(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoTableFormat() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    std::vector<Entry> m_entries;          // the cells the change touched, in index order
    DWORD m_dwEntryMask = 0;               // the mask of the change
    BYTE m_settingsBefore[kSettingsSize] = {};   // the table's settings block, byte for byte
    CTableFormatInfo m_info;               // the record that was applied
};
