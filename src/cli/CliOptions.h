#pragma once

#include <QString>
#include <QStringList>

// The words after a nimbora-cli command: DOCUMENT and the options, in any order.
struct CliOptions
{
    // Which options a command takes besides --data-dir.
    struct Allowed
    {
        bool erase = false;          // --erase
        bool all = false;            // --all
        bool output = false;         // -o OUTPUT, then required
        bool what = false;           // --what WHAT
        bool json = false;           // --json
        bool optionalOutput = false; // -o OUTPUT, not required
    };

    QString document;
    QString dataDir; // the installed data folder unless --data-dir names another
    QString output;
    QString what = QStringLiteral("all");
    bool erase = false;
    bool all = false;
    bool json = false;
    QString error; // set when the arguments cannot be used

    static CliOptions Parse(const QStringList &args, const QString &dataFolder, Allowed allowed);
};
