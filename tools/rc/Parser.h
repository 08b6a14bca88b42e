// Reads the resource statements out of the preprocessed tokens of a script into a Script.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/rc/ExpressionEvaluator.h"
#include "tools/rc/ScriptModel.h"
#include "tools/rc/Token.h"

class CPreprocessor;

class CParser {
public:
    // The preprocessor locates the picture files the script names.
    CParser(const std::vector<CToken>& tokens, const CPreprocessor& files);
    Script Parse();
    // The picture files read, for the depfile.
    const std::vector<std::string>& Pictures() const { return m_pictures; }

private:
    const CToken& Peek(size_t ahead = 0) const;
    const CToken& Next();
    bool AtKeyword(const char* keyword, size_t ahead = 0) const;
    bool AcceptKeyword(const char* keyword);
    bool AtBegin() const;
    void ExpectBegin(const char* what);
    // False on the END of the block begun at begin, which it steps over; the end of the file is an error.
    bool InBlock(const CToken& begin, const char* what);
    void ExpectComma(const char* before);
    bool AcceptComma();

    CExpressionEvaluator::Value Style(const char* what);
    int64_t Number(const char* what);
    uint16_t Number16(const char* what);
    int32_t Int(const char* what);
    std::string String(const char* what);
    ScriptName ResourceName();
    ScriptName TextOrId(const char* what);

    void SkipLoadOptions();
    void SkipOptionalStatements();
    void SkipLanguage();
    void SkipBlock(const CToken& at);

    void StringTable(const CToken& at);
    void MenuItems(std::vector<ScriptMenuItem>& items, bool extended, const CToken& begin);
    void MenuOptions(uint32_t& flags);
    void MenuExParameters(ScriptMenuItem& item, bool popup);
    void Accelerators(ScriptResource& resource);
    void Dialog(ScriptResource& resource, bool extended);
    void Control(ScriptDialog& dialog);
    void Picture(ScriptResource& resource, bool cursor);
    void Toolbar(ScriptResource& resource);
    void AddResource(const ScriptResource& resource, const CToken& at);

    const std::vector<CToken>& m_tokens;
    const CPreprocessor& m_files;
    size_t m_pos = 0;
    Script m_script;
    std::map<uint16_t, int> m_stringLines;
    std::map<std::string, int> m_resourceLines;
    std::vector<std::string> m_pictures;
};
