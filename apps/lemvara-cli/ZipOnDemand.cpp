// The libzip functions of the .docx component, loading libzip at the first
// call instead of at program start. libzip needs libcrypto, and loading the
// two took the command line longer than all its own work; most runs write
// text and never open a package. Linked into lemvara-cli in place of libzip
// (see its CMakeLists.txt); a function the component starts to use without
// an entry here is a link error there, not a silent eager load.
#include <dlfcn.h>
#include <zip.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The library and its symbols stay loaded until the process ends. Without
// them no package can be written, and there is nothing sensible to return
// in their place: say which and stop.
void* Symbol(const char* name) {
  static void* const library = dlopen(LEMVARA_LIBZIP_SONAME, RTLD_NOW | RTLD_LOCAL);
  void* symbol = library != nullptr ? dlsym(library, name) : nullptr;
  if (symbol == nullptr) {
    std::fprintf(stderr, "%s: %s\n", LEMVARA_LIBZIP_SONAME, dlerror());
    std::abort();
  }
  return symbol;
}

}  // namespace

// Each entry keeps the declaration of <zip.h>; a different one does not
// compile.
#define LEMVARA_ZIP(ret, name, params, args)                                   \
  ret name params {                                                            \
    static const auto real = reinterpret_cast<decltype(&name)>(Symbol(#name)); \
    return real args;                                                          \
  }

LEMVARA_ZIP(int, zip_close, (zip_t * a), (a))
LEMVARA_ZIP(void, zip_discard, (zip_t * a), (a))
LEMVARA_ZIP(void, zip_error_fini, (zip_error_t * a), (a))
LEMVARA_ZIP(void, zip_error_init, (zip_error_t * a), (a))
LEMVARA_ZIP(const char*, zip_error_strerror, (zip_error_t * a), (a))
LEMVARA_ZIP(int, zip_fclose, (zip_file_t * a), (a))
LEMVARA_ZIP(zip_error_t*, zip_file_get_error, (zip_file_t * a), (a))
LEMVARA_ZIP(int, zip_file_replace, (zip_t * a, zip_uint64_t b, zip_source_t* c, zip_flags_t d),
            (a, b, c, d))
LEMVARA_ZIP(int, zip_file_set_mtime, (zip_t * a, zip_uint64_t b, time_t c, zip_flags_t d),
            (a, b, c, d))
LEMVARA_ZIP(zip_file_t*, zip_fopen_index, (zip_t * a, zip_uint64_t b, zip_flags_t c), (a, b, c))
LEMVARA_ZIP(zip_int64_t, zip_fread, (zip_file_t * a, void* b, zip_uint64_t c), (a, b, c))
LEMVARA_ZIP(const char*, zip_get_name, (zip_t * a, zip_uint64_t b, zip_flags_t c), (a, b, c))
LEMVARA_ZIP(zip_int64_t, zip_get_num_entries, (zip_t * a, zip_flags_t b), (a, b))
LEMVARA_ZIP(zip_int64_t, zip_name_locate, (zip_t * a, const char* b, zip_flags_t c), (a, b, c))
LEMVARA_ZIP(zip_t*, zip_open_from_source, (zip_source_t * a, int b, zip_error_t* c), (a, b, c))
LEMVARA_ZIP(int, zip_set_file_compression,
            (zip_t * a, zip_uint64_t b, zip_int32_t c, zip_uint32_t d), (a, b, c, d))
LEMVARA_ZIP(zip_source_t*, zip_source_buffer, (zip_t * a, const void* b, zip_uint64_t c, int d),
            (a, b, c, d))
LEMVARA_ZIP(zip_source_t*, zip_source_buffer_create,
            (const void* a, zip_uint64_t b, int c, zip_error_t* d), (a, b, c, d))
LEMVARA_ZIP(int, zip_source_close, (zip_source_t * a), (a))
LEMVARA_ZIP(void, zip_source_free, (zip_source_t * a), (a))
LEMVARA_ZIP(void, zip_source_keep, (zip_source_t * a), (a))
LEMVARA_ZIP(int, zip_source_open, (zip_source_t * a), (a))
LEMVARA_ZIP(zip_int64_t, zip_source_read, (zip_source_t * a, void* b, zip_uint64_t c), (a, b, c))
LEMVARA_ZIP(int, zip_stat_index, (zip_t * a, zip_uint64_t b, zip_flags_t c, zip_stat_t* d),
            (a, b, c, d))
LEMVARA_ZIP(void, zip_stat_init, (zip_stat_t * a), (a))
LEMVARA_ZIP(const char*, zip_strerror, (zip_t * a), (a))

// zlib's, with which the component deflates the parts it changed: libzip
// needs zlib, so loading libzip loaded it, and they are found through it.
LEMVARA_ZIP(uLong, crc32_z, (uLong a, const Bytef* b, z_size_t c), (a, b, c))
LEMVARA_ZIP(int, deflate, (z_streamp a, int b), (a, b))
LEMVARA_ZIP(int, deflateEnd, (z_streamp a), (a))
LEMVARA_ZIP(int, deflateInit2_,
            (z_streamp a, int b, int c, int d, int e, int f, const char* g, int h),
            (a, b, c, d, e, f, g, h))
LEMVARA_ZIP(int, deflateReset, (z_streamp a), (a))
