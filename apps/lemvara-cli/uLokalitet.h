// The user's number symbols for the command line, from the C library's
// locale, so the program needs no Qt. They match what the window takes from
// QLocale::system() under the same environment (LC_ALL, LC_NUMERIC, LANG).
#pragma once

#include <string_view>

#include "uVrijednosti.h"

namespace lemvara {

// The decimal and grouping symbols, as UTF-8 through SimboliIzKnjiznice, of
// the locale the environment names for numbers (LC_ALL, LC_NUMERIC, LANG), as
// the window's Qt reads it. Leaves the process locale as it is. A locale that
// is not installed gives the C locale's: "." and ",".
TSimboli SimboliLokaliteta();

// The symbols as the C library spells them in the locale's character set
// `kodnaStranica` (nl_langinfo(CODESET)), made into the ones the texts use:
// - converted to UTF-8 (a no-break space of an 8-bit character set becomes
//   U+00A0); a symbol that cannot be converted counts as missing;
// - a missing decimal symbol becomes ".";
// - a missing grouping symbol becomes the other one of "." and ",": the
//   "#,##0" pattern always groups, and that is the window's symbol for the
//   C locale and for most locales the C library leaves without one (sr_RS,
//   bs_BA, gl_ES).
TSimboli SimboliIzKnjiznice(std::string_view decimalni, std::string_view grupa,
                            std::string_view kodnaStranica);

}  // namespace lemvara
