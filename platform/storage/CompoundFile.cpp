/*
 * Turns a compound file on disk into a CStorage tree and back, with libgsf doing the format work.
 * Load opens the file, lets ReadStorage build the tree recursively in a local storage, and swaps
 * it into the caller's root as its last step. Save sends the tree through WriteStorage into a
 * temporary file, then flushes, syncs and closes it before Commit. Failures in the helpers come
 * back as exceptions while reading and as false plus errno while writing. OpenWriteStream picks
 * between a plain stream and one with a byte budget, set by g_writeLimit.
 */
#include "platform/storage/CompoundFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-output.h>
#include <gsf/gsf-utils.h>
#pragma GCC diagnostic pop

#include "platform/mfc/FileException.h"
#include "platform/storage/Storage.h"
#include "platform/win/CodePage.h"
#include "platform/win/FileReplacement.h"
#include "platform/win/NativePath.h"

namespace {

constexpr BYTE kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
// A damaged directory could nest without end; real documents stay far below this.
constexpr int kMaxDepth = 64;
// Stream data goes to and from libgsf in pieces of at most 1 MiB.
constexpr size_t kChunk = 1 << 20;

// Negative means no limit. Each save copies the value when it opens its stream, so every file
// starts with the full budget.
LONGLONG g_writeLimit = -1;

void IgnoreLog(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

// Load and Save both call this first; call_once lets them do so from several threads with a single
// initialisation.
void InitGsf()
{
    static std::once_flag once;
    std::call_once(once, [] {
        gsf_init();
        // The reader's complaints about a damaged file; the caller gets them as invalidFile.
        g_log_set_handler("libgsf:msole",
                          static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
                          IgnoreLog, nullptr);
    });
}

// Drops a GObject reference when leaving scope, also when an exception passes.
template <typename T>
class GRef {
public:
    // Takes over the caller's reference without adding one, which suits the libgsf constructors
    // that return a new object.
    explicit GRef(T* object = nullptr) : m_object(object) {}
    ~GRef() { reset(); }
    GRef(const GRef&) = delete;
    GRef& operator=(const GRef&) = delete;
    T* get() const { return m_object; }
    void reset(T* object = nullptr)
    {
        if (m_object)
            g_object_unref(m_object);
        m_object = object;
    }

private:
    T* m_object;
};

[[noreturn]] void ThrowInvalid(LPCSTR path)
{
    AfxThrowFileException(CFileException::invalidFile, -1, path);
}

[[noreturn]] void ThrowErrno(int error, LPCSTR path)
{
    // A library call can fail without setting errno; 0 is reported as EIO so that a failure does
    // not read as "no error".
    CFileException::ThrowErrno(error != 0 ? error : EIO, path);
}

// Element names as the file holds them, in UTF-16; libgsf hands them over in UTF-8.
std::u16string Utf16Name(const char* utf8)
{
    const int length = static_cast<int>(std::strlen(utf8));
    // The first call only measures, the second converts. An empty result is refused later by
    // IsValidName in ReadStorage.
    const int needed = length > 0 ? MultiByteToWideChar(CP_UTF8, 0, utf8, length, nullptr, 0) : 0;
    if (needed <= 0)
        return std::u16string();
    std::u16string name(static_cast<size_t>(needed), u'\0');
    const int written = MultiByteToWideChar(CP_UTF8, 0, utf8, length, &name[0], needed);
    name.resize(static_cast<size_t>(std::max(written, 0)));
    return name;
}

std::string Utf8Name(const std::u16string& name)
{
    const int length = static_cast<int>(name.size());
    const int needed = length > 0 ? WideCharToMultiByte(CP_UTF8, 0, name.data(), length, nullptr, 0, nullptr, nullptr) : 0;
    if (needed <= 0)
        return std::string();
    std::string utf8(static_cast<size_t>(needed), '\0');
    const int written = WideCharToMultiByte(CP_UTF8, 0, name.data(), length, &utf8[0], needed, nullptr, nullptr);
    utf8.resize(static_cast<size_t>(std::max(written, 0)));
    return utf8;
}

// Fills storage with the children of dir and calls itself for child storages. Any inconsistency
// throws invalidFile, leaving storage half filled, which is why Load passes a local one.
void ReadStorage(GsfInfile* dir, CStorage& storage, gsf_off_t fileSize, int depth, LPCSTR path)
{
    // The root has depth 0, so a storage at depth 64 is still read and one at depth 65 is refused.
    if (depth > kMaxDepth)
        ThrowInvalid(path);
    CStorage::ClassId classId{};
    if (gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(dir), classId.data()))
        storage.SetClassId(classId);

    const int count = gsf_infile_num_children(dir);
    if (count < 0)
        ThrowInvalid(path);
    for (int i = 0; i < count; ++i) {
        const char* utf8Name = gsf_infile_name_by_index(dir, i);
        if (utf8Name == nullptr)
            ThrowInvalid(path);
        const std::u16string name = Utf16Name(utf8Name);
        // Two elements of one name (after case folding) only occur in a damaged directory.
        if (!CStorage::IsValidName(name) || storage.Exists(name))
            ThrowInvalid(path);
        GRef<GsfInput> child(gsf_infile_child_by_index(dir, i));
        if (child.get() == nullptr)
            ThrowInvalid(path);

        // A stream may also come as a GsfInfile, so the type test alone is not enough: a child
        // count of zero or more marks a storage, including an empty one.
        if (GSF_IS_INFILE(child.get()) && gsf_infile_num_children(GSF_INFILE(child.get())) >= 0) {
            // The new child is held by pointer inside its element, so it stays put while further
            // siblings are added.
            ReadStorage(GSF_INFILE(child.get()), *storage.CreateStorage(name), fileSize, depth + 1,
                        path);
            continue;
        }
        const gsf_off_t size = gsf_input_size(child.get());
        // A stream cannot hold more bytes than the whole file.
        if (size < 0 || size > fileSize || static_cast<ULONGLONG>(size) > CStorageStream::maxLength)
            ThrowInvalid(path);
        // The size comes from the file's own directory, so it must pass the check above before
        // memory is allocated for it.
        std::vector<BYTE> data(static_cast<size_t>(size));
        // A stream of 2.5 MiB takes three reads: 1 MiB, 1 MiB and 0.5 MiB. An empty stream skips
        // the loop and is still created below.
        for (size_t done = 0; done < data.size();) {
            const size_t n = std::min(kChunk, data.size() - done);
            if (gsf_input_read(child.get(), n, data.data() + done) == nullptr)
                ThrowInvalid(path);
            done += n;
        }
        storage.CreateStream(name)->SetData(std::move(data));
    }
}

// Writes the class id, then all streams, then the child storages, each group in its own creation
// order; how streams and storages were interleaved is not kept. Returns false at the first
// failure.
bool WriteStorage(GsfOutfile* out, const CStorage& storage)
{
    bool ok = gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(out), storage.GetClassId().data());
    for (const std::u16string& name : storage.GetStreamNamesUtf16()) {
        if (!ok)
            return false;
        GRef<GsfOutput> child(gsf_outfile_new_child(out, Utf8Name(name).c_str(), FALSE));
        if (child.get() == nullptr)
            return false;
        const std::vector<BYTE>& data = storage.FindStream(name)->GetData();
        for (size_t done = 0; ok && done < data.size();) {
            const size_t n = std::min(kChunk, data.size() - done);
            ok = gsf_output_write(child.get(), n, data.data() + done);
            done += n;
        }
        // The close stands left of && so that it runs even after a failed write; the failure still
        // carries through in ok.
        ok = gsf_output_close(child.get()) && ok;
    }
    for (const std::u16string& name : storage.GetStorageNamesUtf16()) {
        if (!ok)
            return false;
        GRef<GsfOutput> child(gsf_outfile_new_child(out, Utf8Name(name).c_str(), TRUE));
        if (child.get() == nullptr)
            return false;
        ok = WriteStorage(GSF_OUTFILE(child.get()), *storage.FindStorage(name));
        ok = gsf_output_close(child.get()) && ok;
    }
    return ok;
}

