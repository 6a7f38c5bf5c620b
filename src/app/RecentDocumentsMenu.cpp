#include "app/RecentDocumentsMenu.h"

#include "app/FileCommands.h"
#include "services/RecentDocuments.h"

#include <QAction>
#include <QDir>
#include <QFontMetrics>
#include <QMenu>

namespace {
// Wide enough for a document in a folder a few levels down; longer paths lose their middle.
constexpr int kPathWidthPixels = 480;
} // namespace

RecentDocumentsMenu::RecentDocumentsMenu(QMenu &menu, FileCommands &files)
    : QObject(&menu), m_menu(menu), m_files(files)
{
    m_menu.setToolTipsVisible(true);
    connect(&m_menu, &QMenu::aboutToShow, this, &RecentDocumentsMenu::Rebuild);
}

QString RecentDocumentsMenu::EmptyText()
{
    return QStringLiteral("（なし）");
}

void RecentDocumentsMenu::Rebuild()
{
    m_menu.clear();
    const QStringList paths = RecentDocuments::List();
    if (paths.isEmpty()) {
        QAction *none = m_menu.addAction(EmptyText());
        none->setObjectName(QStringLiteral("mnuFileRecentNone"));
        none->setEnabled(false);
        return;
    }
    const QFontMetrics metrics(m_menu.font());
    int number = 0;
    for (const QString &path : paths) {
        ++number;
        const QString shown = QDir::toNativeSeparators(path);
        QString elided = metrics.elidedText(shown, Qt::ElideMiddle, kPathWidthPixels);
        elided.replace(u'&', QStringLiteral("&&")); // an "&" in a path is no access key
        QAction *action = m_menu.addAction(QStringLiteral("&%1 ").arg(number) + elided);
        action->setObjectName(QStringLiteral("mnuFileRecent_%1").arg(number));
        action->setToolTip(shown);
        connect(action, &QAction::triggered, this, [this, path] { m_files.OpenRecent(path); });
    }
}
