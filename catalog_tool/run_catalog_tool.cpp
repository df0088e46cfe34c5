/*
 * Runs the command line of melvo-catalog: runCatalogTool wraps the output streams, runCommand
 * picks the command, and runExport, runImport or runCheck parses its own options and does the
 * work. Each command checks its arguments before openToolCatalog, because opening may already put
 * an interrupted change right on the drive. Errors go through fail, which prints one line and
 * gives kFailed. A command that finished but has something to tell gives kReported, otherwise
 * kDone.
 */
#include <fstream>
#include <sstream>

#include "catalog_tool/catalog_files.h"
#include "catalog_tool/catalog_tool.h"
#include "catalog_tool/check_catalog.h"
#include "catalog_tool/csv_separator.h"
#include "catalog_tool/export_catalog.h"
#include "catalog_tool/export_filter.h"
#include "catalog_tool/export_notes.h"
#include "catalog_tool/import_catalog.h"
#include "catalog_tool/music_import.h"
#include "catalog_tool/music_tags.h"
#include "catalog_tool/progress_bar.h"
#include "catalog_tool/usage.h"
#include "catalog_tool/visible_output.h"
#include "catalog/catalog_change.h"
#include "catalog/letter_reading.h"
#include "catalog/open_catalog.h"
#include "catalog/settings.h"
#include "catalog/text_rules.h"
#include "platform/folder_walk.h"
#include "platform/named_input.h"
#include "platform/named_output.h"
#include "platform/drive.h"

