// The program folder's word list, read into the dictionary as the application reads it at
// start-up. The tree must come out a valid B-tree of distinct words in byte order, and the
// suggestion search must run over whatever it holds.
#include "tools/fuzz/FuzzTargets.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "app/TelvaApp.h"
#include "text/services/SpellingSuggestions.h"
#include "tools/fuzz/FuzzEnvironment.h"

namespace {

// Walks the keys in order, aborting at a broken node; counts them and keeps one for the search.
void FuzzWordListCheckNode(const CBtreeNode* node, const CString*& previous, int& keys, CString& sample)
{
    if (!node)
        return;
    if (node->count < 1 || node->count > CBtreeNode::kMaxKeys)
        std::abort();
    for (int i = 0; i <= node->count; ++i) {
        if ((node->branches[0] == nullptr) != (node->branches[i] == nullptr))
            std::abort();
        FuzzWordListCheckNode(node->branches[i], previous, keys, sample);
        if (i == node->count)
            break;
        const CString& key = node->keys[i + 1];
        if (previous && std::string_view(previous->str()) >= std::string_view(key.str()))
            std::abort();
        previous = &key;
        ++keys;
        if (sample.IsEmpty() && key.GetLength() >= 3 && key.GetLength() <= 12)
            sample = key;
    }
}

}  // namespace

int FuzzWordList(const uint8_t* data, size_t size)
{
    const std::string path = FuzzEnvironment::WriteScratchFile(data, size, ".dat");
    CTelvaApp app;
    app.LoadWordListFrom(path.c_str());
    app.IsDictionaryWord("the");
    const CString* previous = nullptr;
    int keys = 0;
    CString sample;
    FuzzWordListCheckNode(app.m_dictionary.GetRoot(), previous, keys, sample);
    if (keys != app.GetDictionarySize())
        std::abort();
    if (!sample.IsEmpty()) {
        // A near miss of a word the list holds: its last two letters swapped.
        CString word = sample;
        const int n = word.GetLength();
        const char last = word[n - 1];
        word.SetAt(n - 1, word[n - 2]);
        word.SetAt(n - 2, last);
        CSpellingSuggestions suggestions;
        app.m_dictionary.GetSuggestions(word, suggestions);
    }
    return 0;
}
