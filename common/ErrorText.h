// The one Croatian text for a system error number, so that every message the
// program builds from errno reads alike, whichever part failed.
#pragma once

#include <string>

namespace lemvara {

// Croatian description of the errno value `error`, lower case, without a
// full stop, fit to follow a colon in a message ("pristup nije dopušten");
// a number it does not know is named ("greška sustava 123"). Never fails.
[[nodiscard]] std::string SystemErrorText(int error);

}  // namespace lemvara