namespace melvo {
namespace {

constexpr const char* kTool = "melvo-catalog: ";
constexpr const char* kToolVersion = "melvo-catalog 1.0 (MELVO 2.2)";

// The bar returns to the line start with a lone CR, which VisibleOutput would write as \x0D, so it
// gets the unfiltered stream when there is one.
std::ostream& barStream(ToolStreams& streams) { return streams.bar ? *streams.bar : streams.err; }

// Returns the exit status so that a caller can print and leave in one statement.
int fail(ToolStreams& streams, const std::string& message) {
  streams.err << kTool << message << '\n';
  return kFailed;
}

// One line, as every error: where the usage is, not the usage itself.
int usageError(ToolStreams& streams, const std::string& command, const std::string& message) {
  // For "export" this points to "melvo-catalog export --help"; before a command is known, to the
  // tool's own help.
  std::string help = command.empty() ? "melvo-catalog --help" : "melvo-catalog " + command + " --help";
  return fail(streams, message + " (" + help + " shows the usage)");
}

// The catalog of \CUSTOM.MLV's files path, with whatever an interrupted
// change left put right before anything of it is read.
std::optional<CatalogFiles> openToolCatalog(Drive& drive, ToolStreams& streams, Settings& settings,
                                            Leftovers* leftovers = nullptr) {
  // Both refusals are printed here, so a caller that gets nullopt just returns kFailed without a
  // message of its own.
  switch (loadSettingsFile(drive, false, settings)) {
    case SettingsLoad::Missing:
      fail(streams, "I can't find \\CUSTOM.MLV on the drive " + drive.driveRoot() + " (MELVO_DRIVE)");
      return std::nullopt;
    case SettingsLoad::BadFormat:
      fail(streams, "the \\CUSTOM.MLV file is not in the correct format");
      return std::nullopt;
    case SettingsLoad::Loaded:
      break;
  }
  // Looked for before openCatalog, which may change what an interrupted change left behind;
  // afterwards check could no longer see it.
  if (leftovers) *leftovers = findLeftovers(drive, settings.filesPath);
  CatalogFiles files = openCatalog(drive, settings);
  // check reports it among its findings.
  if (!leftovers) {
    if (files.changeUndone()) streams.err << kTool << kChangeUndoneMessage << '\n';
    for (const std::string& name : files.restoredFiles()) streams.err << kTool << fileRestoredMessage(name) << '\n';
  }
  return files;
}

// Gives a result without bytes when the input cannot be read, which runImport tests. Empty
// standard input is not a failure: it gives an empty text.
NamedInput readInput(const std::string& name, std::istream& in) {
  if (name != "-") return readNamedInput(name);
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return {};
  return NamedInput{text.str(), ""};
}

// Parses the options, copies the whole catalog into memory under the lock, narrows it by the
// filter and writes it to the output or to a named file.
int runExport(Drive& drive, const std::vector<std::string>& args, ToolStreams& streams) {
  ExportFormat format = ExportFormat::Csv;
  ExportFilter filter;
  std::string output;
  for (size_t i = 0; i < args.size(); ++i) {
    // Each option with a value also asks for a following argument, so "--format" standing last
    // matches no branch and is refused below as not taken.
    if (args[i] == "--format" && i + 1 < args.size()) {
      const std::string& name = args[++i];
      if (name != "csv" && name != "json")
        return usageError(streams, "export", "unknown format " + name + " (export writes csv or json)");
      format = name == "csv" ? ExportFormat::Csv : ExportFormat::Json;
    } else if (args[i] == "-o" && i + 1 < args.size()) {
      output = args[++i];
    } else if ((args[i] == "--artist" || args[i] == "--letter" || args[i] == "--album") && i + 1 < args.size()) {
      const std::string& option = args[i];
      const std::string& value = args[++i];
      std::string refused = option == "--artist"   ? addArtist(filter, value)
                            : option == "--letter" ? setLetter(filter, value)
                                                   : setAlbum(filter, value);
      if (!refused.empty()) return usageError(streams, "export", refused);
    } else {
      return usageError(streams, "export", "export does not take " + args[i]);
    }
  }
  Settings settings;
  std::optional<CatalogFiles> files = openToolCatalog(drive, streams, settings);
  if (!files) return kFailed;
  // Declared outside the block so that it outlives the lock: the writing works from this copy and
  // does not keep other programs waiting.
  StoredCatalog catalog;
  {
    // Read while no program writes: no change is read half done.
    CatalogLock lock(drive, files->path(), drive.lockWaitSeconds);
    if (!lock.held()) return fail(streams, lockRefusal(*files));
    if (!readStoredCatalog(*files, catalog, StoredReach::Whole)) return fail(streams, dfeRefusal(*files));
  }
  // A backup without one letter's artists is no backup.
  for (const StoredLetter& letter : catalog.letters)
    if (letter.unreadable)
      return fail(streams, "the letter file " + drive.hostPath(filePath(files->path(), letter.name)) +
                               " cannot be read; nothing was exported");
  // Filtered only after the check above, so an unreadable letter file stops even an export of one
  // artist from another letter.
  filterArtists(catalog, filter);
  ProgressBar progress(barStream(streams), streams.errIsTerminal, catalog.order.size(), "exporting", 2000);
  std::vector<std::pair<int, int>> overFull;
  if (output.empty()) {
    // Rows go to the unfiltered stream when there is one, since VisibleOutput would rewrite
    // control bytes inside the exported data.
    if (!exportCatalog(catalog, format, streams.rows ? *streams.rows : streams.out, progress, filter.album, &overFull))
      return fail(streams, "could not write the output");
  } else {
    // The file is whole or not there: written beside it, then renamed.
    std::string partial = output + ".part";
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    bool written = file && exportCatalog(catalog, format, file, progress, filter.album, &overFull);
    // Closing flushes the last buffered bytes, so a full disk may show only now; fail() must be
    // asked after it and before the rename.
    file.close();
    // The tests run left to right: the partial file takes the output's name only if it was written
    // and closed without error.
    if (!written || file.fail() || !placeNamedOutput(partial, output)) {
      std::remove(partial.c_str());
      return fail(streams, "could not write " + output);
    }
  }
  // All the files hold is exported; what the programs would not show is named.
  std::vector<std::string> notes = exportNotes(*files, catalog, overFull);
  for (const std::string& note : notes) streams.err << kTool << note << '\n';
  // Notes do not undo the export: the output is complete, and only the status tells that something
  // was reported.
  return notes.empty() ? kDone : kReported;
}

// A folder of music files: one song per file, from its tags.
int runMusicImport(Drive& drive, const std::string& folder, bool fromFolders, bool dryRun,
                   ToolStreams& streams) {
  // Asked first, so a build without TagLib refuses before it opens the catalog or walks the
  // folder.
  if (!buildReadsMusicFiles())
    return fail(streams, std::string("this build reads no music files: install ") + kTagLibPackage +
                             " (TagLib) and build again");
  Settings settings;
  std::optional<CatalogFiles> files = openToolCatalog(drive, streams, settings);
  if (!files) return kFailed;
  // Read before the lock is taken: a large folder takes a while.
  MusicFolder music = readMusicFolder(folder, fromFolders, barStream(streams), streams.errIsTerminal);
  if (!music.error.empty()) return fail(streams, music.error);
  // With dryRun the same call only works out the result, which is reported in the same way.
  ImportResult result = importRows(*files, settings.programPath, music.rows, dryRun);
  if (!result.error.empty()) return fail(streams, result.error);
  return reportMusicImport(music, result, streams.out, streams.err);
}

// Imports a FILE of rows, or hands a FOLDER to runMusicImport. Which it is shows only once all
// options are parsed, so options that do not fit the kind are refused after the loop.
int runImport(Drive& drive, const std::vector<std::string>& args, ToolStreams& streams) {
  ImportFormat format = ImportFormat::Unknown;
  char separator = 0;  // told from the header
  std::string input;
  bool dryRun = false;
  bool fromFolders = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--format" && i + 1 < args.size()) {
      const std::string& name = args[++i];
      format = name == "csv" ? ImportFormat::Csv : name == "json" ? ImportFormat::Json
               : name == "discogs" ? ImportFormat::Discogs : ImportFormat::Unknown;
      if (format == ImportFormat::Unknown)
        return usageError(streams, "import", "unknown format " + name + " (import reads csv, json or discogs)");
    } else if (args[i] == "--delimiter" && i + 1 < args.size()) {
      const std::string& name = args[++i];
      std::optional<char> named = namedSeparator(name);
      if (!named) return usageError(streams, "import", "unknown delimiter " + name + " (give , ; or tab)");
      separator = *named;
    } else if (args[i] == "--dry-run") {
      dryRun = true;
    } else if (args[i] == "--from-folders") {
      fromFolders = true;
    } else if (input.empty() && (args[i] == "-" || args[i].rfind("-", 0) != 0)) {
      // The first argument that does not begin with a dash is the input, and so is "-" alone. A
      // second name finds input filled and is refused.
      input = args[i];
    } else {
      return usageError(streams, "import", "import does not take " + args[i]);
    }
  }
  if (input.empty()) return usageError(streams, "import", "import needs a FILE (- for standard input)");
  // "-" is taken as standard input before the drive is asked, even if a folder has that name.
  if (input != "-" && isFolder(input)) {
    if (format != ImportFormat::Unknown)
      return usageError(streams, "import", "--format is for a FILE; a folder's music files are read by their tags");
    return runMusicImport(drive, input, fromFolders, dryRun, streams);
  }
  if (fromFolders) return usageError(streams, "import", "--from-folders is for a FOLDER of music files");
  NamedInput read = readInput(input, streams.in);
  if (!read.bytes) return fail(streams, "cannot read " + input + (read.whyNot.empty() ? "" : ": " + read.whyNot));
  // Refers into read, which must therefore live as long as text is used.
  const std::string& text = *read.bytes;
  // A format given by --format is not questioned; detection runs only without one, with separator
  // still 0 unless --delimiter set it.
  if (format == ImportFormat::Unknown) format = detectFormat(text, separator);
  if (format == ImportFormat::Unknown)
    return fail(streams, input + ": the format is not known from its first line; give --format");
  // The rows are set up before the catalog is opened, so an input that is refused as a whole
  // leaves the drive untouched.
  RowSource rows(text, format, separator);
  if (!rows.error().empty()) return fail(streams, input + ": " + rows.error());
  Settings settings;
  std::optional<CatalogFiles> files = openToolCatalog(drive, streams, settings);
  if (!files) return kFailed;
  // 4 << 20 is 4194304, so the bar appears only from that many units of rows.size(), not from the
  // default 200000.
  ProgressBar progress(barStream(streams), streams.errIsTerminal, rows.size(), "importing", 4 << 20);
  ImportResult result = importRows(*files, settings.programPath, rows, dryRun, progress);
  if (!result.error.empty()) return fail(streams, result.error);
  for (const Refusal& refusal : result.refused) streams.err << input << ':' << refusal.line << ": " << refusal.reason << '\n';
  streams.out << importSummary(result) << '\n';
  return result.refused.empty() ? kDone : kReported;
}