// The stand-in for a full disk behind the test seam: writes pass to the descriptor until the
// budget is spent, then fail with ENOSPC.
struct LimitedFile {
    int fd;
    // Bytes that may still go out, counted by what the descriptor took rather than by what was
    // asked.
    LONGLONG left;
};

ssize_t LimitedWrite(void* cookie, const char* buffer, size_t size)
{
    LimitedFile* file = static_cast<LimitedFile*>(cookie);
    if (file->left <= 0) {
        errno = ENOSPC;
        return -1;
    }
    // With 1000 bytes left, a write of 4096 passes 1000 on and leaves 0, and the next write fails
    // with ENOSPC.
    const size_t n = std::min(size, static_cast<size_t>(file->left));
    const ssize_t written = ::write(file->fd, buffer, n);
    if (written > 0)
        file->left -= written;
    return written;
}

// Seeking costs no budget, but bytes written again at an earlier position count again. The
// resulting offset is handed back through position, as fopencookie requires.
int LimitedSeek(void* cookie, off64_t* position, int whence)
{
    const off64_t result = ::lseek(static_cast<LimitedFile*>(cookie)->fd, *position, whence);
    if (result < 0)
        return -1;
    *position = result;
    return 0;
}

int LimitedClose(void* cookie)
{
    LimitedFile* file = static_cast<LimitedFile*>(cookie);
    const int result = ::close(file->fd);
    delete file;
    return result;
}

// Once this succeeds, closing the stream closes fd, in both variants.
FILE* OpenWriteStream(int fd)
{
    if (g_writeLimit < 0)
        return ::fdopen(fd, "wb");
    // The first entry is the read function; the stream is for writing only, so it has none.
    cookie_io_functions_t functions{nullptr, LimitedWrite, LimitedSeek, LimitedClose};
    return ::fopencookie(new LimitedFile{fd, g_writeLimit}, "wb", functions);
}

}  // namespace

void CCompoundFile::SetWriteLimitForTesting(LONGLONG bytes)
{
    g_writeLimit = bytes;
}

