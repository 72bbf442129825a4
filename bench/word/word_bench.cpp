// Filling the shipped report template for one result: copy the template,
// open it, replace every field in every searched part, save the report.
// Run on one core: taskset -c 0 word_bench
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>

#include "DefaultFields.h"
#include "DocxPackage.h"
#include "Files.h"
#include "UWordReplace.h"

using namespace lemvara;

namespace fs = std::filesystem;

namespace {

using bench::DefaultFields;

void BM_CreateWordReport(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "lemvara_bench_XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    state.SkipWithError("no scratch folder");
    return;
  }
  const fs::path root = pattern;
  TWordEnvironment env;
  env.TempFolder = root.string();
  const std::string out = (root / "izvjestaj.docx").string();
  const std::vector<std::string> polja = DefaultFields();
  std::string error;
  for (auto _ : state) {
    if (!CreateWordReport(LEMVARA_TEMPLATE_DOCX, out, polja, error, env)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  std::error_code ec;
  fs::remove_all(root, ec);
}
BENCHMARK(BM_CreateWordReport)->Unit(benchmark::kMillisecond);

// The fill alone, on a document already open: every field over the main text
// and the headers and footers of three sections.
void BM_FillOpenDocument(benchmark::State& state) {
  const std::vector<std::string> polja = DefaultFields();
  std::shared_ptr<WordApplication> app = CreateDocxApplication();
  for (auto _ : state) {
    state.PauseTiming();
    WordOpenSettings open;
    open.FileName = LEMVARA_TEMPLATE_DOCX;
    auto doc = app->Documents()->Open(open);
    state.ResumeTiming();
    for (const std::string& entry : polja) {
      const auto eq = entry.find('=');
      ReplaceLongValue(doc, "{" + entry.substr(0, eq) + "}", entry.substr(eq + 1));
    }
    state.PauseTiming();
    doc->Close(wdDoNotSaveChanges);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FillOpenDocument)->Unit(benchmark::kMillisecond);

// The stages of one report on the package itself, so a profile can be
// read against them: reading the template, parsing it, filling every story
// the export searches, writing the package's bytes, and the atomic
// replacement of the report file with and without its flush to disk.
struct Stage {
  std::string templateBytes;
  std::vector<std::pair<std::string, std::vector<docx::ReplacementPiece>>> fields;

  Stage() {
    templateBytes = docx::ReadPackageFile(LEMVARA_TEMPLATE_DOCX);
    for (const std::string& entry : DefaultFields()) {
      const auto eq = entry.find('=');
      fields.emplace_back("{" + entry.substr(0, eq) + "}",
                          docx::PrepareReplacement(entry.substr(eq + 1)));
    }
  }
  // The stories in the order the export searches them, each once.
  static std::vector<docx::Story*> Stories(docx::Package& pkg) {
    std::vector<docx::Story*> out{&pkg.Main()};
    for (const docx::SectionInfo& s : pkg.Sections())
      for (const std::string& name : {s.footers[0], s.headers[0]})
        if (docx::Story* story = pkg.FindStory(name);
            story && std::find(out.begin(), out.end(), story) == out.end())
          out.push_back(story);
    return out;
  }
  void Fill(docx::Package& pkg) const {
    const std::vector<docx::Story*> stories = Stories(pkg);
    for (const auto& [find, pieces] : fields)
      for (docx::Story* story : stories) story->Execute(find, pieces, 2);
  }
  std::string Filled() const {
    auto pkg = docx::Package::Load(templateBytes, "predlozak.docx");
    Fill(*pkg);
    return pkg->Serialize();
  }
};

void BM_StageRead(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(docx::ReadPackageFile(LEMVARA_TEMPLATE_DOCX));
}
BENCHMARK(BM_StageRead)->Unit(benchmark::kMicrosecond);

void BM_StageParse(benchmark::State& state) {
  const Stage stage;
  for (auto _ : state) benchmark::DoNotOptimize(docx::Package::Load(stage.templateBytes, "p.docx"));
}
BENCHMARK(BM_StageParse)->Unit(benchmark::kMicrosecond);

void BM_StageFill(benchmark::State& state) {
  const Stage stage;
  for (auto _ : state) {
    state.PauseTiming();
    auto pkg = docx::Package::Load(stage.templateBytes, "p.docx");
    state.ResumeTiming();
    stage.Fill(*pkg);
    state.PauseTiming();
    pkg.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StageFill)->Unit(benchmark::kMicrosecond);

void BM_StageSerialize(benchmark::State& state) {
  const Stage stage;
  auto pkg = docx::Package::Load(stage.templateBytes, "p.docx");
  stage.Fill(*pkg);
  for (auto _ : state) benchmark::DoNotOptimize(pkg->Serialize());
}
BENCHMARK(BM_StageSerialize)->Unit(benchmark::kMicrosecond);

// Arg 1: ReplaceFile (temporary file, flush to disk, rename, folder
// flushed); arg 0: the same without the two flushes.
void BM_StageWrite(benchmark::State& state) {
  const std::string bytes = Stage().Filled();
  const fs::path root = fs::temp_directory_path();
  const std::string out =
      (root / ("lemvara_bench_" + std::to_string(::getpid()) + ".docx")).string();
  for (auto _ : state) {
    if (state.range(0)) {
      if (ReplaceFile(out, bytes)) state.SkipWithError("write failed");
    } else {
      const std::string temp = out + ".tmp";
      const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      if (fd < 0 || !WriteAll(fd, bytes) || ::close(fd) != 0 ||
          ::rename(temp.c_str(), out.c_str()) != 0)
        state.SkipWithError("write failed");
    }
  }
  std::error_code ec;
  fs::remove(out, ec);
}
BENCHMARK(BM_StageWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The filled report's main part deflated at each level 1 to 9, as the
// package writer deflates a changed part (raw stream, 32 KiB window, the
// default memory level); the counter is the compressed size.
void BM_DeflateLevel(benchmark::State& state) {
  const std::string filled = Stage().Filled();
  std::string xml;
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* src = zip_source_buffer_create(filled.data(), filled.size(), 0, &error);
  zip_t* za = src ? zip_open_from_source(src, ZIP_RDONLY, &error) : nullptr;
  zip_error_fini(&error);
  if (zip_file_t* f = za ? zip_fopen(za, "word/document.xml", 0) : nullptr) {
    char buf[1 << 16];
    for (zip_int64_t n; (n = zip_fread(f, buf, sizeof buf)) > 0;)
      xml.append(buf, static_cast<std::size_t>(n));
    zip_fclose(f);
  }
  if (za) zip_discard(za);
  if (xml.empty()) {
    state.SkipWithError("no main part");
    return;
  }
  const int level = static_cast<int>(state.range(0));
  std::string out(compressBound(static_cast<uLong>(xml.size())), '\0');
  uLong size = 0;
  for (auto _ : state) {
    z_stream z{};
    deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    z.next_in = reinterpret_cast<Bytef*>(xml.data());
    z.avail_in = static_cast<uInt>(xml.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    size = z.total_out;
    deflateEnd(&z);
  }
  state.counters["bytes"] = static_cast<double>(size);
  state.counters["of"] = static_cast<double>(xml.size());
}
BENCHMARK(BM_DeflateLevel)->DenseRange(1, 9)->Unit(benchmark::kMicrosecond);

}  // namespace