int runCheck(Drive& drive, const std::vector<std::string>& args, ToolStreams& streams) {
  bool repair = false;
  for (const std::string& arg : args) {
    if (arg != "--repair") return usageError(streams, "check", "check does not take " + arg);
    repair = true;
  }
  Settings settings;
  Leftovers leftovers;
  // Passing leftovers also keeps openToolCatalog from printing its own notes, so they are not told
  // twice.
  std::optional<CatalogFiles> files = openToolCatalog(drive, streams, settings, &leftovers);
  if (!files) return kFailed;
  CheckResult result = checkCatalog(*files, settings.programPath, leftovers, repair);
  if (!result.error.empty()) return fail(streams, result.error);
  // A finding quotes catalog text, code page 437, shown as the screens show it.
  for (const Finding& finding : result.findings) {
    std::string text;
    appendAsUtf8(text, finding.text);
    streams.out << finding.file << ':' << finding.line << ": " << text << (finding.mended ? " (repaired)" : "") << '\n';
  }
  // After a repair, only what is still there counts.
  for (const Finding& finding : result.findings)
    if (!repair || !(finding.mended || finding.putRight)) return kReported;
  // Reached without findings or, with --repair, when each one was mended or put right. Without
  // --repair a single finding gives kReported.
  return kDone;
}

