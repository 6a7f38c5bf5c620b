// The soak driver's file commands: Save, Save As, New, Open and Close, with the save
// question and the file dialogs answered through the scripted prompts.
#include "support/SoakDriver.h"

#include "app/MainWindow.h"
#include "document/CompanionPicture.h"
#include "document/Workspace.h"
#include "services/AppContext.h"
#include "services/SaveName.h"
#include "support/ScriptedPrompts.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {
// A missing or unreadable file gives empty bytes, which is how savedFileBefore means there was no
// file before the action.
QByteArray BytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Only the file name goes into the description, which keeps it short and free of folders.
QString FileName(const QString &path)
{
    return QFileInfo(path).fileName();
}
} // namespace

QString SoakDriver::PickDocumentName()
{
    // Some of these names may be refused on purpose when saved to.
    return OneOf(m_documentNames);
}

void SoakDriver::NoteSaveTarget(SoakAction &a, const QString &file)
{
    a.savedFile = file;
    // The bytes are taken before the action runs, so a test can compare them with the file
    // afterwards.
    a.savedFileBefore = BytesOf(file);
}

void SoakDriver::AnswerSaveQuestion(SoakAction &a)
{
    // One roll gives Yes below 0.5, No from 0.5 to 0.85, and Cancel above. A Yes also queues a
    // file name for the save dialog, and in 10 of 100 Yes answers that name is empty, which
    // cancels the dialog.
    const double roll = m_rng.generateDouble();
    if (roll < 0.5) {
        m_prompts.answers << Prompts::Answer::Yes;
        const QString name = Chance(0.1) ? QString() : PickDocumentName();
        m_prompts.fileNames << name;
        a.what += name.isEmpty() ? QStringLiteral(" [Yes, dialog cancelled]")
                                 : QStringLiteral(" [Yes, %1]").arg(FileName(name));
    } else if (roll < 0.85) {
        m_prompts.answers << Prompts::Answer::No;
        a.what += QStringLiteral(" [No]");
    } else {
        m_prompts.answers << Prompts::Answer::Cancel;
        a.what += QStringLiteral(" [Cancel]");
    }
}

void SoakDriver::AddFileChoices(QList<Choice> &choices)
{
    // Each file command is offered only while its menu item is reachable; Save weighs 3 and Close
    // 0.4.
    if (Reachable(QStringLiteral("mnuFileSave")))
        choices << Choice{3, [this](SoakAction &a) { Save(a); }};
    if (Reachable(QStringLiteral("mnuFileSaveAs")))
        choices << Choice{1.2, [this](SoakAction &a) { SaveAs(a); }};
    if (Reachable(QStringLiteral("mnuFileNew")))
        choices << Choice{0.5, [this](SoakAction &a) { New(a); }};
    if (Reachable(QStringLiteral("mnuFileOpen")))
        choices << Choice{1, [this](SoakAction &a) { Open(a); }};
    if (Reachable(QStringLiteral("mnuFileClose")))
        choices << Choice{0.4, [this](SoakAction &a) { Close(a); }};
}

void SoakDriver::Save(SoakAction &a)
{
    NoteSaveTarget(a, m_ctx.workspace.values.DocumentPath);
    // Half the time the save is sent as Ctrl+S to the focused widget, and then Reachable is not
    // checked.
    if (Chance(0.5)) {
        QWidget *target = KeyTarget();
        a.what = QStringLiteral("Ctrl+S into ") + target->objectName();
        QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
    } else {
        Trigger(QStringLiteral("mnuFileSave"), a);
    }
    a.what += QStringLiteral(" -> ") + FileName(a.savedFile);
}

