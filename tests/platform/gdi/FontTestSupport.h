// What the font and text tests share: the numbers the GDI probes printed (tests/data/gdi), and
// DCs with the fonts and mappings of those probes.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"

// A probe's output: "key values..." lines, grouped under "case NAME" lines (the lines before
// the first case belong to the case "").
class OracleFile {
public:
    explicit OracleFile(const std::string& name)
    {
        std::ifstream in(std::string(QUILLOMARK_TEST_DATA) + "/gdi/" + name, std::ios::binary);
        std::string line, current;
        m_cases[current];
        while (std::getline(in, line)) {
            m_loaded = true;
            if (line.compare(0, 5, "case ") == 0) {
                current = line.substr(5);
                m_order.push_back(current);
                m_cases[current];
            } else {
                m_cases[current].push_back(line);
            }
        }
    }

    bool Loaded() const { return m_loaded; }
    const std::vector<std::string>& Cases() const { return m_order; }
    const std::vector<std::string>& Lines(const std::string& caseName) const { return m_cases.at(caseName); }

    // The lines of the case whose first word is the key, each as the words after the key.
    std::vector<std::vector<std::string>> All(const std::string& caseName, const std::string& key) const
    {
        std::vector<std::vector<std::string>> found;
        for (const std::string& line : Lines(caseName)) {
            std::vector<std::string> words = Split(line);
            if (!words.empty() && words[0] == key) {
                words.erase(words.begin());
                found.push_back(words);
            }
        }
        return found;
    }

    // The first such line as numbers; empty when there is none.
    std::vector<long> Numbers(const std::string& caseName, const std::string& key) const
    {
        auto lines = All(caseName, key);
        return lines.empty() ? std::vector<long>() : ToNumbers(lines[0]);
    }

    // The first such line as the text after the key.
    std::string Text(const std::string& caseName, const std::string& key) const
    {
        for (const std::string& line : Lines(caseName))
            if (line.compare(0, key.size() + 1, key + " ") == 0)
                return line.substr(key.size() + 1);
        return std::string();
    }

    static std::vector<std::string> Split(const std::string& line)
    {
        std::vector<std::string> words;
        std::istringstream in(line);
        std::string word;
        while (in >> word)
            words.push_back(word);
        return words;
    }

    static std::vector<long> ToNumbers(const std::vector<std::string>& words, size_t from = 0)
    {
        std::vector<long> numbers;
        for (size_t i = from; i < words.size(); ++i)
            numbers.push_back(std::strtol(words[i].c_str(), nullptr, 10));
        return numbers;
    }

private:
    bool m_loaded = false;
    std::map<std::string, std::vector<std::string>> m_cases;
    std::vector<std::string> m_order;
};

// The LOGFONTs and mappings of font-metrics.c.
struct ProbeFont {
    const char* name;
    const char* face;
    int height, weight, italic, charset;
    int mapping;   // 0 MM_TEXT; 1 twips (1440 -> 96); 2 window 1000 -> 96; 3 x scaled twice as y
    int width;
};

inline LOGFONT ProbeLogFont(const ProbeFont& font)
{
    LOGFONT lf = {};
    lf.lfHeight = font.height;
    lf.lfWidth = font.width;
    lf.lfWeight = font.weight;
    lf.lfItalic = BYTE(font.italic);
    lf.lfCharSet = BYTE(font.charset);
    std::strncpy(lf.lfFaceName, font.face, LF_FACESIZE - 1);
    return lf;
}

inline void ProbeMapping(HDC dc, int mapping)
{
    SetMapMode(dc, mapping ? MM_ANISOTROPIC : MM_TEXT);
    if (mapping == 1 || mapping == 3) {
        SetWindowExtEx(dc, 1440, 1440, nullptr);
        SetViewportExtEx(dc, mapping == 3 ? 192 : 96, 96, nullptr);
    } else if (mapping == 2) {
        SetWindowExtEx(dc, 1000, 1000, nullptr);
        SetViewportExtEx(dc, 96, 96, nullptr);
    }
}

// A memory DC with a font selected; both go away with it.
class FontDC {
public:
    explicit FontDC(const LOGFONT& lf, int mapping = 0) : m_dc(CreateCompatibleDC(nullptr))
    {
        ProbeMapping(m_dc, mapping);
        m_font = CreateFontIndirect(&lf);
        if (m_font)
            m_old = SelectObject(m_dc, m_font);
    }
    explicit FontDC(const ProbeFont& probe) : FontDC(ProbeLogFont(probe), probe.mapping) {}
    FontDC(const char* face, int height, int weight = FW_NORMAL, bool italic = false)
        : FontDC(ProbeLogFont({"", face, height, weight, italic ? 1 : 0, ANSI_CHARSET, 0, 0}))
    {
    }
    ~FontDC()
    {
        if (m_old)
            SelectObject(m_dc, m_old);
        if (m_font)
            DeleteObject(m_font);
        DeleteDC(m_dc);
    }
    FontDC(const FontDC&) = delete;
    FontDC& operator=(const FontDC&) = delete;

    HDC dc() const { return m_dc; }
    HFONT font() const { return m_font; }

private:
    HDC m_dc;
    HFONT m_font = nullptr;
    HGDIOBJ m_old = nullptr;
};

// Whether a face the probes used is installed here: the faces beyond fonts-liberation (DejaVu,
// the URW fonts) may be missing, and the tests of them are skipped then.
inline bool FaceInstalled(const char* face)
{
    if (std::strncmp(face, "Liberation", 10) == 0 || std::strcmp(face, "Arial") == 0)
        return true;
    FontDC f(face, -16);
    char name[LF_FACESIZE] = "";
    GetTextFace(f.dc(), sizeof name, name);
    return std::strcmp(name, face) == 0;
}

// What fontconfig's command-line matcher answers for a pattern (%{file}, %{family[0]}...).
inline std::string FontconfigMatch(const char* pattern, const char* format)
{
    std::string command = std::string("fc-match -f '") + format + "' '" + pattern + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string answer;
    char chunk[256];
    while (pipe && std::fgets(chunk, sizeof chunk, pipe.get()))
        answer += chunk;
    return answer;
}

inline const MAT2& IdentityMatrix()
{
    static const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    return identity;
}
