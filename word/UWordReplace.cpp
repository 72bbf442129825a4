#include "UWordReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

namespace lemvara {

namespace {

// Byte length of the first `chars` characters of the UTF-8 text `s`, or the
// whole length when it has fewer. A byte that is not a continuation byte
// starts a character, so a broken sequence is never split further.
std::size_t PrefixBytes(std::string_view s, std::size_t chars) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (seen == chars) return i;
      ++seen;
    }
  }
  return s.size();
}

// The text without the spaces, control characters and full stops at its end.
std::string TrimEnd(std::string s) {
  while (!s.empty()) {
    const unsigned char c = static_cast<unsigned char>(s.back());
    if (c == ' ' || c == '.' || c < 0x20 || c == 0x7F) {
      s.pop_back();
    } else {
      break;
    }
  }
  return s;
}

std::string HexCode(std::uint32_t code) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08X", static_cast<unsigned>(code));
  return buf;
}

// The text of an error raised by the component, as the messages show it.
std::string ErrorText(const std::exception& e) {
  std::string text = TrimEnd(e.what());
  if (text.empty()) {
    const auto* we = dynamic_cast<const WordError*>(&e);
    text = "Šifra greške " + HexCode(we ? we->Code() : 0);
  }
  return text;
}

// ErrorText of the exception being handled; call only inside a catch.
std::string CurrentErrorText() {
  try {
    throw;
  } catch (const std::exception& e) {
    return ErrorText(e);
  } catch (...) {
    return "Šifra greške " + HexCode(0);
  }
}

std::string SystemMessage(int err) { return TrimEnd(std::strerror(err)); }

bool IsRegularFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool DefaultCanReplace(const std::string& path) {
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 &&
         ::faccessat(AT_FDCWD, FolderOf(path).c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::uint32_t DefaultTickCount() {
  timespec ts{};
  ::clock_gettime(CLOCK_MONOTONIC, &ts);
  const auto ms = static_cast<std::uint64_t>(ts.tv_sec) * 1000u +
                  static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
  return static_cast<std::uint32_t>(ms);
}

// The system's temporary folder, else the template's own, ending in "/".
std::string WorkingFolder(const TWordEnvironment& env, const std::string& templatePath) {
  std::string folder = env.TempFolder;
  if (folder.empty()) {
    std::error_code ec;
    folder = std::filesystem::temp_directory_path(ec).string();
    if (ec) folder.clear();
  }
  if (folder.empty()) folder = FolderOf(templatePath);
  if (folder.back() != '/') folder += '/';
  return folder;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Creates the working copy of the template under a name that was free: the
// file is made exclusively, so an existing file or link of that name is
// never followed or overwritten; the tick count is advanced past taken
// names. The copy is a plain file that its owner may write, whatever the
// template's permissions. On failure returns the errno of the failed step
// and leaves no file behind; `path` then names the copy that was attempted.
int MakeWorkingCopy(const std::string& templatePath, const std::string& folder, std::uint32_t tick,
                    std::string& path) {
  constexpr int kNameAttempts = 10000;
  int out = -1;
  for (int i = 0; i < kNameAttempts; ++i, ++tick) {
    path = folder + "Lemvara_" + std::to_string(tick) + ".docx";
    out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out >= 0 || errno != EEXIST) break;
  }
  if (out < 0) return errno;

  int err = 0;
  const int in = ::open(templatePath.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) err = errno;
  char buf[1 << 16];
  while (err == 0) {
    const ssize_t n = ::read(in, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno != EINTR) err = errno;
      continue;
    }
    if (!WriteAll(out, buf, static_cast<std::size_t>(n))) err = errno;
  }
  if (in >= 0) ::close(in);
  if (err == 0 && ::fchmod(out, 0600) != 0) err = errno;
  if (::close(out) != 0 && err == 0) err = errno;
  if (err != 0) ::unlink(path.c_str());
  return err;
}

const char* const kHint175D =
    "Word ne može otvoriti predložak Normal.dotm. Zatvorite sve prozore Worda "
    "(i proces WINWORD.EXE u Task Manageru) pa pokušajte ponovno. Ako se "
    "greška ponavlja, preimenujte datoteku Normal.dotm u mapi "
    "%APPDATA%\\Microsoft\\Templates.";

bool Contains175D(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text.find("175D") != std::string::npos;
}

}  // namespace

void ReplaceInRange(std::shared_ptr<WordRange> range, const std::string& findText,
                    const std::string& replaceWith) {
  range->Find()->ClearFormatting();
  range->Find()->Replacement()->ClearFormatting();
  WordExecuteSettings settings;
  settings.FindText = findText;
  settings.MatchCase = true;
  settings.MatchWholeWord = false;
  settings.MatchWildcards = false;
  settings.MatchSoundsLike = false;
  settings.MatchAllWordForms = false;
  settings.Forward = true;
  settings.Wrap = wdFindStop;
  settings.Format = false;
  settings.ReplaceWith = replaceWith;
  settings.Replace = wdReplaceAll;
  range->Find()->Execute(settings);
}

void ReplaceInDocument(std::shared_ptr<WordDocument> doc, const std::string& findText,
                       const std::string& replaceWith) {
  // A section without a header or footer of its own shows an earlier one,
  // and a damaged package may even name its main text as a header;
  // searching such a story again would repeat a replacement that puts the
  // find text back.
  std::set<std::string> searched;
  auto once = [&](std::shared_ptr<WordRange> range) {
    const std::string story = range->StoryName();
    if (!story.empty() && !searched.insert(story).second) return;
    ReplaceInRange(std::move(range), findText, replaceWith);
  };
  once(doc->Content());
  const std::shared_ptr<WordSections> sections = doc->Sections();
  const int count = sections->Count();
  for (int i = 1; i <= count; ++i) {
    once(sections->Item(i)->Footers()->Item(wdHeaderFooterPrimary)->Range());
    once(sections->Item(i)->Headers()->Item(wdHeaderFooterPrimary)->Range());
  }
}

