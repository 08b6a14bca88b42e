// Text of a document in exported operator text: the bytes as a string literal, as a single
// character, as a name, and as the text and face of point text in PDF and Illustrator form.
// Read back as a PostScript or PDF reader reads them, each must give exactly the bytes as one
// token and add no operator; anything else aborts.
#include "tools/fuzz/FuzzTargets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "export/ExportEscapes.h"
#include "export/ExportWriter.h"
#include "tests/export/ExportCapture.h"
#include "tests/export/PostScriptTokenizer.h"

namespace fuzz_export_strings {

using Tokens = std::vector<PostScriptToken>;

std::string Shown(const Tokens& tokens)
{
    std::ostringstream out;
    for (const PostScriptToken& token : tokens) {
        PrintTo(token, &out);
        out << "\n";
    }
    return out.str();
}

[[noreturn]] void Fail(const char* what, const std::string& written, const std::string& detail)
{
    std::fprintf(stderr, "%s\n--- written (%zu bytes)\n%s\n--- %s\n", what, written.size(), written.c_str(),
                 detail.c_str());
    std::abort();
}

Tokens ReadBack(const std::string& written, bool pdfNames)
{
    Tokens tokens;
    std::string error;
    if (!CPostScriptTokenizer::Tokenize(written, pdfNames, tokens, error))
        Fail("the output does not read back", written, error);
    return tokens;
}

void Expect(const std::string& written, bool pdfNames, const Tokens& expected, const char* what)
{
    const Tokens tokens = ReadBack(written, pdfNames);
    if (!(tokens == expected))
        Fail(what, written, "read back:\n" + Shown(tokens) + "expected:\n" + Shown(expected));
}

void CheckLiterals(CExportCapture& out, const std::string& text)
{
    CExportWriter::WritePSString(out.Context(), text, " Tj\n");
    Expect(out.Take(), true, {{PostScriptToken::kString, text}, {PostScriptToken::kOther, "Tj"}}, "string literal");
    if (text.empty())
        return;
    CExportWriter::WritePSChar(out.Context(), text.back(), " Tx\n");
    Expect(out.Take(), true, {{PostScriptToken::kString, text.substr(text.size() - 1)}, {PostScriptToken::kOther, "Tx"}},
           "one-character literal");
}

void CheckName(CExportCapture& out, const std::string& text)
{
    std::string named = text;
    named.erase(std::remove(named.begin(), named.end(), '\0'), named.end());
    const std::string escaped = CExportEscapes::EscapeName(text);
    out.Context().Printf("/%s 1 Tf\n", escaped.c_str());
    Expect(out.Take(), true,
           {{PostScriptToken::kName, named}, {PostScriptToken::kOther, "1"}, {PostScriptToken::kOther, "Tf"}},
           "PDF name");
    out.Context().Printf("/_%s 12 Tf\n", escaped.c_str());
    const Tokens ps = ReadBack(out.Take(), false);
    if (ps.size() != 3 || ps[0].kind != PostScriptToken::kName)
        Fail("PostScript name", escaped, Shown(ps));
}

ExportTextRun Item(const std::string& text, const std::string& face)
{
    ExportTextRun run;
    run.origin = {1440, 1440};
    run.text = text;
    std::strncpy(run.font.lfFaceName, face.c_str(), sizeof run.font.lfFaceName - 1);
    run.font.lfHeight = -240;
    run.font.lfWeight = 400;
    return run;
}

// Point text of the bytes, in a face named by them, has the operators of point text of "x".
void CheckPointText(CExportCapture& out, const std::string& text)
{
    const std::string face = text.substr(0, 31);
    for (bool pdf : {true, false}) {
        const auto write = [&](const std::string& t, const std::string& f) {
            if (pdf)
                CExportWriter::WritePointTextPDF(out.Context(), {Item(t, f)}, 0.0, POINT{0, 0});
            else
                CExportWriter::WriteTextRunsAI(out.Context(), {Item(t, f)});
            return out.Take();
        };
        const Tokens plain = CPostScriptTokenizer::Skeleton(ReadBack(write("x", "Arial"), pdf));
        const std::string written = write(text, face);
        const Tokens tokens = ReadBack(written, pdf);
        if (!(CPostScriptTokenizer::Skeleton(tokens) == plain))
            Fail(pdf ? "PDF point text changed its operators" : "Illustrator point text changed its operators", written,
                 Shown(tokens));
        if (!CPostScriptTokenizer::HoldsString(tokens, text))
            Fail("point text lost its bytes", written, Shown(tokens));
    }
}

}  // namespace fuzz_export_strings

int FuzzExportStrings(const uint8_t* data, size_t size)
{
    // Longer texts add nothing a shorter one does not show, only time.
    const std::string text(reinterpret_cast<const char*>(data), std::min<size_t>(size, 4096));
    CExportCapture out;
    fuzz_export_strings::CheckLiterals(out, text);
    fuzz_export_strings::CheckName(out, text);
    fuzz_export_strings::CheckPointText(out, text);
    return 0;
}
