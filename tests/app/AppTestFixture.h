#pragma once

#include "document/Workspace.h"
#include "services/AppContext.h"
#include "support/ScriptedPrompts.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

// A fresh program state for one test: work and data folders in a temporary folder,
// scripted prompts, and the settings store in a temporary folder of its own.
struct AppTestFixture
{
    QTemporaryDir dir;
    Workspace workspace{Folders(dir.path() + QStringLiteral("/data"), dir.path() + QStringLiteral("/work"))};
    ScriptedPrompts prompts;
    AppContext ctx{workspace, prompts};

    // Points QSettings at settingsFolder for the whole test program and empties it.
    static void UseSettingsFolder(const QString &settingsFolder)
    {
        QCoreApplication::setOrganizationName(QStringLiteral("NimboraTest"));
        QCoreApplication::setApplicationName(QStringLiteral("NimboraTest"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder);
        ClearSettings();
    }

    static void ClearSettings()
    {
        QSettings settings;
        settings.clear();
        settings.sync();
        QFile::remove(settings.fileName());
    }

    // The settings file as bytes (empty when there is none).
    static QByteArray SettingsBytes()
    {
        QFile file(QSettings().fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void StorePlacement(const QString &left, const QString &top, const QString &width, const QString &height)
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("Settings"));
        settings.setValue(QStringLiteral("MainLeft"), left);
        settings.setValue(QStringLiteral("MainTop"), top);
        settings.setValue(QStringLiteral("MainWidth"), width);
        settings.setValue(QStringLiteral("MainHeight"), height);
    }
};
