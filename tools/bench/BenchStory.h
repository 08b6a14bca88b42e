// The story the text benchmarks compose: about 10,000 words of 4 to 8 letters in 200
// paragraphs, some 60,000 characters, in Liberation Serif at 10, 11 and 12 points, shown by a
// chain of 20 frames of one column each. The same seed makes the same story every run.
#pragma once

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "tests/text/compose/MeasuringView.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextFrame.h"

namespace bench_story {

constexpr int kParagraphs = 200;
constexpr int kWordsPerParagraph = 50;
constexpr int kFrames = 20;
// A column of 3.25 by 13 inches, with the frame's 72-twip insets on every side.
constexpr int kFrameWidth = 4680;
constexpr int kFrameHeight = 18720;
constexpr int kFrameGap = 720;
constexpr int kMeasureDpi = CMeasuringView::kMeasureDpi;
const char* const kFace = "Liberation Serif";

// The size in points of paragraph p's text.
inline int ParagraphPoints(int p)
{
    return 10 + p % 3;
}

// English words of 4 to 8 letters, 4.8 on average.
inline const std::vector<std::string>& Vocabulary()
{
    static const std::vector<std::string> words = {
        "that", "with", "have", "this", "from", "they", "will", "would", "there", "their", "what", "about",
        "which", "when", "make", "like", "time", "just", "know", "take", "people", "into", "year", "your",
        "good", "some", "could", "them", "other", "than", "then", "look", "only", "come", "over", "think",
        "also", "back", "after", "work", "first", "well", "even", "want", "because", "these", "give", "most",
        "very", "long", "page", "text", "line", "word", "frame", "paper", "light", "story", "house", "night",
        "world", "place", "point", "small", "large", "water", "right", "found", "still", "every", "never",
        "under", "while", "might", "great", "where", "those", "being", "young", "often", "print", "between",
        "through", "against", "without", "letters", "column", "reader", "writer", "garden", "window",
        "morning", "evening", "picture", "chapter"};
    return words;
}

// The paragraphs' words, paragraph ends not included; each paragraph begins with a capital.
inline std::vector<std::string> MakeParagraphs()
{
    std::mt19937 random(20261219);
    const std::vector<std::string>& words = Vocabulary();
    std::uniform_int_distribution<size_t> pick(0, words.size() - 1);
    std::vector<std::string> paragraphs;
    for (int p = 0; p < kParagraphs; ++p) {
        std::string text;
        for (int w = 0; w < kWordsPerParagraph; ++w) {
            if (w > 0)
                text += ' ';
            text += words[pick(random)];
        }
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
        paragraphs.push_back(text);
    }
    return paragraphs;
}

// One run and one paragraph record a paragraph, left aligned, with automatic leading.
inline void FillBenchStory(CStory& story, const std::vector<std::string>& paragraphs)
{
    story.Clear();
    std::string text;
    for (size_t p = 0; p < paragraphs.size(); ++p) {
        text += paragraphs[p];
        text += '\r';
        auto* pRun = new CharFormat;
        pRun->length = static_cast<LONG>(paragraphs[p].size() + 1);
        pRun->size = -ParagraphPoints(static_cast<int>(p)) * 20;
        pRun->leading = ParagraphPoints(static_cast<int>(p)) * 24;
        std::strcpy(pRun->faceName, kFace);
        story.runs.Add(pRun);
        auto* pPara = new ParaFormat;
        pPara->paragraphCount = 1;
        pPara->alignment = 1;
        pPara->lineSpacing = 100;
        story.paragraphs.Add(pPara);
    }
    story.text = text.c_str();
}

// Frame n of the chain, in two columns of ten rows, linked to the story.
inline CTextFrame* MakeChainFrame(CStory& story, int n)
{
    const int x = (n % 2) * (kFrameWidth + kFrameGap);
    const int y = (n / 2) * (kFrameHeight + kFrameGap);
    auto* pFrame = new CTextFrame(CRect(x, y, x + kFrameWidth, y + kFrameHeight));
    pFrame->storyId = 1;
    pFrame->story = &story;
    story.AddFrame(new StoryFrameEntry{nullptr, pFrame});
    return pFrame;
}

}  // namespace bench_story
