// The listening aid through a real PulseAudio server (with_pulse.sh): what the player
// plays goes to a null sink, whose monitor is the default input, so that what is heard
// can be recorded and measured, and the recorder records it.
#include "app/AppTestFixture.h"

#include "app/AppWindows.h"
#include "app/MainWindow.h"
#include "audio/AudioTexts.h"
#include "audio/BulletinRecorder.h"
#include "audio/ListeningAid.h"
#include "audio/ListeningBar.h"
#include "audio/PlaybackEngine.h"
#include "audio/RecordingLoader.h"
#include "services/WindowNames.h"
#include "sheets/SheetGrid.h"

#include <QAction>
#include <QAudioSource>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <numbers>
#include <unistd.h>

namespace {
QString Fixture(const QString &name)
{
    return qEnvironmentVariable("NIMBORA_AUDIO_FIXTURES") + '/' + name;
}

// Records the default input (the null sink's monitor) as mono 16-bit samples.
class Capture
{
public:
    static constexpr int kRate = 48000;
    Capture()
    {
        QAudioFormat format;
        format.setSampleRate(kRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        const QAudioDevice input = QMediaDevices::defaultAudioInput();
        if (input.isNull())
            qFatal("no audio input: with_pulse.sh gives its null sink's monitor as one");
        m_source = std::make_unique<QAudioSource>(input, format);
        m_device = m_source->start();
        QObject::connect(m_device, &QIODevice::readyRead, [this] { m_bytes += m_device->readAll(); });
    }
    std::vector<double> Stop()
    {
        m_bytes += m_device->readAll();
        m_source->stop();
        std::vector<double> samples(static_cast<std::size_t>(m_bytes.size() / 2));
        const auto *data = reinterpret_cast<const qint16 *>(m_bytes.constData());
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = data[i] / 32768.0;
        return samples;
    }

private:
    std::unique_ptr<QAudioSource> m_source;
    QIODevice *m_device = nullptr;
    QByteArray m_bytes;
};

// The first and last sample louder than a quiet threshold: where sound was heard.
std::pair<std::size_t, std::size_t> SoundSpan(const std::vector<double> &samples)
{
    std::size_t first = samples.size(), last = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) > 0.05) {
            first = std::min(first, i);
            last = i;
        }
    }
    return {first, last};
}

