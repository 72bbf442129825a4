// libFuzzer entry: any bytes as a section catalogue.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Utf8.h"
#include "uKatalog.h"

using namespace lemvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* podaci, std::size_t velicina) {
  const std::string_view t(reinterpret_cast<const char*>(podaci), velicina);
  const TKatalog k = CitajKatalog(t);
  // Every section kept is a size, every message valid UTF-8 naming a line.
  for (const TPresjek& p : k.Presjeci) {
    if (!(p.b >= 1 && p.b <= 300 && p.h >= 1 && p.h <= 300)) std::abort();
  }
  for (const std::string& g : k.Greske) {
    if (!IsValidUtf8(g) || !(g.starts_with("Redak ") || g.starts_with("Još "))) std::abort();
  }
  return 0;
}
