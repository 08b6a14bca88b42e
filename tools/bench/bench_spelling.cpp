// The spelling dictionary on the shipped word list: loading it (target under 40 ms), checking a
// story of 10,000 words word by word as the spell checkers cut and look them up (target under
// 20 ms), and the suggestions for one misspelled word (target under 5 ms each), each beside a
// plain std::set or std::unordered_set doing the same work in the same run, with the ratio. A
// target counts as met by the median run, which a busy machine moves more than the fastest.
//
//   bench_spelling [wlb.dat]   (default: the word list built beside the program)
#include <cctype>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/mfc/Archive.h"
#include "platform/mfc/File.h"
#include "text/frame/SpellCheckSteps.h"
#include "text/frame/TextEditState.h"
#include "text/services/Btree.h"
#include "text/services/SpellingSuggestions.h"
#include "tools/bench/BenchRuns.h"

namespace {

constexpr int kStoryWords = 10000;

// Reads the word list's strings as the dictionary does, handing each to add.
bool ReadWordList(const char* path, const std::function<void(const CString&)>& add)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        return false;
    CArchive ar(&file, CArchive::load, 4096);
    return CBtree::ReadWordList(ar, add);
}

BOOL BenchSpellIsLetter(char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

// 10,000 words of the list in a scattered order, every 25th misspelled, with punctuation,
// capitals and paragraph ends between them, as a story holds them.
CString MakeStory(const std::vector<std::string>& words)
{
    std::string text;
    for (int i = 0; i < kStoryWords; ++i) {
        std::string word = words[(static_cast<size_t>(i) * 7919u) % words.size()];
        if (i % 25 == 0 && word.size() > 2)
            std::swap(word[1], word[2]);
        if (i % 12 == 0)
            word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        text += word;
        text += i % 40 == 39 ? ".\r" : (i % 9 == 8 ? ", " : " ");
    }
    text += '\r';
    return CString(text.c_str());
}

// The story's words one after the other as the checkers cut them; counts those lookUp rejects.
template <typename LookUp>
int CheckStory(const CString& story, LookUp lookUp)
{
    CTextEditState edit;
    edit.spellPosition = 0;
    int unknown = 0;
    while (CSpellCheckSteps::CheckWord(edit, story, story.GetLength() - 1, BenchSpellIsLetter)) {
        if (!lookUp(edit.wordUnderCheck))
            ++unknown;
        edit.spellPosition += edit.wordUnderCheck.GetLength();
    }
    return unknown;
}

// The plain reference for suggestions: every word one edit away (a letter dropped, swapped,
// replaced or added) looked up in a hash set.
int PlainSuggestions(const std::unordered_set<std::string>& words, const std::string& word)
{
    std::set<std::string> found;
    auto tryWord = [&](const std::string& candidate) {
        if (words.count(candidate))
            found.insert(candidate);
    };
    for (size_t i = 0; i < word.size(); ++i)
        tryWord(word.substr(0, i) + word.substr(i + 1));
    for (size_t i = 0; i + 1 < word.size(); ++i) {
        std::string swapped = word;
        std::swap(swapped[i], swapped[i + 1]);
        tryWord(swapped);
    }
    for (size_t i = 0; i <= word.size(); ++i)
        for (char c = 'a'; c <= 'z'; ++c) {
            if (i < word.size()) {
                std::string replaced = word;
                replaced[i] = c;
                tryWord(replaced);
            }
            tryWord(word.substr(0, i) + c + word.substr(i));
        }
    return static_cast<int>(found.size());
}

void Report(const char* what, const BenchRuns& ours, const BenchRuns& plain, double target)
{
    std::printf("%-34s %9.3f ms (median %9.3f)   plain %9.3f ms   ratio %6.2f   target < %.0f ms: %s\n", what,
                ours.Min(), ours.Median(), plain.Min(), ours.Min() / plain.Min(), target,
                ours.Median() < target ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : QUILLOMARK_PROGRAM_DATA "/wlb.dat";
    std::vector<std::string> words;
    if (!ReadWordList(path, [&](const CString& word) { words.emplace_back(word.GetString()); }) || words.empty()) {
        std::fprintf(stderr, "bench_spelling: cannot read a word list from %s\n", path);
        return 1;
    }
    std::printf("%zu words from %s\n", words.size(), path);

    const BenchRuns loadTree([&] {
        CBtree tree;
        CFile file;
        file.Open(path, CFile::modeRead | CFile::typeBinary);
        CArchive ar(&file, CArchive::load, 4096);
        tree.LoadWordList(ar);
    });
    const BenchRuns loadSet([&] {
        std::set<std::string> set;
        ReadWordList(path, [&](const CString& word) { set.insert(word.str()); });
    });
    Report("load the word list (std::set)", loadTree, loadSet, 40);

    CBtree tree;
    ReadWordList(path, [&](const CString& word) { tree.AddWord(word); });
    const std::unordered_set<std::string> hashed(words.begin(), words.end());
    const CString story = MakeStory(words);
    int unknownTree = 0;
    int unknownHash = 0;
    const BenchRuns checkTree([&] { unknownTree = CheckStory(story, [&](const CString& w) { return tree.Contains(w.str()); }); });
    const BenchRuns checkHash([&] { unknownHash = CheckStory(story, [&](const CString& w) { return hashed.count(w.str()) > 0; }); });
    Report("check 10,000 words (unordered_set)", checkTree, checkHash, 20);
    if (unknownTree != unknownHash)
        std::printf("  the two checks disagree: %d and %d unknown words\n", unknownTree, unknownHash);

    for (const char* misspelled : {"recieve", "teh", "speling", "acommodate", "definately"}) {
        CSpellingSuggestions suggestions;
        const BenchRuns ours([&] { tree.GetSuggestions(misspelled, suggestions); }, 9);
        const BenchRuns plain([&] { PlainSuggestions(hashed, misspelled); }, 9);
        char label[64];
        std::snprintf(label, sizeof label, "suggest \"%s\" (unordered_set)", misspelled);
        Report(label, ours, plain, 5);
        std::printf("  -> \"%s\" of %d suggestions\n", suggestions.changeTo.GetString(),
                    static_cast<int>(suggestions.entries.GetSize()));
    }
    return 0;
}
