#include "cli/CliOptions.h"

CliOptions CliOptions::Parse(const QStringList &args, const QString &dataFolder, Allowed allowed)
{
    CliOptions o;
    o.dataDir = dataFolder;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        const bool output = (allowed.output || allowed.optionalOutput) && a == QLatin1String("-o");
        const bool what = allowed.what && a == QLatin1String("--what");
        if (a == QLatin1String("--data-dir") || output || what) {
            if (i + 1 >= args.size()) {
                o.error = QStringLiteral("%1 needs a value").arg(a);
                return o;
            }
            (output ? o.output : what ? o.what : o.dataDir) = args.at(++i);
        } else if (allowed.erase && a == QLatin1String("--erase")) {
            o.erase = true;
        } else if (allowed.all && a == QLatin1String("--all")) {
            o.all = true;
        } else if (allowed.json && a == QLatin1String("--json")) {
            o.json = true;
        } else if (a.startsWith(u'-') && a.size() > 1) {
            o.error = QStringLiteral("unknown option %1").arg(a);
            return o;
        } else if (o.document.isEmpty()) {
            o.document = a;
        } else {
            o.error = QStringLiteral("unexpected argument %1").arg(a);
            return o;
        }
    }
    if (o.document.isEmpty())
        o.error = QStringLiteral("no DOCUMENT given");
    else if (allowed.output && o.output.isEmpty())
        o.error = QStringLiteral("no -o OUTPUT given");
    return o;
}
