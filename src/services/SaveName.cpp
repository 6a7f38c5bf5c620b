/*
 * Checks and completes a name from the save dialog by looking only at its last path part, so dots
 * or wildcards in folder names do not count.
 */
#include "services/SaveName.h"

#include <QFileInfo>

QString SaveName::Refusal(const QString &chosen)
{
    const QString name = QFileInfo(chosen).fileName();
    if (!name.contains(u'*') && !name.contains(u'?'))
        return {};
    // Worded as the writer's other refusals of a name.
    return QStringLiteral("「%1」には保存できません。ファイル名に「*」や「?」は使えません。"
                          "別のファイル名を指定してください。")
        .arg(name);
}

QString SaveName::DocumentPath(const QString &chosen)
{
    const QString name = QFileInfo(chosen).fileName();
    // "dir/report" becomes "dir/report.nbf"; "dir/report.txt" and a name ending in a separator
    // stay as given.
    if (name.isEmpty() || name.contains(u'.'))
        return chosen;
    return chosen + QStringLiteral(".nbf");
}
