// Where the files that come with the program lie: beside the executable, as
// the build folder has them, or in the data folder of an installed program.
#pragma once

#include <filesystem>
#include <string_view>

namespace lemvara {

// The folder of the running executable, symbolic links resolved, so that a
// link in PATH or a relative start path leads to the real program. Empty
// when the system does not say.
[[nodiscard]] std::filesystem::path ProgramFolder();

// The path of the file `name` that comes with the program whose executable
// lies in `programFolder`:
//  1. `programFolder`/`name` when that file exists (the build folder);
//  2. else `programFolder`/kMapaPodataka/`name` (kMapaPodataka is
//     "../share/lemvara" for the usual install) when that file exists;
//  3. else the place where the file is expected, for messages that name it:
//     the data folder when the folder above it exists, as it does for an
//     installed bin/ (share/ lies beside it), else beside the program.
// Never fails; only looks at the file system.
[[nodiscard]] std::filesystem::path ProgramFile(const std::filesystem::path& programFolder,
                                                std::string_view name);

}  // namespace lemvara
