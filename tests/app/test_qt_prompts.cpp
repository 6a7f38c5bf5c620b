// The real prompts: the Qt dialogs they show, answered the way a user would.
#include "app/QtPrompts.h"
#include "services/PromptTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace Qt::StringLiterals;

namespace {
// Runs handle on the next modal dialog once it is up (the dialog's exec() blocks the test).
template <typename Dialog> void whenShown(std::function<void(Dialog *)> handle)
{
    // The timer has no parent and deletes itself once the dialog is found; it polls every 10 ms
    // because the dialog's exec() blocks the caller while still running timer events.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, handle] {
        // Any other modal widget on top is skipped, so the handler waits until a dialog of the
        // requested type is the active modal one.
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            // The timer stops before handle runs, because the handler's own waits process events
            // and would otherwise fire the timer again and call handle twice.
            timer->stop();
            timer->deleteLater();
            handle(dialog);
            // A failed handler must not leave the test waiting on the dialog. (Buttons chosen
            // by their access key click a moment later.)
            if (!QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 2000)) {
                // Records the failure, then rejects the dialog so that its exec() returns and the
                // test does not hang.
                QTest::qFail("the dialog was left open", __FILE__, __LINE__);
                dialog->reject();
            }
        }
    });
    timer->start();
}

// Waits until the dialog has read its folder: until then, its own updates may still
// rewrite the name box.
bool settled(QFileDialog *dialog)
{
    // Finds the dialog's own file system model; without it, as with a dialog that has no such
    // child, the folder cannot be waited on and this gives false.
    auto *model = dialog->findChild<QFileSystemModel *>();
    if (!model)
        return false;
    const QModelIndex folder = model->index(dialog->directory().absolutePath());
    // The folder has been read once its index is valid and the model has nothing more to fetch for
    // it, waited for at most five seconds.
    const bool loaded = QTest::qWaitFor([&] { return folder.isValid() && !model->canFetchMore(folder); }, 5000);
    // A short extra wait lets updates already queued by the dialog land before the name box is
    // used.
    QTest::qWait(50);
    return loaded;
}

// Types name into the name box and presses the dialog's Save or Open button.
bool enterName(QFileDialog *dialog, const QString &name)
{
    // The name box and button box are found by the object names of Qt's own file dialog widgets;
    // either one missing makes this give false.
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    if (!edit || !buttons || !settled(dialog))
        return false;
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, name);
    // In save mode the button to press is Save; in every other mode it is Open.
    QPushButton *accept = buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                          : QDialogButtonBox::Open);
    // The button is enabled asynchronously after typing, so this waits up to two seconds for the
    // exact name and an enabled button, and gives false if either never comes.
    if (!accept || !QTest::qWaitFor([&] { return edit->text() == name && accept->isEnabled(); }, 2000))
        return false;
    QTest::mouseClick(accept, Qt::LeftButton);
    return true;
}
} // namespace

