/*
 * Holds the help texts as string literals and picks one by the command's name. runCommand prints
 * them for --help, -h and help, on standard output and with status kDone. They repeat by hand the
 * options, defaults and exit statuses that the run functions carry out, so a change to the parsing
 * there needs the same change here. Usage errors do not print these texts but name the command
 * that shows them.
 */
#include "catalog_tool/usage.h"

namespace melvo {

// The pointer is to a literal that lasts as long as the program, so nobody frees it. Each text
// ends in a line end, and the caller adds none.
const char* usageText(const std::string& command) {
  // Neighbouring literals are joined into one string without a separator, so each line needs its
  // own \n.
  if (command == "export")
    return "usage: melvo-catalog export [--format csv|json] [-o FILE]\n"
           "                            [--artist NAME]... [--letter L] [--album TITLE]\n"
           "\n"
           "Writes the catalog out, artists in the order of the artist list, in UTF-8.\n"
           "  --format csv   RFC 4180 with the header artist_main,artist_second,album,song:\n"
           "                 one row per song, then one per album without songs (the default)\n"
           "  --format json  {\"format\": \"melvo-catalog\", \"version\": 1, \"artists\": [...]}\n"
           "  -o FILE        write to FILE instead of standard output\n"
           "  --artist NAME  only this artist, named as typed in katlog (ZAPPA, FRANK or\n"
           "                 FRANK  ZAPPA); may be given again for more artists\n"
           "  --letter L     only the artists whose main name begins with L\n"
           "  --album TITLE  only the songs of the albums of this title, by any artist\n";
  // The two forms take different options: runImport refuses --format for a folder and
  // --from-folders for a file, and both accept --dry-run.
  if (command == "import")
    return "usage: melvo-catalog import FILE [--format csv|json|discogs] [--dry-run]\n"
           "                            [--delimiter , | ; | tab]\n"
           "       melvo-catalog import FOLDER [--from-folders] [--dry-run]\n"
           "\n"
           "Merges FILE (- for standard input) into the catalog as one change: new artists,\n"
           "albums and songs are added, each changed artist is written as katlog writes it.\n"
           "Names and titles are taken in upper case. A row that cannot be taken is refused\n"
           "and shown on standard error as FILE:LINE: reason.\n"
           "  --format csv      the export's CSV (artist_main,artist_second,album,song)\n"
           "  --format json     the export's JSON\n"
           "  --format discogs  a Discogs collection export: each row an album (Artist, Title)\n"
           "                    Without --format the file's first line or byte tells.\n"
           "  --delimiter D     the CSV separator: , ; or tab (without it, the header tells)\n"
           "  --dry-run         report what would be added and refused; change nothing\n"
           "\n"
           "A FOLDER is searched for music files (MP3, FLAC, Ogg, Opus, M4A, WMA, APE, WAV,\n"
           "AIFF and the like; hidden folders and links out of it passed over), each one a\n"
           "song of its album under its track artist, from its tags. A file that cannot be\n"
           "taken is shown as PATH: reason.\n"
           "  --from-folders    a file without a title, album or artist tag takes it from\n"
           "                    its name, its folder and the folder above\n";
  // The statuses told for --repair follow the last loop of runCheck, where mended findings no
  // longer count.
  if (command == "check")
    return "usage: melvo-catalog check [--repair]\n"
           "\n"
           "Reads the whole catalog as the programs do and reports, as FILE:LINE: finding,\n"
           "what they would misread or could not find.\n"
           "  --repair  makes the safe mends (line ends, DFE lines missing, repeated or in\n"
           "            lower case, upper case, exact duplicates merged, a block moved to\n"
           "            its own letter file, a last line completed, leftovers removed) as\n"
           "            one change, prints each, and never drops a song, album or artist;\n"
           "            it exits 0 when every finding was mended, 2 when some remain\n";
  // Reached by the empty name and by any name not matched above, so the result is never null. The
  // statuses listed at its end must agree with kDone, kReported and kFailed.
  return "usage: melvo-catalog COMMAND [OPTIONS]\n"
         "\n"
         "Export, import and check the MELVO catalog of the drive MELVO_DRIVE names\n"
         "(the files path of its \\CUSTOM.MLV).\n"
         "\n"
         "Commands:\n"
         "  export [--format csv|json] [-o FILE]\n"
         "         [--artist NAME]... [--letter L] [--album TITLE]\n"
         "  import FILE [--format csv|json|discogs] [--delimiter , | ; | tab] [--dry-run]\n"
         "  import FOLDER [--from-folders] [--dry-run]\n"
         "  check [--repair]\n"
         "  --version (the version of melvo-catalog)\n"
         "\n"
         "melvo-catalog COMMAND --help shows what a command does.\n"
         "Exit status: 0 done with nothing to report, 2 done but rows refused or findings\n"
         "reported (after check --repair: left unmended), 1 nothing changed because of\n"
         "an error.\n";
}

}  // namespace melvo
