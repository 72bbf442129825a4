#include "uPoljaPredloska.h"

namespace lemvara {

void DodajPoljaPredloska(std::vector<std::string>& /*polja*/, const TSimboli& /*simboli*/) {}

}  // namespace lemvara
