// Labels of known text and formats for the label tests.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <memory>

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "model/ObjectView.h"
#include "text/frame/TextEditState.h"
#include "text/variants/LabelTextBlock.h"

namespace label_test_support {

// A label of 12-point Arial at the point whose paragraphs take the alignments given.
template <class Label = CLabelTextBlock>
inline std::unique_ptr<Label> MakeLabel(const char* text, std::initializer_list<WORD> alignments = {1},
                                        CPoint at = CPoint(2000, 3000))
{
    auto label = std::make_unique<Label>(CRect(at, at));
    DeleteRecordArray<CharFormat>(label->m_charRuns);
    DeleteRecordArray<ParaFormat>(label->m_paraFormats);
    label->m_strText = text;
    auto* pRun = new CharFormat;
    pRun->length = label->m_strText.GetLength();
    pRun->size = 240;
    pRun->leading = 288;
    std::snprintf(pRun->faceName, sizeof pRun->faceName, "Arial");
    label->m_charRuns.Add(pRun);
    for (WORD alignment : alignments) {
        auto* pPara = new ParaFormat;
        pPara->paragraphCount = 1;
        pPara->alignment = alignment;
        pPara->lineSpacing = 100;
        label->m_paraFormats.Add(pPara);
    }
    // The last record covers the paragraphs left.
    int ends = 0;
    for (int i = 0; i < label->m_strText.GetLength(); ++i)
        ends += label->m_strText[i] == '\r' ? 1 : 0;
    static_cast<ParaFormat*>(label->m_paraFormats[label->m_paraFormats.GetSize() - 1])->paragraphCount =
        ends - static_cast<int>(label->m_paraFormats.GetSize()) + 1;
    return label;
}

// Characters typed one by one into the edited label.
inline void TypeIntoLabel(CLabelTextBlock& label, CObjectView& view, const char* text)
{
    for (const char* p = text; *p; ++p)
        label.OnChar(&view, static_cast<UINT>(static_cast<unsigned char>(*p)), 1, 0);
}

// The edited label's caret at the position, nothing selected.
inline void PutLabelCaret(CLabelTextBlock& label, int position)
{
    label.SetCaretIndex(position);
    label.m_pTEP->caretIndex = position;
    label.CollapseSelection(position);
}

}  // namespace label_test_support
