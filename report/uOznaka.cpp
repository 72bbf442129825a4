#include "uOznaka.h"

#include <sha2.h>

#include <cstdint>

#include "uDatoteka.h"

namespace lemvara {

std::string Sha256Hex(std::string_view bajtovi) {
  SHA2_CTX ctx;
  SHA256Init(&ctx);
  SHA256Update(&ctx, reinterpret_cast<const std::uint8_t*>(bajtovi.data()), bajtovi.size());
  std::uint8_t sazetak[SHA256_DIGEST_LENGTH];
  SHA256Final(sazetak, &ctx);
  constexpr char kZnamenke[] = "0123456789abcdef";
  std::string hex(2 * SHA256_DIGEST_LENGTH, '0');
  for (std::size_t i = 0; i < SHA256_DIGEST_LENGTH; ++i) {
    hex[2 * i] = kZnamenke[sazetak[i] >> 4];
    hex[2 * i + 1] = kZnamenke[sazetak[i] & 0xF];
  }
  return hex;
}

std::string OznakaUlaza(const TUlaz& u) {
  return Sha256Hex(SadrzajUlaza(u)).substr(0, ZnamenkeOznake);
}

}  // namespace lemvara
