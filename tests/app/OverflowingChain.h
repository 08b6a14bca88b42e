// Two linked text frames on the view's page whose story, forty lines of 12-point serif text,
// overflows the first into the second; composed and shown.
#pragma once

#include <string>

#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "tests/text/compose/SerifStoryText.h"
#include "text/frame/Story.h"
#include "text/frame/TextFrame.h"

struct OverflowingChain {
    CTextFrame* first = nullptr;
    CTextFrame* second = nullptr;

    // The rectangles are in document units; FALSE when the story could not be made.
    bool Make(CTelvaDoc& doc, CTelvaView& view, const CRect& firstRect, const CRect& secondRect)
    {
        first = new CTextFrame(firstRect);
        second = new CTextFrame(secondRect);
        doc.Add(first);
        doc.Add(second);
        if (!first->CreateStory(&view))
            return false;
        first->AttachFrame(second, &view);
        std::string text;
        for (int i = 0; i < 40; ++i)
            text += "some words in a line\r";
        CStory& story = *first->GetStory();
        SetSerifText(story, text);
        AddLeftParagraphs(story, 40);
        CTextFrame::FitCharArrays(story);
        story.RecomposeAll(&view);
        view.Invalidate(FALSE);
        view.UpdateWindow();
        return true;
    }
};
