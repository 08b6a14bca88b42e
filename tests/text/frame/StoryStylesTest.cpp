/*
 * Checks how named styles reach the runs and paragraphs of a story and how they are taken away
 * again. A style overwrites a record's format except for the fields its override mask names, and
 * that mask is filled when a local format is applied to a run that has a style. The first tests
 * work on single records; the later ones go through a whole story, where records are found by
 * style name. Detaching also saves the old masks in an undo record.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/ParagraphStyle.h"
#include "model/UndoDeleteParaStyle.h"
#include "tests/text/frame/StoryTestSupport.h"

namespace story_styles_tests {

namespace {

// The values differ from those the tests give their records, so a field taken from the style can
// be told from one left alone. The paragraph count and drop capital lines are set precisely
// because a paragraph must not take them.
ParagraphStyle BodyStyle()
{
    ParagraphStyle style;
    std::strcpy(style.name, "Body");
    style.character.size = -240;
    style.character.colour = RGB(255, 0, 0);
    std::strcpy(style.character.faceName, "Times");
    style.character.leading = 300;
    style.paragraph.alignment = 4;
    style.paragraph.leftIndent = 100;
    style.paragraph.spaceAfter = 120;
    style.paragraph.tabCount = 1;
    style.paragraph.tabStops[0] = 720;
    style.paragraph.tabKinds[0] = 2;
    style.paragraph.paragraphCount = 9;
    style.paragraph.dropCapLines = 3;
    return style;
}

}  // namespace

TEST(StoryStyles, RunsTakeTheStyleAndKeepTheirLocalChanges)
{
    const ParagraphStyle body = BodyStyle();
    CharFormat plain;
    plain.size = -400;
    plain.effects = CharFormat::kBold;
    // This run has no overrides, so its own size and bold give way to the style.
    CStory::ApplyStyleToRun(plain, body);
    EXPECT_STREQ(plain.styleName, "Body");
    EXPECT_EQ(plain.size, -240);
    EXPECT_EQ(plain.effects, 0u);
    EXPECT_STREQ(plain.faceName, "Times");
    EXPECT_EQ(plain.leading, 300);

    // Bold and size were changed locally over the style: applying it again keeps them.
    CharFormat local = plain;
    CharFormat change;
    change.mask = CharFormat::kBold | CharFormat::kMaskSize;
    change.effects = CharFormat::kBold;
    change.size = -480;
    // As the run has a style by now, the mask of the change is added to its overrides; that is
    // what protects bold and size in the next call.
    CStory::ApplyCharFormatToRun(local, change);
    // Written straight into the field, so no override bit is set.
    local.colour = RGB(0, 0, 255);   // not a local change: the style's colour comes back
    CStory::ApplyStyleToRun(local, body);
    EXPECT_EQ(local.size, -480);
    EXPECT_EQ(local.effects, CharFormat::kBold);
    EXPECT_EQ(local.colour, RGB(255, 0, 0));
    EXPECT_EQ(local.overrideMask, change.mask);

    // A style without a name takes the style away and nothing else.
    CStory::ApplyStyleToRun(local, ParagraphStyle());
    EXPECT_STREQ(local.styleName, "");
    EXPECT_EQ(local.overrideMask, 0u);
    EXPECT_EQ(local.size, -480);
}

TEST(StoryStyles, PageNumberFieldsStayFieldsUnderAnyStyle)
{
    ParagraphStyle fieldStyle = BodyStyle();
    // The style carries the page number bit itself, to show that it is not passed on to ordinary
    // text.
    fieldStyle.character.effects = CharFormat::kItalic | CharFormat::kPageNumberField;
    CharFormat field;
    field.effects = CharFormat::kPageNumberField;
    CharFormat text;
    CStory::ApplyStyleToRun(field, fieldStyle);
    CStory::ApplyStyleToRun(text, fieldStyle);
    // The field bit comes from the run and the italic bit from the style.
    EXPECT_EQ(field.effects, CharFormat::kItalic | CharFormat::kPageNumberField);
    EXPECT_EQ(text.effects, CharFormat::kItalic);
}

TEST(StoryStyles, ParagraphsTakeTheStyleButNeverItsCountOrDropCapital)
{
    const ParagraphStyle body = BodyStyle();
    ParaFormat para;
    para.paragraphCount = 2;
    para.dropCapLines = 0;
    std::strcpy(para.styleName, "Body");
    // The left indent counts as a local change, so 50 must survive the style's 100.
    para.overrideMask = ParaFormat::kMaskLeftIndent;
    para.leftIndent = 50;
    CStory::ApplyStyleToParagraph(para, body);
    EXPECT_EQ(para.alignment, 4);
    EXPECT_EQ(para.leftIndent, 50);
    EXPECT_EQ(para.spaceAfter, 120);
    EXPECT_EQ(para.tabCount, 1);
    EXPECT_EQ(para.tabKinds[0], 2);
    // Taking the style's count of 9 would make the record cover paragraphs that the text does not
    // have.
    EXPECT_EQ(para.paragraphCount, 2);
    EXPECT_EQ(para.dropCapLines, 0);

    CStory::ApplyStyleToParagraph(para, ParagraphStyle());
    EXPECT_STREQ(para.styleName, "");
    EXPECT_EQ(para.overrideMask, 0u);
    EXPECT_EQ(para.alignment, 4);
}

TEST(StoryStyles, ModifyingAStyleRenamesAndRestylesOnlyItsRecords)
{
    CStory story;
    FillStory(story, "a\rb\r", {2, 2}, {1, 1});
    // Only the first paragraph and the second run are in the style; the other two records show
    // what must stay untouched.
    std::strcpy(ParagraphOf(story, 0).styleName, "Body");
    std::strcpy(RunOf(story, 1).styleName, "Body");
    ParagraphStyle renamed = BodyStyle();
    std::strcpy(renamed.name, "Text");
    renamed.paragraph.alignment = 16;

    // Records are looked up by the old name, then get the new name and the new formats: the second
    // run goes from -220 to -240.
    EXPECT_TRUE(story.ModifyStyle(renamed, "Body"));
    EXPECT_STREQ(ParagraphOf(story, 0).styleName, "Text");
    EXPECT_EQ(ParagraphOf(story, 0).alignment, 16);
    EXPECT_STREQ(ParagraphOf(story, 1).styleName, "");
    EXPECT_EQ(ParagraphOf(story, 1).alignment, 2);   // its own
    EXPECT_STREQ(RunOf(story, 1).styleName, "Text");
    EXPECT_EQ(RunOf(story, 1).size, -240);
    EXPECT_STREQ(RunOf(story, 0).styleName, "");
    // Records without a style are not records of a style without a name.
    story.ModifyStyle(renamed, "");
    EXPECT_STREQ(RunOf(story, 0).styleName, "");

    EXPECT_TRUE(story.UsesParagraphStyle("Text"));
    EXPECT_FALSE(story.UsesParagraphStyle("text"));   // names compare case-sensitively
    std::strcpy(RunOf(story, 0).styleName, "Quote");
    EXPECT_FALSE(story.UsesParagraphStyle("Quote"));   // runs are not searched
}

TEST(StoryStyles, DetachingAStyleRecordsEachRecordWithItsOverrides)
{
    CStory story;
    FillStory(story, "a\rb\r", {2, 2}, {1, 1});
    std::strcpy(ParagraphOf(story, 1).styleName, "Body");
    ParagraphOf(story, 1).overrideMask = ParaFormat::kMaskAlignment;
    std::strcpy(RunOf(story, 0).styleName, "Body");
    RunOf(story, 0).overrideMask = CharFormat::kMaskSize;
    // Built by hand, without a view, only to collect what the story detaches.
    CUndoDeleteParaStyle record(CUndoDeleteParaStyle::kAction, 0, 0, 0, nullptr);

    story.DetachStyle("Body", &record);
    ASSERT_EQ(record.m_paragraphUses.size(), 1u);
    // The use points at the story's own paragraph record, so it is good only as long as that
    // record exists.
    EXPECT_EQ(record.m_paragraphUses[0].record, &ParagraphOf(story, 1));
    // The masks must be saved before they are cleared, because afterwards the record holds only 0.
    EXPECT_EQ(record.m_paragraphUses[0].previousValue, ParaFormat::kMaskAlignment);
    ASSERT_EQ(record.m_runUses.size(), 1u);
    EXPECT_EQ(record.m_runUses[0].previousValue, CharFormat::kMaskSize);
    EXPECT_STREQ(ParagraphOf(story, 1).styleName, "");
    EXPECT_EQ(RunOf(story, 0).overrideMask, 0u);
}

TEST(StoryStyles, ApplyingAStyleToTheStoryReachesEveryRecord)
{
    CStory story;
    FillStory(story, "a\rb\r", {2, 2}, {1, 1});
    const ParagraphStyle body = BodyStyle();
    story.ApplyStyle(nullptr, &body);
    for (int i = 0; i < 2; ++i) {
        EXPECT_STREQ(ParagraphOf(story, i).styleName, "Body");
        EXPECT_STREQ(RunOf(story, i).styleName, "Body");
        EXPECT_EQ(RunOf(story, i).size, -240);
    }
    // A null style must be accepted; the call only has to return.
    story.ApplyStyle(nullptr, nullptr);
}

}  // namespace story_styles_tests