// Looks at every argument, values included, and runs before the command parses them: "export --bad
// -h" shows the help, not an error.
bool wantsHelp(const std::vector<std::string>& args) {
  for (const std::string& arg : args)
    if (arg == "--help" || arg == "-h") return true;
  return false;
}

int runCommand(Drive& drive, const std::vector<std::string>& args, ToolStreams& streams) {
  if (args.empty()) return usageError(streams, "", "a command is needed");
  const std::string& command = args[0];
  std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "--version") {
    streams.out << kToolVersion << '\n';
    return kDone;
  }
  if (command == "--help" || command == "-h" || command == "help") {
    // "help import" shows the import usage; a name usageText does not know gets the tool's usage.
    streams.out << usageText(rest.empty() ? "" : rest[0]);
    return kDone;
  }
  // Refused before help is looked for, so an unknown command with --help is still an error. It
  // also leaves check as the only case for the last return.
  if (command != "export" && command != "import" && command != "check")
    return usageError(streams, "", "no command " + command);
  if (wantsHelp(rest)) {
    streams.out << usageText(command);
    return kDone;
  }
  if (command == "export") return runExport(drive, rest, streams);
  if (command == "import") return runImport(drive, rest, streams);
  return runCheck(drive, rest, streams);
}

}  // namespace

// Every byte the tool writes, on both streams, passes one filter.
int runCatalogTool(Drive& drive, const std::vector<std::string>& args, ToolStreams& streams) {
  VisibleOutput out(streams.out);
  VisibleOutput err(streams.err);
  // Messages use the filtered streams; the last two members are the unfiltered ones, for the
  // progress bar and the exported rows. out and err outlive runCommand and write any bytes they
  // still hold when they are destroyed on return.
  ToolStreams visible{streams.in, out.stream(), err.stream(), streams.errIsTerminal, &streams.err, &streams.out};
  return runCommand(drive, args, visible);
}

}  // namespace melvo
