#include "cli/CliCommands.h"

#include "cli/AnalysisCommands.h"
#include "cli/CopyCommand.h"
#include "cli/PlotCommands.h"
#include "cli/PrintCommand.h"
#include "document/Version.h"

namespace {

const char *const kUsage =
    "Usage:\n"
    "  nimbora-cli trace DOCUMENT [--data-dir DIR] [--erase]\n"
    "  nimbora-cli check DOCUMENT [--data-dir DIR] [--all]\n"
    "  nimbora-cli render DOCUMENT -o OUTPUT [--data-dir DIR]\n"
    "  nimbora-cli copy SOURCE DEST\n"
    "  nimbora-cli print DOCUMENT -o OUTPUT.pdf [--what all|stations|ships|fishery|memo|map]\n"
    "                  [--data-dir DIR]\n"
    "  nimbora-cli analyse DOCUMENT [--data-dir DIR] [-o OUTPUT]\n"
    "  nimbora-cli check-map DOCUMENT [--data-dir DIR] [--json]\n"
    "  nimbora-cli --help | --version\n"
    "\n"
    "Commands:\n"
    "  trace      run the plot pass on a recording canvas and print every drawing operation\n"
    "  check      validate the document as the plot pass does (--all lists every invalid value)\n"
    "  render     draw the map of the document into a .png or .pdf file\n"
    "  copy       write SOURCE to DEST as Save As does, with its companion picture\n"
    "  print      write the pages the print commands print into a PDF file (--what: which\n"
    "             sheets; all is every sheet and the memo; map is the map window on white)\n"
    "  analyse    analyse the sea-level pressure and print it as JSON (with -o: draw the map\n"
    "             with the suggested isobars and the highs and lows into a .png or .pdf file)\n"
    "  check-map  check the hand-drawn isobars and the winds against the observations\n"
    "\n"
    "Options:\n"
    "  --data-dir DIR  take JAPANMAP.DAT and OBSV_PT2.DAT from DIR\n"
    "  --erase         trace the pass in erase mode\n"
    "  --all           list every invalid value\n"
    "  -o OUTPUT       the image (.png or .pdf) or the pages (.pdf) to write\n"
    "  --what WHAT     what print prints: all, stations, ships, fishery, memo or map\n"
    "  --json          check-map: one JSON object instead of lines\n"
    "\n"
    "Exit status: 0 done, 1 the plot stopped at an invalid value (analyse: fewer than 3 usable\n"
    "observations; check-map: findings or no isobars), 2 unusable arguments or files.\n";

int UsageError(QTextStream &err, const QString &reason)
{
    err << "nimbora-cli: " << reason << "\n" << QString::fromLatin1(kUsage);
    return kExitUnusable;
}

} // namespace

int RunCli(const QStringList &args, const QString &dataFolder, QTextStream &out, QTextStream &err)
{
    if (args.isEmpty())
        return UsageError(err, QStringLiteral("no command given"));

    const QString &command = args.first();
    const QStringList rest = args.mid(1);

    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        if (!rest.isEmpty())
            return UsageError(err, QStringLiteral("--help takes no arguments"));
        out << QString::fromLatin1(kUsage);
        return kExitOk;
    }
    if (command == QLatin1String("--version")) {
        if (!rest.isEmpty())
            return UsageError(err, QStringLiteral("--version takes no arguments"));
        out << "nimbora-cli " << VersionText() << "\n";
        return kExitOk;
    }
    if (command == QLatin1String("copy")) {
        if (rest.size() != 2)
            return UsageError(err, QStringLiteral("copy needs SOURCE and DEST"));
        return RunCopy(rest.at(0), rest.at(1), err);
    }
    if (command == QLatin1String("trace"))
        return RunTrace(rest, dataFolder, out, err);
    if (command == QLatin1String("check"))
        return RunCheck(rest, dataFolder, out, err);
    if (command == QLatin1String("render"))
        return RunRender(rest, dataFolder, out, err);
    if (command == QLatin1String("print"))
        return RunPrint(rest, dataFolder, out, err);
    if (command == QLatin1String("analyse"))
        return RunAnalyse(rest, dataFolder, out, err);
    if (command == QLatin1String("check-map"))
        return RunCheckMap(rest, dataFolder, out, err);
    return UsageError(err, QStringLiteral("unknown command %1").arg(command));
}