class TestQtPrompts : public QObject
{
    Q_OBJECT
private slots:
    void saveQuestion_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        // Return takes the default button Yes, N is the access key of the No button, and Escape
        // gives Cancel.
        QTest::newRow("Enter takes Yes") << int(Qt::Key_Return) << int(Prompts::Answer::Yes);
        QTest::newRow("N") << int(Qt::Key_N) << int(Prompts::Answer::No);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Prompts::Answer::Cancel);
    }
    void saveQuestion()
    {
        QFETCH(int, key);
        QFETCH(int, answer);
        QString text, title, yes, no, cancel;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // Everything about the box is read before the key is pressed, because the key closes the
        // box.
        whenShown<QMessageBox>([&](QMessageBox *box) {
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            yes = box->button(QMessageBox::Yes)->text();
            no = box->button(QMessageBox::No)->text();
            cancel = box->button(QMessageBox::Cancel)->text();
            QTest::keyClick(box, Qt::Key(key));
        });
        QtPrompts prompts;
        const Prompts::Answer got =
            prompts.AskYesNoCancel(nullptr, PromptTexts::kSaveQuestion, PromptTexts::kSaveQuestionTitle);
        QCOMPARE(int(got), answer);
        QCOMPARE(text, u"現在のファイルを保存しますか。"_s);
        QCOMPARE(title, u"ファイルの保存確認"_s);
        QCOMPARE(icon, QMessageBox::Question);
        // Yes and No carry access keys; Cancel has none.
        QCOMPARE((QStringList{yes, no, cancel}), (QStringList{u"はい(&Y)"_s, u"いいえ(&N)"_s, u"キャンセル"_s}));
    }

    void errorMessage()
    {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        whenShown<QMessageBox>([&](QMessageBox *box) {
            icon = box->icon();
            title = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        });
        QtPrompts prompts;
        // The Exclamation icon must show as a Qt warning box.
        prompts.ShowMessage(nullptr, u"x"_s, PromptTexts::kErrorTitle, Prompts::Icon::Exclamation);
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(title, u"エラーメッセージ"_s);
    }

    // A bare name gets the document suffix, before the dialog asks whether to replace a file
    // of that name; a name with another suffix is kept as typed.
    void saveDialogAddsTheSuffixToABareName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("saved");
        QTest::newRow("bare name") << u"plain"_s << false << u"plain.nbf"_s;
        // With the suffixed file already present, the replace question must name plain.nbf, which
        // shows the suffix was added before the dialog checked for an existing file.
        QTest::newRow("bare name of a document that is there") << u"plain"_s << true << u"plain.nbf"_s;
        QTest::newRow("another suffix") << u"report.txt"_s << false << u"report.txt"_s;
    }
    void saveDialogAddsTheSuffixToABareName()
    {
        QFETCH(QString, typed);
        QFETCH(bool, exists);
        QFETCH(QString, saved);
        QTemporaryDir dir;
        if (exists) {
            // An empty file under the final name is enough for the dialog to ask whether to
            // replace it.
            QFile file(dir.filePath(saved));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QString folder, nameBox, filter, replaceQuestion;
        QStringList filters;
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
        whenShown<QFileDialog>([&](QFileDialog *dialog) {
            folder = dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            filter = dialog->selectedNameFilter();
            mode = dialog->acceptMode();
            auto *edit = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
            QVERIFY(edit);
            QVERIFY(settled(dialog));
            nameBox = edit->text();
            if (exists) {
                // This is registered before the name is entered, so the replace question, opened
                // while the file dialog is still up, gets answered with Yes.
                whenShown<QMessageBox>([&](QMessageBox *box) {
                    replaceQuestion = box->text();
                    box->button(QMessageBox::Yes)->click();
                });
            }
            // The outer timer has already stopped, so only the nested handler is waiting for the
            // next modal dialog.
            QVERIFY(enterName(dialog, typed));
        });
        QtPrompts prompts;
        const QString chosen =
            prompts.AskFileName(nullptr, {FileDialogRequest::Save, dir.path(), PromptTexts::kDocumentFilters,
                                          PromptTexts::kSavePreset, u"nbf"_s});
        QCOMPARE(folder, QDir(dir.path()).absolutePath());
        QCOMPARE(filters, (QStringList{u"Nimbora (*.nbf)"_s, u"すべてのﾌｧｲﾙ (*.*)"_s}));
        QCOMPARE(filter, u"Nimbora (*.nbf)"_s);
        QCOMPARE(mode, QFileDialog::AcceptSave);
        // Before anything is typed, the name box shows the preset.
        QCOMPARE(nameBox, u"*.nbf"_s);
        QCOMPARE(chosen, QDir(dir.path()).absoluteFilePath(saved));
        // The question text is only set when a replace question appeared, so it names the saved
        // file exactly when the file existed.
        QCOMPARE(replaceQuestion.contains(saved), exists);
    }

    void cancelledDialogGivesNoName()
    {
        QTemporaryDir dir;
        // Rejecting the dialog makes AskFileName give an empty string.
        whenShown<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
        QtPrompts prompts;
        QVERIFY(prompts
                    .AskFileName(nullptr, {FileDialogRequest::Save, dir.path(), PromptTexts::kDocumentFilters,
                                           PromptTexts::kSavePreset, u"nbf"_s})
                    .isEmpty());
    }

    void openDialogShowsTheNameChosenLast()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(u"first.nbf"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // An Open request with no preset and no suffix; the same prompts object serves both calls
        // below.
        const FileDialogRequest open{FileDialogRequest::Open, dir.path(), PromptTexts::kDocumentFilters, {}, {}};
        QtPrompts prompts;

        // The first call chooses first.nbf through the name box.
        whenShown<QFileDialog>([&](QFileDialog *dialog) { QVERIFY(enterName(dialog, u"first.nbf"_s)); });
        QCOMPARE(prompts.AskFileName(nullptr, open), dir.filePath(u"first.nbf"_s));

        QString nameBox;
        whenShown<QFileDialog>([&](QFileDialog *dialog) {
            auto *edit = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
            QVERIFY(edit && settled(dialog));
            // The name box is read before rejecting; the second call still gives no name.
            nameBox = edit->text();
            dialog->reject();
        });
        QVERIFY(prompts.AskFileName(nullptr, open).isEmpty());
        // The second dialog starts with the name chosen in the first call, kept by the prompts
        // object.
        QCOMPARE(nameBox, u"first.nbf"_s);
    }

    // Where there is no printer, print to a file: the dialog offers it after the printers
    // and writes a PDF. Page range and selection stay hidden, and so do collating and
    // reverse order, which every print job settles itself.
    void printDialogOffersAFile()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"print.pdf"_s);
        QString fileEntry;
        bool selectionShown = true, rangeShown = true;
        QStringList pageOrderShown;
        whenShown<QPrintDialog>([&](QPrintDialog *dialog) {

            // The printer list, file name box and button box of Qt's print dialog, found by their
            // object names.
            auto *printers = dialog->findChild<QComboBox *>(u"printers"_s);
            auto *fileName = dialog->findChild<QLineEdit *>(u"filename"_s);
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            QVERIFY(printers && fileName && buttons);
            // If a widget is not found, its flag stays true and the checks after the dialog fail.
            if (auto *selection = dialog->findChild<QWidget *>(u"printSelection"_s))
                selectionShown = !selection->isHidden(); // the options pane may be folded away
            if (auto *range = dialog->findChild<QWidget *>(u"gbPrintRange"_s))
                rangeShown = !range->isHidden();
            // The file entry is the last one in the printer list, after the printers.
            fileEntry = printers->itemText(printers->count() - 1);
            printers->setCurrentIndex(printers->count() - 1);
            // The file name box must be visible and enabled once the file entry is chosen.
            QVERIFY(fileName->isVisible() && fileName->isEnabled());
            fileName->setText(pdf);
            // After the change of printer, which sets the options up anew. The options pane
            // may be folded away: what counts is whether they would show.
            for (const QString &name : {u"collate"_s, u"reverse"_s, u"outputIcon"_s}) {
                // Each option must exist; isHidden is used rather than isVisible because the pane
                // holding them may be folded away.
                auto *widget = dialog->findChild<QWidget *>(name);
                QVERIFY2(widget, qPrintable(name));
                if (!widget->isHidden())
                    pageOrderShown << name;
            }
            buttons->button(QDialogButtonBox::Ok)->click();
        });
        QPrinter printer(QPrinter::HighResolution);
        QtPrompts prompts;
        // The accepted dialog gives 1.
        QCOMPARE(prompts.AskPrint(nullptr, printer), 1);
        QCOMPARE(fileEntry, QPrintDialog::tr("Print to File (PDF)"));
        QVERIFY(!selectionShown);
        QVERIFY(!rangeShown);
        QCOMPARE(pageOrderShown, QStringList());
        // The printer passed in carries the dialog's choice afterwards: PDF output to the typed
        // path.
        QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(printer.outputFileName(), pdf);
    }
};

QTEST_MAIN(TestQtPrompts)
#include "test_qt_prompts.moc"