// The strongest frequency (Hz, 1 Hz steps between 100 and 1500) of samples[from, from + n).
double DominantFrequency(const std::vector<double> &samples, std::size_t from, std::size_t n, int rate)
{
    double best = 0, bestPower = -1;
    for (int f = 100; f <= 1500; ++f) {
        // Goertzel: the power of one frequency.
        const double w = 2 * std::numbers::pi * f / rate;
        const double c = 2 * std::cos(w);
        double s1 = 0, s2 = 0;
        for (std::size_t i = from; i < from + n && i < samples.size(); ++i) {
            const double s0 = samples[i] + c * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
        if (power > bestPower) {
            bestPower = power;
            best = f;
        }
    }
    return best;
}

bool WaitLoaded(PlaybackEngine &player)
{
    return QTest::qWaitFor([&] { return player.IsLoaded() || !player.IsOpen(); }, 15000) && player.IsLoaded();
}

// A within tolerance of B, with both in the failure message.
#define COMPARE_NEAR(a, b, tolerance)                                                                                  \
    QVERIFY2(std::abs(double(a) - double(b)) <= double(tolerance),                                                     \
             qPrintable(QString("%1 is %2, expected %3 ± %4").arg(#a).arg(a).arg(b).arg(tolerance)))

// The real main window with the listening aid and the station sheet open, its grid focused.
struct ShownSheet
{
    AppTestFixture f;
    std::unique_ptr<MainWindow> main;
    ListeningAid *aid = nullptr;
    SheetGrid *grid = nullptr;
    QString marksFolder;

    explicit ShownSheet(const QString &marks = QString())
    {
        marksFolder = marks.isEmpty() ? f.dir.filePath("marks") : marks;
        f.ctx.AttachListeningAid = [this](QMainWindow &window) {
            aid = new ListeningAid(f.ctx, window, marksFolder);
        };
        QVERIFY(QDir().mkpath(f.workspace.folders.DocumentFolder()));
        RegisterAppWindows(f.ctx);
        main = std::make_unique<MainWindow>(f.ctx);
        main->resize(1200, 900);
        main->show();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        QWidget *sheet = main->ShowWindow(WindowNames::StationSheet());
        QVERIFY(sheet);
        grid = sheet->findChild<SheetGrid *>("Grid1");
        QVERIFY(grid);
        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());
    }

    QStringList Cells() const
    {
        QStringList cells;
        for (int r = 1; r <= grid->RowCount(); ++r)
            for (int c = 1; c <= grid->ColumnCount(); ++c)
                cells << grid->Text(r, c);
        return cells;
    }
};
} // namespace

class TestListening : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settingsDir;

private slots:
    void initTestCase()
    {
        AppTestFixture::UseSettingsFolder(m_settingsDir.path());
        QVERIFY2(!QMediaDevices::defaultAudioOutput().isNull(), "no audio output: is the test server running?");
    }

    // Play, pause (with its rewind), back and forward: the position moves as it should.
    void playPauseBackForward()
    {
        PlaybackEngine player;
        player.SetPauseRewindMs(2000);
        QCOMPARE(player.Open(Fixture("long.wav")), QString());
        QVERIFY(WaitLoaded(player));
        COMPARE_NEAR(player.Duration(), 30000, 20);
        QCOMPARE(player.Position(), 0);

        player.Play();
        QVERIFY(player.IsPlaying());
        // The null sink takes its first block at its own pace; from then on the recording's.
        QTRY_VERIFY_WITH_TIMEOUT(player.Position() > 300, 5000);
        const qint64 early = player.Position();
        QTest::qWait(2000);
        const qint64 heard = player.Position();
        COMPARE_NEAR(heard - early, 2000, 300); // the recording's own pace
        player.Pause();
        QVERIFY(!player.IsPlaying());
        const qint64 paused = player.Position();
        COMPARE_NEAR(paused, heard - 2000, 100); // 2 s before what was heard last
        QTest::qWait(500);
        QCOMPARE(player.Position(), paused); // stands still

        player.Skip(5000);
        QCOMPARE(player.Position(), paused + 5000);
        player.Skip(-5000);
        QCOMPARE(player.Position(), paused);
        player.Skip(-5000);
        QCOMPARE(player.Position(), 0); // not before the start

        player.Seek(10000);
        player.Play();
        QTest::qWait(1000);
        qint64 before = player.Position();
        player.Skip(5000); // while playing: heard from there at once
        COMPARE_NEAR(player.Position(), before + 5000, 100);
        QTest::qWait(1000);
        before = player.Position();
        QVERIFY2(before > 15500, qPrintable(QString::number(before)));
        player.Skip(-5000);
        COMPARE_NEAR(player.Position(), before - 5000, 100);
        player.Skip(60000); // past the end: plays to the end and stops
        QTRY_VERIFY_WITH_TIMEOUT(!player.IsPlaying(), 8000);
        COMPARE_NEAR(player.Position(), 30000, 50);
    }

    // Every format the player must read, decoded to the length it has.
    void formatsDecode_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("WAV") << "tone440.wav";
        QTest::newRow("FLAC") << "tone440.flac";
        QTest::newRow("Ogg Vorbis") << "tone440.ogg";
        QTest::newRow("MP3") << "tone440.mp3";
        QTest::newRow("Ogg Opus") << "tone440.opus";
        QTest::newRow("AAC in M4A") << "tone440.m4a";
    }
    void formatsDecode()
    {
        QFETCH(QString, file);
        if (!QFile::exists(Fixture(file)))
            QSKIP("with_pulse.sh could not make this recording (gst-launch-1.0 is missing)");
        PlaybackEngine player;
        QCOMPARE(player.Open(Fixture(file)), QString());
        QVERIFY(WaitLoaded(player));
        COMPARE_NEAR(player.Duration(), 3000, 80); // encoders pad a little
    }

    // Speed: the tone keeps its pitch (±2 %) and lasts 1/speed as long as recorded, as it
    // is heard at the sink.
    void speedKeepsPitch_data()
    {
        QTest::addColumn<int>("speed");
        QTest::newRow("70 %") << 70;
        QTest::newRow("50 %") << 50;
        QTest::newRow("150 %") << 150;
        QTest::newRow("100 %") << 100;
    }
    void speedKeepsPitch()
    {
        QFETCH(int, speed);
        PlaybackEngine player;
        player.SetSpeed(speed);
        QCOMPARE(player.Open(Fixture("tone440.wav")), QString());
        QVERIFY(WaitLoaded(player));
        Capture capture;
        QTest::qWait(300);
        player.Play();
        QTRY_VERIFY_WITH_TIMEOUT(!player.IsPlaying(), 10000);
        QTest::qWait(500);
        const std::vector<double> heard = capture.Stop();
        const auto [first, last] = SoundSpan(heard);
        QVERIFY2(first < last, "nothing was heard at the sink");
        const double seconds = double(last - first) / Capture::kRate;
        COMPARE_NEAR(seconds, 3.0 * 100 / speed, 0.15);
        const double frequency = DominantFrequency(heard, (first + last) / 2 - Capture::kRate / 4,
                                                   Capture::kRate / 2, Capture::kRate);
        COMPARE_NEAR(frequency, 440, 440 * 0.02);
        qInfo("%d %%: %.3f s heard, %.0f Hz", speed, seconds, frequency);
    }

    // Files that cannot be played: a clear message, nothing open.
    void badInput_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // written to file first; none: not there
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<qint64>("maxSeconds");
        QTest::addColumn<QString>("message");
        const RecordingLoader::Limits normal;
        QTest::newRow("no audio") << "notes.mp3" << QByteArray("ABCDE 12345 not a sound\n").repeated(200)
                                  << normal.maxFileBytes << normal.maxSeconds << AudioTexts::kNotAudio;
        QTest::newRow("empty") << "empty.wav" << QByteArray("") << normal.maxFileBytes << normal.maxSeconds
                               << AudioTexts::kNotAudio;
        QTest::newRow("vanished") << "vanished.ogg" << QByteArray() << normal.maxFileBytes << normal.maxSeconds
                                  << AudioTexts::kMissing;
        QTest::newRow("huge file") << "tone440.wav" << QByteArray() << qint64(100000) << normal.maxSeconds
                                   << AudioTexts::kTooLarge;
        QTest::newRow("too long") << "tone440.wav" << QByteArray() << normal.maxFileBytes << qint64(1)
                                  << AudioTexts::kTooLong;
    }
    void badInput()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(qint64, maxBytes);
        QFETCH(qint64, maxSeconds);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString path = Fixture(file);
        if (!content.isNull() || QTest::currentDataTag() == QLatin1String("vanished")) {
            path = dir.filePath(file);
            if (!content.isNull()) {
                QFile out(path);
                QVERIFY(out.open(QIODevice::WriteOnly));
                out.write(content);
            }
        }
        PlaybackEngine player;
        QSignalSpy failed(&player, &PlaybackEngine::failed);
        QString error = player.Open(path, {maxBytes, maxSeconds});
        if (error.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
            error = failed.first().first().toString();
        }
        QVERIFY(!player.IsOpen());
        const QString expected = message.left(message.indexOf('%')); // up to the file's name
        QVERIFY2(error.contains(expected) || error.startsWith(message.left(8)), qPrintable(error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    }

    // Run by audio_missing_codec, where GStreamer has no FLAC decoder: the message says
    // that a part is missing, not that the file is no audio.
    void missingCodec()
    {
        if (!qEnvironmentVariableIsSet("NIMBORA_TEST_NO_FLAC"))
            QSKIP("run by audio_missing_codec");
        PlaybackEngine player;
        QSignalSpy failed(&player, &PlaybackEngine::failed);
        QCOMPARE(player.Open(Fixture("tone440.flac")), QString());
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
        const QString error = failed.first().first().toString();
        QVERIFY2(error.contains("部品がありません"), qPrintable(error));
        QVERIFY2(error.contains("gstreamer1.0-plugins-good"), qPrintable(error));
        // Other formats still play.
        QCOMPARE(player.Open(Fixture("tone440.wav")), QString());
        QVERIFY(WaitLoaded(player));
    }

    // A bad file in the real window: a message, the bar hidden, the sheet as it was.
    void badInputLeavesTheProgramAlone()
    {
        ShownSheet shown;
        QTest::keyClicks(shown.grid, "47");
        const QStringList before = shown.Cells();
        QTemporaryDir dir;
        QFile junk(dir.filePath("junk.m4a"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, 'x'));
        junk.close();
        shown.f.prompts.fileNames << junk.fileName();
        shown.main->MenuAction("mnuAudioOpen")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(shown.f.prompts.Kinds(), QStringList({"file", "message"}), 10000);
        QVERIFY(shown.f.prompts.shown.last().text.contains("音声ファイルではない"));
        QVERIFY(!shown.aid->Player().IsOpen());
        QVERIFY(!shown.aid->Bar()->isVisible());
        QVERIFY(!shown.main->MenuAction("mnuAudioPlay")->isEnabled());
        QCOMPARE(shown.Cells(), before);
    }

    // The keys while a sheet has the focus: the player answers, the sheet's cells stay.
    // The menu shows each key beside its item.
    void keysNeverTypeIntoTheSheet()
    {
        ShownSheet shown;
        QCOMPARE(shown.main->MenuAction("mnuAudioPlay")->shortcut(), QKeySequence(Qt::Key_F9));
        QCOMPARE(shown.main->MenuAction("mnuAudioBack")->shortcut(), QKeySequence(Qt::Key_F7));
        QCOMPARE(shown.main->MenuAction("mnuAudioForward")->shortcut(), QKeySequence(Qt::Key_F8));
        QCOMPARE(shown.main->MenuAction("mnuAudioReplayRow")->shortcut(), QKeySequence(Qt::Key_F6));
        QVERIFY(shown.aid->Open(Fixture("long.wav")));
        PlaybackEngine &player = shown.aid->Player();
        QVERIFY(WaitLoaded(player));
        QVERIFY(shown.aid->Bar()->isVisible());
        const QStringList before = shown.Cells();
        const int row = shown.grid->Row(), col = shown.grid->Col();

        QTest::keyClick(shown.grid, Qt::Key_F9);
        QVERIFY(player.IsPlaying());
        QTest::qWait(500);
        const qint64 heard = player.Position();
        QTest::keyClick(shown.grid, Qt::Key_F8);
        COMPARE_NEAR(player.Position(), heard + 5000, 100);
        QTest::qWait(300);
        const qint64 later = player.Position();
        QTest::keyClick(shown.grid, Qt::Key_F7);
        COMPARE_NEAR(player.Position(), later - 5000, 100);
        QTest::keyClick(shown.grid, Qt::Key_F9);
        QVERIFY(!player.IsPlaying());
        QCOMPARE(shown.Cells(), before);
        QCOMPARE(shown.grid->Row(), row);
        QCOMPARE(shown.grid->Col(), col);
        QVERIFY(shown.grid->hasFocus());
    }

    // Rows confirmed at known moments: F6 on each plays from 3 s before its moment, in
    // this run and, from the marks file, in the next.
    void marksReplayTheRow()
    {
        QTemporaryDir marksDir;
        QList<std::pair<int, qint64>> marks; // row, position at its Enter
        {
            ShownSheet shown(marksDir.path());
            QVERIFY(shown.aid->Open(Fixture("long.wav")));
            PlaybackEngine &player = shown.aid->Player();
            QVERIFY(WaitLoaded(player));
            player.Seek(4000);
            player.Play();
            QPushButton *confirm = nullptr;
            for (QPushButton *button : shown.main->ChildWindow(WindowNames::StationSheet())->findChildren<QPushButton *>())
                confirm = button->text() == "CR" ? button : confirm;
            QVERIFY(confirm);
            for (const int row : {2, 5, 7}) {
                QTest::qWait(1500);
                shown.grid->SetCurrentCell(row, 2);
                const qint64 at = player.Position();
                // Enter, or the keypad's "CR" for the second row.
                if (row == 5)
                    QTest::mouseClick(confirm, Qt::LeftButton);
                else
                    QTest::keyClick(shown.grid, Qt::Key_Return);
                QVERIFY(shown.grid->Row() != row || shown.grid->Col() != 2); // the sheet moved on
                marks.append({row, at});
            }
            for (const auto &[row, at] : marks) {
                shown.grid->SetCurrentCell(row, 1);
                QTest::keyClick(shown.grid, Qt::Key_F6);
                QVERIFY(player.IsPlaying());
                COMPARE_NEAR(player.Position(), at - 3000, 150);
            }
            // A row never confirmed: a note, the player goes on where it was.
            shown.grid->SetCurrentCell(9, 1);
            const qint64 now = player.Position();
            QTest::keyClick(shown.grid, Qt::Key_F6);
            COMPARE_NEAR(player.Position(), now, 300);
            QVERIFY(shown.aid->Bar()->findChild<QLabel *>("audioNote")->text().contains("記録されていません"));
            player.Pause();
        } // the marks are written when the window goes

        ShownSheet next(marksDir.path());
        QVERIFY(next.aid->Open(Fixture("long.wav")));
        QVERIFY(WaitLoaded(next.aid->Player()));
        const auto &[row, at] = marks.at(1);
        next.grid->SetCurrentCell(row, 1);
        QTest::keyClick(next.grid, Qt::Key_F6);
        QVERIFY(next.aid->Player().IsPlaying());
        COMPARE_NEAR(next.aid->Player().Position(), at - 3000, 150);
        next.aid->Player().Pause();
    }

    // Run by audio_record_without_input, on a server that offers no input: a message, and
    // the program goes on without recording.
    void recordWithoutInput()
    {
        if (!qEnvironmentVariableIsSet("NIMBORA_TEST_NO_INPUT"))
            QSKIP("run by audio_record_without_input");
        ShownSheet shown;
        shown.main->MenuAction("mnuAudioRecord")->trigger();
        QCOMPARE(shown.f.prompts.Kinds(), QStringList({"message"}));
        QCOMPARE(shown.f.prompts.shown.first().text, AudioTexts::kNoInput);
        QVERIFY(!shown.aid->Recorder());
        QVERIFY(!shown.aid->Bar()->isVisible());
        QVERIFY(shown.main->MenuAction("mnuAudioRecord")->isEnabled());
        QVERIFY(!shown.main->MenuAction("mnuAudioRecordStop")->isEnabled());
    }

    // The work folder fills up while recording: the recording ends with a message, and what
    // was recorded until then is in the player.
    void recordOntoAFullDisk()
    {
        if (geteuid() != 0)
            QSKIP("needs root to mount a small file system");
        ShownSheet shown;
        const QString folder = shown.f.workspace.folders.DocumentFolder();
        struct Mount
        {
            QString at;
            bool done = false;
            ~Mount()
            {
                if (done)
                    QProcess::execute("umount", {"-l", at});
            }
        } mount{folder};
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=48k", "tmpfs", folder}) != 0)
            QSKIP("cannot mount a small file system here");
        mount.done = true;

        PlaybackEngine source;
        QCOMPARE(source.Open(Fixture("long.wav")), QString());
        QVERIFY(WaitLoaded(source));
        source.Play();
        shown.main->MenuAction("mnuAudioRecord")->trigger();
        QVERIFY(shown.aid->Recorder());
        const QString path = shown.aid->Recorder()->Path();
        QTRY_VERIFY_WITH_TIMEOUT(!shown.aid->Recorder(), 20000);
        source.Close();
        QCOMPARE(shown.f.prompts.Kinds(), QStringList({"message"}));
        const QString text = shown.f.prompts.shown.first().text;
        QVERIFY2(text.startsWith("録音に失敗しました。") && text.contains(QDir::toNativeSeparators(path)), qPrintable(text));
        QCOMPARE(shown.aid->Player().Path(), path);
        QTRY_VERIFY_WITH_TIMEOUT(shown.aid->Player().IsLoaded() || !shown.aid->Player().IsOpen(), 10000);
        QVERIFY2(shown.aid->Player().Duration() >= 1000,
                 qPrintable(QString("%1 ms of %2 bytes playable").arg(shown.aid->Player().Duration()).arg(QFileInfo(path).size())));
        shown.aid->Close();
    }

    // Record 3 s of a tone played into the null sink: the file is there, plays, lasts
    // about 3 s and holds the tone; 録音停止 opens it in the player.
    void recordATone()
    {
        ShownSheet shown;
        PlaybackEngine source;
        QCOMPARE(source.Open(Fixture("long.wav")), QString()); // 200 Hz
        QVERIFY(WaitLoaded(source));
        source.Play();
        QTest::qWait(300);

        shown.main->MenuAction("mnuAudioRecord")->trigger();
        QVERIFY2(shown.f.prompts.shown.isEmpty(),
                 qPrintable(shown.f.prompts.shown.isEmpty() ? QString() : shown.f.prompts.shown.first().text));
        QVERIFY(shown.aid->Recorder());
        QVERIFY(shown.aid->Bar()->isVisible());
        QVERIFY(!shown.main->MenuAction("mnuAudioRecord")->isEnabled());
        QVERIFY(shown.main->MenuAction("mnuAudioRecordStop")->isEnabled());
        const QString path = shown.aid->Recorder()->Path();
        QTest::qWait(3000);
        auto *level = shown.aid->Bar()->findChild<QProgressBar *>("audioLevel");
        QVERIFY2(level->value() > 5, qPrintable(QString::number(level->value())));
        shown.main->MenuAction("mnuAudioRecordStop")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!shown.aid->Recorder(), 10000);
        source.Close();

        QVERIFY2(QFileInfo(path).size() > 0, qPrintable(path));
        QVERIFY2(shown.f.prompts.shown.isEmpty(),
                 qPrintable(shown.f.prompts.shown.isEmpty() ? QString() : shown.f.prompts.shown.first().text));
        QCOMPARE(QFileInfo(shown.aid->Player().Path()).absoluteFilePath(), QFileInfo(path).absoluteFilePath());
        QVERIFY(WaitLoaded(shown.aid->Player()));
        COMPARE_NEAR(shown.aid->Player().Duration(), 3000, 400);

        RecordingLoader loader;
        QSignalSpy done(&loader, &RecordingLoader::finished);
        QCOMPARE(loader.Start(path, {}), QString());
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 10000);
        std::vector<double> samples;
        for (const qint16 s : loader.Samples())
            samples.push_back(s / 32768.0);
        const std::size_t middle = samples.size() / 2;
        COMPARE_NEAR(DominantFrequency(samples, middle - RecordingLoader::kSampleRate / 4,
                                       RecordingLoader::kSampleRate / 2, RecordingLoader::kSampleRate),
                     200, 4);
        qInfo("recorded %s, %lld ms", qPrintable(QFileInfo(path).fileName()),
              static_cast<long long>(shown.aid->Player().Duration()));
    }
};

QTEST_MAIN(TestListening)
#include "listening.moc"