BOOL CCompoundFile::IsCompoundFile(LPCSTR path)
{
    const std::string native = NativePath(path);
    FILE* file = std::fopen(native.c_str(), "rb");
    if (file == nullptr)
        return FALSE;
    BYTE header[sizeof kSignature];
    // A file shorter than the signature fails the count test and gives FALSE, as does one that
    // cannot be opened.
    const bool match = std::fread(header, 1, sizeof header, file) == sizeof header &&
                       std::memcmp(header, kSignature, sizeof header) == 0;
    std::fclose(file);
    return match;
}

void CCompoundFile::Load(LPCSTR path, CStorage& root)
{
    InitGsf();
    const std::string native = NativePath(path);
    FILE* file = std::fopen(native.c_str(), "rb");
    if (file == nullptr)
        ThrowErrno(errno, path);
    // fopen can open a folder for reading on Linux, so the kind of file is checked on the open
    // handle before libgsf sees it. The size found here also bounds every stream in ReadStorage.
    struct stat info {};
    int error = 0;
    if (::fstat(fileno(file), &info) != 0)
        error = errno;
    else if (!S_ISREG(info.st_mode))
        error = S_ISDIR(info.st_mode) ? EISDIR : EACCES;   // a folder or a device is no document
    if (error != 0) {
        std::fclose(file);
        ThrowErrno(error, path);
    }
    // FALSE lets the input close the file when it is released. Only if no input was made must the
    // file be closed here.
    GRef<GsfInput> input(gsf_input_stdio_new_FILE(native.c_str(), file, FALSE));
    if (input.get() == nullptr) {
        std::fclose(file);
        ThrowInvalid(path);
    }
    GError* openError = nullptr;
    GRef<GsfInfile> ole(gsf_infile_msole_new(input.get(), &openError));
    if (openError)
        g_error_free(openError);
    if (ole.get() == nullptr)
        ThrowInvalid(path);

    // ReadStorage can throw halfway, so the tree is built aside; Swap cannot throw, and root's old
    // contents go away with loaded.
    CStorage loaded;
    ReadStorage(ole.get(), loaded, static_cast<gsf_off_t>(info.st_size), 0, path);
    root.Swap(loaded);
}

void CCompoundFile::Save(LPCSTR path, const CStorage& root)
{
    InitGsf();
    CFileReplacement replacement(NativePath(path));
    const std::string& target = replacement.TargetPath();
    // An empty target or one ending in a slash names no file, so it is refused before anything is
    // opened.
    if (target.empty() || target.back() == '/')
        AfxThrowFileException(CFileException::badPath, -1, path);
    if (!replacement.Open())
        ThrowErrno(errno, path);

    // The number is kept because fsync needs it after the stream has taken over the descriptor.
    const int fd = replacement.Descriptor();
    std::unique_ptr<FILE, int (*)(FILE*)> stream(OpenWriteStream(fd), std::fclose);
    if (stream == nullptr)
        ThrowErrno(errno, path);
    replacement.ForgetDescriptor();   // the stream owns it now

    // Cleared so that a later failure which sets no errno is not reported with a stale one.
    errno = 0;
    int error = 0;
    bool ok = true;
    {
        // TRUE keeps the FILE open when the sink closes, as it must still be flushed and synced
        // below. The block ends first, so that the libgsf objects are gone before the stream is
        // closed.
        GRef<GsfOutput> sink(gsf_output_stdio_new_FILE(replacement.TemporaryPath().c_str(), stream.get(), TRUE));
        if (sink.get() == nullptr)
            ThrowErrno(errno, path);
        GRef<GsfOutfile> ole(gsf_outfile_msole_new(sink.get()));
        if (ole.get() == nullptr)
            ThrowErrno(errno, path);
        ok = WriteStorage(ole.get(), root);
        // Saved at once, since the closes below may overwrite errno.
        if (!ok)
            error = errno;
        // Closing the root writes the directory and allocation tables, so it can fail on a full
        // disk even when all stream data went out.
        ok = gsf_output_close(GSF_OUTPUT(ole.get())) && ok;
        ole.reset();
        // Closing the compound file closes its sink too, but not when it failed early.
        if (!gsf_output_is_closed(sink.get()))
            ok = gsf_output_close(sink.get()) && ok;
        ok = gsf_output_error(sink.get()) == nullptr && ok;
        if (!ok && error == 0)
            error = errno;
    }
    // The order matters: fsync covers only what the kernel has, so the stdio buffer must be
    // emptied first.
    if (ok && std::fflush(stream.get()) != 0)
        ok = false, error = errno;
    if (ok && ::fsync(fd) != 0)
        ok = false, error = errno;
    // release() keeps the unique_ptr from closing a second time. The close runs after a failure
    // too, but then leaves the first error in place.
    if (std::fclose(stream.release()) != 0 && ok)
        ok = false, error = errno;
    if (!ok)
        ThrowErrno(error, path);
    // Reached only when every byte has been written, synced and closed without error.
    if (!replacement.Commit())
        ThrowErrno(errno, path);
}