void ReplaceLongValue(std::shared_ptr<WordDocument> doc, const std::string& placeholder,
                      const std::string& value) {
  std::string_view rest = value;
  for (;;) {
    const std::size_t piece = PrefixBytes(rest, PieceLength);
    if (piece == rest.size()) break;
    ReplaceInDocument(doc, placeholder, std::string(rest.substr(0, piece)) + placeholder);
    rest.remove_prefix(piece);
  }
  ReplaceInDocument(doc, placeholder, std::string(rest));
}

void SleepThread(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }

std::shared_ptr<WordDocument> OpenDocumentWithRetry(std::shared_ptr<WordApplication> app,
                                                    const std::string& path,
                                                    const TSleeper& sleep) {
  WordOpenSettings settings;
  settings.FileName = path;
  settings.ConfirmConversions = false;
  settings.ReadOnly = false;
  settings.AddToRecentFiles = false;
  settings.Visible = true;
  for (int attempt = 1;; ++attempt) {
    try {
      return app->Documents()->Open(settings);
    } catch (...) {
      if (attempt >= OpenAttempts) throw;
    }
    if (sleep) {
      sleep(OpenRetryPause);
    } else {
      SleepThread(OpenRetryPause);
    }
  }
}

bool CreateWordReport(const std::string& templatePath, const std::string& outputPath,
                      const std::vector<std::string>& fields, std::string& errorText,
                      const TWordEnvironment& env) {
  bool result = false;
  errorText.clear();

  if (!IsRegularFile(templatePath)) {
    errorText = "Word predložak nije pronađen:\r\n" + templatePath;
    return false;
  }

  std::string workPath;
  const std::uint32_t tick = env.TickCount ? env.TickCount() : DefaultTickCount();
  if (const int err =
          MakeWorkingCopy(templatePath, WorkingFolder(env, templatePath), tick, workPath);
      err != 0) {
    errorText = "Ne mogu kopirati predložak u:\r\n" + workPath + "\r\n" + SystemMessage(err);
    return false;
  }

  // Once the working copy is gone its name is free for anyone again, so a
  // later attempt must not delete what another program made there since.
  bool workHeld = true;
  auto dropWorkCopy = [&] {
    if (workHeld && (::unlink(workPath.c_str()) == 0 || errno == ENOENT)) workHeld = false;
  };

  // The earlier report stays until the new one is complete: the save
  // replaces it in one step. Refuse early when it could not be replaced.
  if (Exists(outputPath) &&
      !(env.CanReplace ? env.CanReplace(outputPath) : DefaultCanReplace(outputPath))) {
    dropWorkCopy();
    errorText = "Ne mogu prepisati datoteku (je li otvorena u Wordu?):\r\n" + outputPath;
    return false;
  }

  std::shared_ptr<WordApplication> app;
  try {
    app = env.CreateApplication ? env.CreateApplication() : CreateDocxApplication();
  } catch (...) {
    app.reset();
  }
  if (!app) {
    dropWorkCopy();
    errorText = "Microsoft Word nije instaliran ili se ne može pokrenuti.";
    return false;
  }

  std::shared_ptr<WordDocument> doc;
  std::string shown;  // the file that holds the report once saved
  try {
    app->DisplayAlerts(wdAlertsNone);
    doc = OpenDocumentWithRetry(app, workPath, env.Sleep);
    app->ScreenUpdating(false);

    for (const std::string& entry : fields) {
      const auto eq = entry.find('=');
      if (eq == std::string::npos || eq == 0) continue;
      ReplaceLongValue(doc, "{" + entry.substr(0, eq) + "}", entry.substr(eq + 1));
    }

    bool saved = false;
    try {
      WordSaveAsSettings settings;
      settings.FileName = outputPath;
      settings.FileFormat = wdFormatDocumentDefault;
      doc->SaveAs(settings);
      saved = true;
    } catch (...) {
      const std::string text = CurrentErrorText();
      doc->Save();
      errorText = "Dokument nije moguće spremiti kao:\r\n" + outputPath + "\r\n" + text +
                  "\r\n\r\n" + "Dokument je otvoren u Wordu i privremeno spremljen kao:" + "\r\n" +
                  workPath + "\r\n" + "Spremite ga ručno (File - Save As).";
    }
    if (saved) dropWorkCopy();

    app->ScreenUpdating(true);
    app->DisplayAlerts(wdAlertsAll);
    app->Visible(true);
    doc->Activate();
    shown = saved ? outputPath : workPath;
    result = saved;
  } catch (...) {
    const std::string text = CurrentErrorText();
    errorText = "Greška pri izradi Word dokumenta:\r\n" + text;
    dropWorkCopy();
    if (Contains175D(text)) errorText += "\r\n\r\n" + std::string(kHint175D);
    try {
      app->ScreenUpdating(true);
      if (doc) doc->Close(wdDoNotSaveChanges);
      app->Quit(wdDoNotSaveChanges);
    } catch (...) {
    }
    // A component that held the copy open may have kept it from going.
    dropWorkCopy();
    result = false;
  }
  doc.reset();
  app.reset();

  if (!shown.empty() && env.Viewer) {
    try {
      env.Viewer(shown);
    } catch (...) {
    }
  }
  return result;
}

}  // namespace lemvara
