#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <functional>

struct AppContext;
class MainWindow;
class QAction;
class QWidget;
class ScriptedPrompts;

// One action of a soak run and what it may have changed.
struct SoakAction
{
    enum class Document { Kept, Emptied, Opened };
    enum class Answer { NotAsked, Yes, No, Cancel };

    QString what;                       // the action as a reader can repeat it
    QString edited;                     // the document window whose shown contents the action may change, if any
    Document document = Document::Kept; // what the command does to the document if it goes on
    Answer question = Answer::NotAsked; // the answer to the save question
    bool replacesPicture = false;       // the command goes on to make the work picture blank
    QString openedFile;                 // Document::Opened: the file that was read
    QString savedFile;                  // a save into this file was asked for (Save, Save As, a save question)
    QByteArray savedFileBefore;         // its bytes before the action (empty when there was none)
};

// Drives the real main window and its child windows with random user actions, chosen and
// carried out from a seed: menu commands and the window list, keypad buttons, keys into
// whatever has the focus, clicks on grid cells, typing into the header fields and the
// memo, strokes, tools, stamps, undo and redo on the map, and the file commands with
// their questions and dialogs answered through the scripted prompts. Only what a user
// could reach is done: a menu item only while it and its menus are enabled.
class SoakDriver
{
public:
    // documentNames: the file names Save As and the save questions choose among (some may
    // be refused on purpose); they are also what Open offers once they exist.
    SoakDriver(MainWindow &main, AppContext &ctx, ScriptedPrompts &prompts, quint32 seed,
               const QStringList &documentNames);
    ~SoakDriver();

    SoakAction Step();

    // Characters typed on purpose that the document file cannot carry.
    static const QString &UnsavableCharacters();

private:
    struct Choice
    {
        double weight;
        std::function<void(SoakAction &)> run;
    };

    int Pick(int n) { return int(m_rng.bounded(quint32(n))); }
    bool Chance(double p) { return m_rng.generateDouble() < p; }
    template <typename T> const T &OneOf(const QList<T> &items) { return items.at(Pick(int(items.size()))); }

    QString ActiveWindow() const;
    QWidget *ActiveWidget() const;
    QWidget *KeyTarget() const;
    bool Reachable(const QString &item) const;
    void Trigger(const QString &item, SoakAction &a);
    QString RandomText();
    void AnswerSaveQuestion(SoakAction &a);
    QString PickDocumentName();
    void NoteSaveTarget(SoakAction &a, const QString &file);
    // Runs a menu command that may ask the save question (asks) and then the open dialog
    // (openFile not null), with the answers queued in that order.
    void RunWithQuestion(SoakAction &a, const QString &item, bool asks, const QString &openFile);
    bool DocumentMenusEnabled() const;

    void AddWindowChoices(QList<Choice> &choices);
    void AddSheetChoices(QList<Choice> &choices, const QString &sheet);
    void AddMemoChoices(QList<Choice> &choices);
    void AddMapChoices(QList<Choice> &choices);
    void AddFileChoices(QList<Choice> &choices);

    void PickFromWindowList(SoakAction &a);
    void ClickKeypad(SoakAction &a);
    void PressGridKey(SoakAction &a);
    void ClickCell(SoakAction &a, QWidget *sheet);
    void ClickOtherWindow(SoakAction &a);
    void TypeHeaderField(SoakAction &a);
    void TypeMemo(SoakAction &a);
    void MemoKeys(SoakAction &a);
    void Stroke(SoakAction &a);
    void StampValue(SoakAction &a);
    void MapKeys(SoakAction &a);
    void Save(SoakAction &a);
    void SaveAs(SoakAction &a);
    void New(SoakAction &a);
    void Open(SoakAction &a);
    void Close(SoakAction &a);

    MainWindow &m_main;
    AppContext &m_ctx;
    ScriptedPrompts &m_prompts;
    QRandomGenerator m_rng;
    QStringList m_documentNames;
};
