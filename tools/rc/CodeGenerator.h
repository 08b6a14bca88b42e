// Writes a Script as one C++ source of constant tables (1252 strings, PNG bytes) and a registration
// object that hands them to CResourceTable at start-up.
//
// Cursor hot spots are written in the script as an extension of the CURSOR statement:
//     IDC_PENCIL CURSOR "res/pencil.png" HOTSPOT 2, 29
// x and y count pixels from the picture's top left; without HOTSPOT the hot spot is 0, 0.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/rc/ScriptModel.h"

class CCodeGenerator {
public:
    CCodeGenerator(const Script& script, const std::string& scriptName);
    std::string Generate();

private:
    std::string MenuItems(const std::vector<ScriptMenuItem>& items, const std::string& name);
    void Resource(const ScriptResource& resource, int index, std::string& entries);

    const Script& m_script;
    std::string m_scriptName;
    std::string m_out;
    std::map<std::string, std::string> m_pictureArrays;   // file to the array holding its bytes
};
