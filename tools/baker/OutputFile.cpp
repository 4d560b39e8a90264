/*
 * Replaces a file in one step by writing a temporary and renaming it; each failure after the
 * folder is made also tries to remove the temporary.
 */
#include "OutputFile.h"

#include <fstream>
#include <system_error>

#include <fmt/format.h>
#include <unistd.h>

#include "BakeError.h"

namespace zarn::baker {

void writeOutputFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) throw BakeError(path.parent_path(), 0, fmt::format("cannot make the folder: {}", error.message()));
    // The process id keeps two bakers that race for one file from sharing the temporary too.
    std::filesystem::path temporary = path;
    // Appending to the full path keeps the temporary in the target's folder, so the rename stays
    // within one folder.
    temporary += fmt::format(".{}.tmp", static_cast<long>(::getpid()));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so the test below also sees a late failure.
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, error);
            throw BakeError(path, 0, "cannot write the file");
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        // The reason is copied first because remove() overwrites `error`.
        const std::string reason = error.message();
        std::filesystem::remove(temporary, error);
        throw BakeError(path, 0, fmt::format("cannot replace the file: {}", reason));
    }
}

}  // namespace zarn::baker
