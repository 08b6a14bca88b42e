// A script error with the file and line it is reported against.
#pragma once

#include <stdexcept>
#include <string>

#include "tools/rc/Token.h"

// Keeps the file and line apart from the message, so what() returns the message alone and the
// catcher decides how to join them. A token without a file is reported against "<command line>".
// The file name is copied, so the error does not depend on the token's lifetime.
class CCompileError : public std::runtime_error {
public:
    CCompileError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(message), m_file(file), m_line(line)
    {
    }
    CCompileError(const CToken& at, const std::string& message)
        : CCompileError(at.file ? *at.file : std::string("<command line>"), at.line, message)
    {
    }

    const std::string& File() const { return m_file; }
    int Line() const { return m_line; }

private:
    std::string m_file;
    int m_line;
};
