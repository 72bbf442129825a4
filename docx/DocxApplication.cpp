// Placeholder until the package implementation lands.
#include "WordApi.h"

std::unique_ptr<WordApplication> CreateDocxApplication() {
  throw WordError("Komponenta za .docx još nije dostupna.");
}
