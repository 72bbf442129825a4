// Corrections of a design input that the window and the command line make
// alike before they calculate.
#pragma once

#include <string>
#include <string_view>

#include "uProracun.h"

namespace lemvara {

// Wind suction typed as a positive number is meant as suction: turns a
// positive `u.wMinus` negative, records that in u.Neprocitani (so that the
// reports made from `u` say it too) and returns the warning that says so,
// with the number in the user's notation (`decimalni`, the decimal symbol,
// UTF-8) and CR LF between its two lines. Returns an empty text and leaves
// `u` as it was when there is nothing to correct (0, negative, NaN).
[[nodiscard]] std::string IspraviOdizanje(TUlaz& u, std::string_view decimalni);

// The warning of a suction turned negative, `uzeto` the value taken: its two
// sentences with `prijelom` between them, no full stop after the number.
[[nodiscard]] std::string PorukaOdizanja(double uzeto, std::string_view decimalni,
                                         std::string_view prijelom);

}  // namespace lemvara
