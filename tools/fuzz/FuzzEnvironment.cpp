#include "tools/fuzz/FuzzEnvironment.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <QApplication>

#include "platform/ui/MessageBox.h"

namespace {

int SafeAnswer(LPCSTR, LPCSTR, UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OK: return IDOK;
    case MB_YESNO:
    case MB_YESNOCANCEL: return IDNO;
    default: return IDCANCEL;
    }
}

std::string ScratchFolder()
{
    // Memory-backed when there is one: the readers that take paths run once per input.
    if (access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}

}  // namespace

void FuzzEnvironment::Init()
{
    static int argc = 1;
    static char name[] = "quillomark-fuzz";
    static char* argv[] = {name, nullptr};
    // Lives to the end of the process: destroyed at exit it would outlive what it refers to.
    static QApplication* app = nullptr;
    if (app)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QApplication(argc, argv);
    SetMessageBoxAnswer(SafeAnswer);
}

std::string FuzzEnvironment::ScratchPath(const char* suffix)
{
    return ScratchFolder() + "/quillomark-fuzz-" + std::to_string(getpid()) + suffix;
}

std::string FuzzEnvironment::WriteScratchFile(const uint8_t* data, size_t size, const char* suffix)
{
    const std::string path = ScratchPath(suffix);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::abort();
    if (size && std::fwrite(data, 1, size, file) != size)
        std::abort();
    std::fclose(file);
    return path;
}

void FuzzEnvironment::Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}