void SoakDriver::SaveAs(SoakAction &a)
{
    // In 12 of 100 cases the name is empty and the dialog is cancelled, so no save target is
    // recorded.
    const QString name = Chance(0.12) ? QString() : PickDocumentName();
    m_prompts.fileNames << name;
    if (!name.isEmpty())
        NoteSaveTarget(a, SaveName::DocumentPath(name)); // a bare name is saved with ".nbf"
    Trigger(QStringLiteral("mnuFileSaveAs"), a);
    a.what += name.isEmpty() ? QStringLiteral(" [dialog cancelled]") : QStringLiteral(" [%1]").arg(FileName(name));
}

void SoakDriver::RunWithQuestion(SoakAction &a, const QString &item, bool asks, const QString &openFile)
{
    // The questions and dialogs are queued in the order the command asks them.
    if (asks)
        AnswerSaveQuestion(a);
    if (!openFile.isNull())
        m_prompts.fileNames << openFile;
    // Trigger appends to what, so the answers are set aside, the text is cleared, and the answers
    // are added back after the menu text, as in "menu mnuFileNew [No]".
    const QString answers = a.what;
    // The head of each queue is what the command will consume first.
    const bool yes = asks && m_prompts.answers.constFirst() == Prompts::Answer::Yes;
    // A Yes with a non-empty file name records the save target; a Yes whose dialog is cancelled
    // records none.
    if (yes && !m_prompts.fileNames.constFirst().isEmpty())
        NoteSaveTarget(a, SaveName::DocumentPath(m_prompts.fileNames.constFirst()));
    if (asks) {
        const Prompts::Answer answer = m_prompts.answers.constFirst();
        a.question = answer == Prompts::Answer::Yes  ? SoakAction::Answer::Yes
                     : answer == Prompts::Answer::No ? SoakAction::Answer::No
                                                     : SoakAction::Answer::Cancel;
    }
    a.what.clear();
    Trigger(item, a);
    a.what += answers;
}

bool SoakDriver::DocumentMenusEnabled() const
{
    // Returns true as soon as any of these four menus is enabled.
    for (const char *menu : {"mnuEdit", "mnuView", "Drawline", "mnuWindow"}) {
        if (m_main.MenuAction(QString::fromLatin1(menu))->isEnabled())
            return true;
    }
    return false;
}

void SoakDriver::New(SoakAction &a)
{
    a.document = SoakAction::Document::Emptied;
    RunWithQuestion(a, QStringLiteral("mnuFileNew"), !m_ctx.workspace.values.DocumentClosed, QString());
}

void SoakDriver::Open(SoakAction &a)
{
    QStringList existing;
    for (const QString &name : m_documentNames) {
        if (QFileInfo::exists(name))
            existing << name;
    }
    QString file = QStringLiteral(""); // not null: the open dialog is answered
    const double roll = m_rng.generateDouble();
    // When open documents exist: below 0.75 an existing document is opened, up to 0.85 its
    // picture, up to 0.93 a missing file, and otherwise the dialog is cancelled with the empty
    // name. When none exist, rolls below 0.93 give the missing file.
    if (roll < 0.75 && !existing.isEmpty())
        file = OneOf(existing);
    else if (roll < 0.85 && !existing.isEmpty())
        file = FormPicturePath(OneOf(existing)); // a picture is not a document
    else if (roll < 0.93)
        file = m_ctx.workspace.folders.DocumentFolder() + QStringLiteral("/missing.nbf");
    a.document = SoakAction::Document::Opened;
    a.openedFile = file;
    // The save question is expected only while a document is open and at least one of the document
    // menus is enabled.
    RunWithQuestion(a, QStringLiteral("mnuFileOpen"), !m_ctx.workspace.values.DocumentClosed && DocumentMenusEnabled(),
                    file);
    a.what += file.isEmpty() ? QStringLiteral(" open dialog cancelled") : QStringLiteral(" open ") + FileName(file);
}

void SoakDriver::Close(SoakAction &a)
{
    // Close always queues an answer to the save question.
    RunWithQuestion(a, QStringLiteral("mnuFileClose"), true, QString());
}
