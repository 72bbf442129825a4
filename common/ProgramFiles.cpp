#include "ProgramFiles.h"

#include <system_error>

#include "lemvara_config.h"

namespace lemvara {

namespace fs = std::filesystem;

fs::path ProgramFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : program.parent_path();
}

fs::path ProgramFile(const fs::path& programFolder, std::string_view name) {
  std::error_code error;
  fs::path beside = programFolder / name;
  if (fs::is_regular_file(beside, error)) return beside;
  // lexically_normal folds "bin/../share" to "share", so a message shows the
  // path a user would type.
  const fs::path dataFolder = (programFolder / kMapaPodataka).lexically_normal();
  fs::path installed = dataFolder / name;
  if (fs::is_regular_file(installed, error)) return installed;
  if (fs::is_directory(dataFolder.parent_path(), error)) return installed;
  return beside;
}

}  // namespace lemvara
